/*
 * Carries one recipe at a time from a reader to the destination, in scratch buffers for header,
 * rows and preparation text. Lines can be read only between open and close, as the file and line
 * reader exist just for that time. In between, a reader fills the buffers, calls storeUnlessKnown,
 * which also keeps the tally, and clears them for the next recipe. The destructor closes an import
 * that is still open, so the destination's begin is matched by its end.
 */
#include "core/exchange/recipe_import.h"

#include <algorithm>
#include <cstring>

#include "core/common/fixed_text.h"

namespace topfland {
namespace {

constexpr std::size_t kKeywordLimit = sizeof(RecipeHeader::keywords);

// Control characters as the DOS code page draws them: the paragraph and section signs
// (0x14, 0x15) become theirs, a tab a blank; the others, which show as boxes, go.
void replaceControlCharacters(std::string& line, std::size_t fromColumn) {
    // The cast matters where char is signed: umlauts and other bytes from 0x80 up would be
    // negative there and count as control characters.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; };
    // Most lines hold none: they are left as they are.
    const auto first =
        std::find_if(line.begin() + static_cast<std::ptrdiff_t>(fromColumn), line.end(), control);
    // Packs the line in place: the write position starts at the first control character and does
    // not pass the read position. Without one it equals the line's length, and neither the loop
    // nor the resize changes anything.
    std::size_t kept = static_cast<std::size_t>(first - line.begin());
    for (std::size_t i = kept; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c >= 0x20 && c != 0x7F) {
            line[kept++] = line[i];
        } else if (c == 0x14) {
            line[kept++] = '\xB6';
        } else if (c == 0x15) {
            line[kept++] = '\xA7';
        } else if (c == '\t') {
            line[kept++] = ' ';
        }
    }
    line.resize(kept);
}

}  // namespace

// The destination is chosen once, here; setting context.destination later does not affect this
// import. The context is held by reference and must outlive this object.
RecipeImport::RecipeImport(ImportContext& context)
    : context_(context),
      destination_(context.destination ? *context.destination : database_),
      rows_(kMaxIngredientRows),
      text_(kMaxRecordSize) {}

RecipeImport::~RecipeImport() {
    if (open_)
        close();
}

bool RecipeImport::open() {
    Database& database = db();
    clearRecipe();
    std::fill(rows_.begin(), rows_.end(), IngredientLine{});
    rowCount_ = 0;
    database.platform.ui.setBusy(true);
    OpenStatus status;
    file_ =
        openShared(database.platform.files, context_.importFileName, OpenMode::readOnly, status);
    if (!file_) {
        database.platform.ui.setBusy(false);
        return false;
    }
    reader_ = std::make_unique<LineReader>(*file_);
    // The DOS setting wins over UTF-8: such lines stay as bytes for convertLine to convert.
    if (context_.utf8 && !context_.dosCharset)
        reader_->decodeUtf8(&context_.replacedCharacters);
    destination_.begin(context_);
    // Set last, so a failed open leaves nothing for the destructor to close.
    open_ = true;
    return true;
}

bool RecipeImport::openWhole(std::string& content, std::size_t limit) {
    if (!open())
        return false;
    const std::int64_t size = file_->size();
    // A size below zero is turned down before the cast, which would make a huge number of it.
    if (size < 0 || static_cast<std::uint64_t>(size) > limit) {
        db().platform.ui.showMessage(
            "Die Datei " + context_.importFileName + "\nist zu groß für den Import.",
            MessageKind::warning);
        close();
        return false;
    }
    content.resize(static_cast<std::size_t>(size));
    // Cuts the content to the bytes really read, in case the read gave fewer than the size
    // promised.
    content.resize(file_->read(content.data(), content.size()));
    return true;
}

void RecipeImport::convertLine(std::string& line, std::size_t fromColumn) {
    if (line.size() <= fromColumn)
        return;
    // Must come before the control characters are replaced: the paragraph and section signs put in
    // there are Windows-1252 bytes already, and converting them again would change them.
    if (context_.dosCharset)
        db().platform.codepage.oemToAnsi(line.data() + fromColumn, line.size() - fromColumn);
    replaceControlCharacters(line, fromColumn);
}

bool RecipeImport::tick() {
    return !db().platform.ui.progressTick(reader_->percent());
}

void RecipeImport::close() {
    Database& database = db();
    // Goes before the file, on which it was built.
    reader_.reset();
    file_.reset();
    destination_.end(context_);
    database.platform.ui.setBusy(false);
    open_ = false;
}

void RecipeImport::clearRows() {
    // Rows are only ever written at or below the row count (the spare row included), so
    // clearing those is enough and keeps a long import from clearing 168 KB per recipe.
    std::fill_n(rows_.begin(), rowCount_ + 1, IngredientLine{});
    rowCount_ = 0;
}

// Leaves the rows as they are; clearRows empties those.
void RecipeImport::clearRecipe() {
    header_ = RecipeHeader{};
    clearText();
}

void RecipeImport::clearText() {
    text()[0] = 0;
    textLength_ = 0;
}

void RecipeImport::appendText(std::string_view piece) {
    // One byte is held back for the closing zero. A piece longer than the room is cut to fit,
    // without a report to the caller.
    const std::size_t room = text_.size() - 1 - textLength_;
    if (piece.size() > room)
        piece = piece.substr(0, room);
    std::memcpy(text() + textLength_, piece.data(), piece.size());
    textLength_ += piece.size();
    text()[textLength_] = 0;
}

void RecipeImport::cutText(std::size_t length) {
    if (length >= textLength_)
        return;
    std::memset(text() + length, 0, textLength_ - length);
    textLength_ = length;
}

void RecipeImport::appendKeyword(std::string_view piece) {
    RecipeHeader& h = header();
    const std::size_t length = boundedLength(h.keywords, kKeywordLimit);
    // A keyword that does not fit is left out whole. In a field of 100 bytes holding 90
    // characters, a piece of 7 gives 99 and fits with its zero byte; one of 8 is dropped.
    if (length + piece.size() + 2 >= kKeywordLimit)
        return;
    std::memcpy(h.keywords + length, piece.data(), piece.size());
    // Three bytes: comma, blank and the closing zero.
    std::memcpy(h.keywords + length + piece.size(), ", ", 3);
}

RecipeImport::Outcome RecipeImport::storeUnlessKnown() {
    const Outcome outcome =
        destination_.store(context_, ImportedRecipe{header_, rows_.data(), text()});
    ImportTally& tally = context_.tally;
    if (outcome != Outcome::importEnded)
        ++tally.read;
    // The header is copied after the store, so a title changed in the compare dialog is the one
    // kept. An ended import adds to none of the counts.
    if (outcome == Outcome::stored && ++tally.stored == 1)
        context_.firstStored = header_;
    else if (outcome == Outcome::skipped)
        ++tally.skippedDuplicates;
    return outcome;
}

void RecipeImport::dropLine() {
    ++context_.tally.unreadableLines;
    db().platform.ui.beep();
}

}  // namespace topfland
