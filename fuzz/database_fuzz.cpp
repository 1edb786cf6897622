// Opens a damaged database: the input holds TOPFLAND.IDX, TOPFLAND.DAT and the three name
// tables one after the other, each ended by the separator below (a missing part leaves its
// file out, so that the open creates it). Every recipe is read and made into every text the
// program shows or writes of it (the view pane, the copies, the compare pane, the three
// export formats), the marked ones are exported and stepped through both ways, the test
// runs, a title search and a search in all fields mark what they find, and with the last
// byte's low bit set the reorganisation compacts the damaged files.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/common/fixed_text.h"
#include "core/db/maintenance.h"
#include "core/db/open_database.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/dupes/compare_text.h"
#include "core/exchange/bs_writer.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/plain_text_copy.h"
#include "core/exchange/rezkonv_writer.h"
#include "core/search/search_run.h"
#include "core/ui/recipe_view_text.h"
#include "core/units/unit_table.h"
#include "support/reused_database.h"

namespace {

using namespace topfland;

constexpr std::string_view kSeparator = "=DATEI=\n";
constexpr const char* kFileNames[] = {kIndexFileName, kDataFileName, kCategoryFileName,
                                      kKeywordFileName, kCookbookFileName};
// Stepping re-reads the index every time; a few steps reach every path.
constexpr int kMaxSteps = 16;

void putFiles(fuzzing::MemoryFileSystem& files, std::string_view input) {
    for (const char* name : kFileNames) {
        if (input.empty())
            return;
        const std::size_t end = input.find(kSeparator);
        files.put(std::string(fuzzing::kFuzzFolder) + name, input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view{}
                                              : input.substr(end + kSeparator.size());
    }
}

// Whatever a damaged record holds, the texts made of it stay inside its buffers.
void makeEveryText(const Database& db, const RecipeHeader& header) {
    static const UnitTable units = [] {
        UnitTable table;
        buildUnitTable(table);
        return table;
    }();
    const IngredientLine* rows = db.currentRows.data();
    const int rowCount = std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows);
    const char* text = db.recordBuffer.data();
    const std::string_view preparation(text, boundedLength(text, db.recordBuffer.size()));
    buildRecipeViewText(rows, rowCount, preparation);
    recipeCompareText(header, {rows, static_cast<std::size_t>(rowCount)}, preparation);
    buildPlainTextCopy(header, rows, text);
    std::string out;
    for (const MealMasterForm form :
         {MealMasterForm::file, MealMasterForm::clipboard, MealMasterForm::complete})
        appendMealMasterBlock(out, header, rows, text, form);
    appendBsRecipe(out, header, rows, text);
    appendRezKonvBlock(out, units, header, rows, text);
}

void stepThroughMarked(Database& db, Direction direction) {
    std::int32_t position = direction == Direction::forwards ? -1 : db.lastEntry + 1;
    RecipeHeader header{};
    for (int step = 0; step < kMaxSteps && findMarked(db, position, direction); ++step)
        readRecipe(db, header, db.currentRows.data(), position, ReadMode::wholeRecord);
}

// A search as the dialog runs it over all cookbooks; the hits are marked in the index.
void search(Database& db, const char* text, bool allFields) {
    SearchRequest request;
    request.text = text;
    request.allFields = allFields;
    const SearchCriteria criteria = takeCriteria(request);
    runSearch(db, criteria, [](std::int32_t, std::string_view) {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    fuzzing::FreshInput fresh;
    putFiles(fresh.fake.files, input);
    Database& db = fresh.db;
    NameTables& tables = fresh.tables;
    if (!openDatabase(db, tables).ok)
        return 0;
    RecipeHeader header{};
    for (std::int32_t position = 0; position <= db.lastEntry; ++position) {
        if (readRecipe(db, header, db.currentRows.data(), position, ReadMode::wholeRecord))
            makeEveryText(db, header);
    }
    const std::string exported = std::string(fuzzing::kFuzzFolder) + "EXPORT.TXT";
    exportMealMaster(db, false, exported, kAllMarked);
    exportBs(db, exported);
    stepThroughMarked(db, Direction::forwards);
    stepThroughMarked(db, Direction::backwards);
    testDatabase(db);
    search(db, "e", false);
    search(db, "zucker mehl", true);
    if (size > 0 && (data[size - 1] & 1) != 0)
        reorganizeDatabase(db, tables);
    return 0;
}
