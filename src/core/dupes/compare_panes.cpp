/*
 * Builds both sides of a compare dialog and the distance between them, and applies what the dialog
 * hands back. The first recipe comes from the caller's buffers, the second is read through the
 * shared Database, whose state for the shown recipe is saved before the read and restored after
 * it. Both then go through the same text and profile functions, so the distance compares like with
 * like.
 */
#include "core/dupes/compare_panes.h"

#include <functional>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/dupes/compare_text.h"
#include "core/dupes/letter_profile.h"

namespace topfland {
namespace {

struct StoredRecipe {
    RecipeHeader header{};
    std::vector<IngredientLine> rows = std::vector<IngredientLine>(kMaxIngredientRows);
    std::string text;
};

// readRecipe works on the shown recipe's state; that state is put back afterwards.
StoredRecipe readStoredRecipe(Database& db, std::int32_t position) {
    const IndexEntry entry = db.currentEntry;
    const auto picturePath = db.currentPicturePath;
    const std::vector<char> record = db.recordBuffer;
    std::function<void()> releasePicture;
    // Leaves the member empty during the read, so the shown picture's release function cannot be
    // called from there.
    releasePicture.swap(db.releasePicture);

    StoredRecipe stored;
    if (readRecipe(db, stored.header, stored.rows.data(), position, ReadMode::wholeRecord)) {
        // Copied out before recordBuffer is restored below; the bound holds even when the text has
        // no NUL.
        stored.text.assign(db.recordBuffer.data(),
                           boundedLength(db.recordBuffer.data(), kMaxRecordSize));
    }

    db.releasePicture.swap(releasePicture);
    db.recordBuffer = record;
    db.currentPicturePath = picturePath;
    db.currentEntry = entry;
    return stored;
}

}  // namespace

ComparePanes prepareComparePanes(Database& db, const Settings& settings, const RecipeParts& first,
                                 std::int32_t comparePos) {
    // Affects only the distance: the panes show the preparation text either way.
    const bool withText = settings.compareWithText != 0;
    const std::string_view firstText(first.text, boundedLength(first.text, kMaxRecordSize));
    ComparePanes panes;
    panes.firstTitle = fieldText(first.header.title);
    // The caller's rows must be a full array of kMaxIngredientRows, however few are filled.
    const std::span<const IngredientLine> firstRows(first.rows, kMaxIngredientRows);
    panes.firstText = recipeCompareText(first.header, firstRows, firstText);
    const LetterProfile firstProfile =
        computeLetterProfile(first.header, firstRows, firstText, withText);

    const StoredRecipe second = readStoredRecipe(db, comparePos);
    panes.secondTitle = fieldText(second.header.title);
    panes.secondText = recipeCompareText(second.header, second.rows, second.text);
    panes.distance = profileDistance(
        firstProfile, computeLetterProfile(second.header, second.rows, second.text, withText));
    return panes;
}

bool ignoresByItself(CompareKind kind, float distance) {
    // Strictly below: 0.99 is ignored, 1.0 is left to the user.
    return kind == CompareKind::import && distance < 1.0f;
}

void takeEditedTitle(RecipeHeader& first, std::string_view editedTitle) {
    setFieldText(first.title, editedTitle.substr(0, kEditableTitleLength));
}

}  // namespace topfland
