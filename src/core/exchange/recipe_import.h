// The part of an import that all three readers share: opening the file and reading its
// lines with progress and Esc, building each recipe in a scratch recipe of its own and
// handing it to the context's destination (the database unless another is given). The
// shown recipe is not touched.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/database_destination.h"
#include "core/exchange/import_context.h"
#include "core/exchange/line_reader.h"

namespace topfland {

// The last row a recipe keeps; further ingredient lines land in the spare row behind it.
inline constexpr int kLastRow = kMaxIngredientRows - 1;

class RecipeImport {
  public:
    explicit RecipeImport(ImportContext& context);
    ~RecipeImport();
    RecipeImport(const RecipeImport&) = delete;
    RecipeImport& operator=(const RecipeImport&) = delete;

    // Opens the file; false when it cannot be read.
    bool open();
    // open() and the whole file into content, for the formats that are not read by lines;
    // false (with the import closed) when it cannot be read or is larger than limit, which
    // is reported.
    bool openWhole(std::string& content, std::size_t limit);
    // The next line, or false at the end of the file.
    bool nextLine(std::string& line) { return reader_->next(line); }
    // Lines longer than the line buffer are handed over whole (up to limit characters).
    void joinLongLines(std::size_t limit) { reader_->joinLongLines(limit); }
    // DOS code page to Windows-1252 from the given column on, when the user asked for it;
    // control characters replaced (tabs by blanks) or dropped.
    void convertLine(std::string& line, std::size_t fromColumn = 0);
    // Shows the progress; false when the user pressed Esc.
    bool tick();
    // The closing steps: the destination's end (in the database: index and name tables
    // written).
    void close();

    ImportContext& context() { return context_; }
    Database& db() { return context_.db; }
    RecipeHeader& header() { return header_; }
    IngredientLine& row() { return rows_[static_cast<std::size_t>(rowCount_)]; }
    IngredientLine& row(int index) { return rows_[static_cast<std::size_t>(index)]; }
    int rowCount() const { return rowCount_; }
    // Moves on to the next row; a recipe keeps at most kLastRow rows.
    void advanceRow() {
        if (rowCount_ < kLastRow)
            ++rowCount_;
    }
    void clearRows();
    // Empties the scratch header and the preparation text.
    void clearRecipe();

    std::size_t textLength() const { return textLength_; }
    void clearText();
    void appendText(std::string_view piece);
    // Cuts the preparation text to length characters.
    void cutText(std::size_t length);
    char* text() { return text_.data(); }

    // Appends piece and ", " to the keywords when they stay below 100 characters.
    void appendKeyword(std::string_view piece);

    using Outcome = ImportOutcome;
    // Hands the recipe to the destination and counts what it did. The database looks the
    // title up; a new title is stored in cookbook 0, a known one skipped or handed to the
    // compare dialog.
    Outcome storeUnlessKnown();
    // A line that the recipe's full text cannot take: counted, with a beep.
    void dropLine();
    // Hands the recipe's categories and keywords to the destination (the database adds them
    // to the name tables and shows the count of recipes it holds).
    void collectNames() { destination_.collectNames(context_, header_); }

  private:
    ImportContext& context_;
    DatabaseDestination database_;
    RecipeDestination& destination_;
    // The recipe being read.
    RecipeHeader header_{};
    std::vector<IngredientLine> rows_;  // kMaxIngredientRows rows
    std::vector<char> text_;            // kMaxRecordSize bytes
    std::unique_ptr<File> file_;
    std::unique_ptr<LineReader> reader_;
    int rowCount_ = 0;
    std::size_t textLength_ = 0;
    bool open_ = false;
};

}  // namespace topfland
