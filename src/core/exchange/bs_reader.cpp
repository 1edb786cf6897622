/*
 * Reads tagged lines one after another and gathers them in a RecipeImport until the next title
 * line or the end of the input completes the recipe. importBs fetches and converts the lines, and
 * handleLine passes the part after the tag to the function for that kind of field. finishBsRecipe
 * stores what has been gathered, clears it and sets the new title, so it must run before anything
 * of the next recipe is taken in. Its true result means that the import has ended; handleLine
 * turns it round into "do not go on".
 */
#include "core/exchange/bs_reader.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/common/fixed_text.h"
#include "core/units/quantity_text.h"
#include "core/exchange/recipe_import.h"
#include "core/exchange/text_helpers.h"

namespace topfland {
namespace {

constexpr std::size_t kTagLength = 4;
// Tested before a line is added, so the last line taken may carry the text a little past it.
constexpr std::size_t kPreparationLimit = 64900;
constexpr std::size_t kTextLineWidth = 75;
constexpr std::size_t kRowTextWidth = 27;
// One byte of the field is left for the terminating zero.
constexpr std::size_t kRowTextLength = sizeof(IngredientLine::text) - 1;
// Continuation rows hold "- " and at most this much of the rest.
constexpr std::size_t kContinuationWidth = 26;

void appendTitle(RecipeHeader& header, std::string_view value) {
    std::string title(fieldText(header.title));
    title += ' ';
    title += value;
    setFieldText(header.title, title);
}

// Short headings are centred between dashes, as the Meal-Master headings look.
void takeSection(RecipeImport& import, std::string_view value) {
    std::string section(value.substr(0, 75));
    if (!section.empty() && section.size() < 40) {
        // The dashes fill up to 64 characters: a heading of 10 gets 27 on either side, one of 11
        // gets 26 and ends up at 63.
        const std::string dashes((64 - section.size()) / 2, '-');
        section = (dashes + section + dashes).substr(0, 74);
    }
    // The heading goes on the row now being filled, without moving on, so the ingredient that
    // follows shares the row with it.
    setFieldText(import.row().section, section);
}

void takeServingsOrKeyword(RecipeImport& import, std::string_view value) {
    RecipeHeader& header = import.header();
    if (value.starts_with('P')) {
        const int servings = leadingInteger(value.substr(1));
        // "P4" sets the servings. A value starting with P that yields no number falls through and
        // is kept as a keyword.
        if (servings != 0) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", servings);
            setFieldText(header.servings, text);
            return;
        }
    }
    std::string keywords(fieldText(header.keywords));
    if (keywords.size() >= 80)
        return;
    keywords += value;
    // The separator is added after the last keyword too; finishBsRecipe takes that one off again.
    keywords += ", ";
    setFieldText(header.keywords, keywords);
}

void takePreparationText(RecipeImport& import, std::string_view value) {
    // Two leading blanks stand for an empty line before this one, which is how writeBsTag marks
    // it. At the very start of the text no empty line is made.
    if (value.starts_with("  ")) {
        value.remove_prefix(2);
        if (import.textLength() > 0)
            import.appendText("\r\n");
    }
    if (import.textLength() >= kPreparationLimit) {
        import.dropLine();
        return;
    }
    if (value.size() <= kTextLineWidth) {
        import.appendText(value);
        import.appendText("\r\n");
        return;
    }
    // Starts at index 74 and walks back to a blank, so the first piece has at most 74 characters;
    // the character at the break is not copied.
    std::size_t at = kTextLineWidth - 1;
    while (at > 1 && value[at] != ' ')
        --at;
    import.appendText(value.substr(0, at));
    import.appendText("\r\n");
    import.appendText(value.substr(at + 1, kTextLineWidth - 1));
    import.appendText("\r\n");
}

// Splits the value into amount, unit and text word by word, then wraps long text over continuation
// rows. quantityOver is the state of the scan: once a unit or a text word of more than three
// characters has been met, everything after it is text, so numbers inside a description stay
// there. Shorter text words leave the amount open.
void takeIngredientRow(RecipeImport& import, std::string_view value) {
    const ImportContext& context = import.context();
    Interaction& ui = import.db().platform.ui;
    IngredientLine& row = import.row();
    double quantity = 0;
    bool quantityOver = false;
    std::string unit;
    std::string text;

    std::size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && value[i] == ' ')
            ++i;
        const std::size_t end = std::min(value.find(' ', i), value.size());
        const std::string_view word = value.substr(i, end - i);
        i = end;
        if (word.empty())
            continue;
        bool isText = quantityOver;
        if (!quantityOver) {
            const double number = leadingNumber(word);
            if (number != 0) {
                if (word.find('/') != std::string_view::npos) {
                    // A fraction is added to what came before: "1 1/2" becomes 1 + 0.5 = 1.5.
                    quantity += parseFraction(ui, word);
                } else {
                    // A second plain number is taken as the end of a range and averaged with the
                    // first: "2 - 3" is stored as 2.5.
                    quantity = quantity == 0 ? number : (quantity + number) / 2;
                }
            } else if (quantity != 0 && word == "-") {
                // "2 - 3" is a range.
            } else if (quantity != 0 && isBsUnitToken(context.units, word)) {
                unit = word.substr(0, 3);
                quantityOver = true;
            } else {
                isText = true;  // a word before any number, or one after it that is no unit
            }
        }
        if (isText) {
            // Words are joined again with single blanks, so runs of blanks in the line disappear;
            // the last blank is removed after the loop.
            text += word;
            text += ' ';
            if (word.size() > 3)
                quantityOver = true;
        }
    }
    if (!text.empty())
        text.pop_back();

    setFieldText(row.unit, unit);
    std::memset(row.unitCode, 0, sizeof row.unitCode);
    // The code has two bytes and unit may be empty, so the field is zeroed first and at most two
    // are copied.
    std::memcpy(row.unitCode, unit.data(), std::min<std::size_t>(unit.size(), 2));
    if (quantity != 0)
        convertImportedUnit(quantity, row.unitCode);
    row.exchangeQuantity = row.quantity = quantity;
    normalizeUnitCode(context.units, ui, import.header().title, row.unitCode, row.unit);

    // The first break as the format has always made it; the rest goes on in as many
    // continuation rows as it needs, so that no letter is cut off.
    const std::string whole = text;
    std::string rest;
    std::string_view remaining;
    if (splitAtBreak(text, kRowTextWidth, rest)) {
        // The length of the shortened text is the position of the break in whole, and one
        // character is skipped there. remaining looks into whole, which therefore must not change
        // until the loop below is done.
        remaining = std::string_view(whole).substr(text.size() + 1);
        // A comma at the break stays with the words before it.
        if (whole[text.size()] == ',') {
            text += ',';
            if (remaining.starts_with(' '))
                remaining.remove_prefix(1);
        }
    } else if (text.size() > kRowTextLength) {
        // No break was found and the text is too long for the field, so it is cut at a fixed width
        // and nothing is skipped.
        text.resize(kRowTextWidth);
        remaining = std::string_view(whole).substr(kRowTextWidth);
    }
    setFieldText(row.text, text);
    // Stops at the last row the recipe can hold, even when text is left.
    while (!remaining.empty() && import.rowCount() < kLastRow) {
        std::size_t take = std::min(remaining.size(), kContinuationWidth);
        std::size_t next = take;
        if (take < remaining.size()) {
            const std::size_t blank = remaining.substr(0, take).find_last_of(' ');
            // A blank at position 0 is not used, as it would make a row with no words. Without a
            // usable blank the full 26 characters are taken.
            if (blank != std::string_view::npos && blank > 0) {
                take = blank;
                next = blank + 1;
            }
        }
        import.advanceRow();
        IngredientLine& continuation = import.row();
        // A continuation carries text alone; amount and unit are emptied so that it does not count
        // as an ingredient of its own.
        continuation.exchangeQuantity = continuation.quantity = 0;
        std::memset(continuation.unitCode, 0, sizeof continuation.unitCode);
        std::memset(continuation.unit, 0, sizeof continuation.unit);
        setFieldText(continuation.text, "- " + std::string(remaining.substr(0, take)));
        remaining.remove_prefix(next);
    }
    import.advanceRow();
}

// The tag is told by its second and third character.
bool handleLine(RecipeImport& import, const std::string& line) {
    // Relies on importBs passing on lines longer than the tag, which makes these two characters
    // and the substr below valid.
    const char kind = line[1];
    const char detail = line[2];
    const std::string_view value = std::string_view(line).substr(kTagLength);
    RecipeHeader& header = import.header();
    switch (kind) {
        case 'T':
            // "1" and everything that sorts below it (a blank, "0", accented letters as
            // signed characters) starts a recipe; other characters continue the title.
            if (static_cast<signed char>(detail) <= '1')
                return !finishBsRecipe(import, value);
            appendTitle(header, value);
            return true;
        case 'D':
            setFieldText(header.date, value.substr(0, 10));
            return true;
        case 'A':
            setFieldText(header.author, value);
            return true;
        case 'R':
            if (detail == 'U')
                setFieldText(header.category, value);
            return true;
        case 'S':
            if (detail == 'C')
                takeSection(import, value);
            if (detail == 'T')
                takeServingsOrKeyword(import, value);
            return true;
        case 'Z':
            if (detail == 'T') {
                takeIngredientRow(import, value);
            } else {
                takePreparationText(import, value);
            }
            return true;
        case 'N':
            takePreparationText(import, value);
            return true;
        default:
            return true;
    }
}

}  // namespace

bool finishBsRecipe(RecipeImport& import, std::optional<std::string_view> newTitle) {
    RecipeHeader& header = import.header();
    // Without a title nothing is stored, but the fields are still cleared below. This is also what
    // happens at the first title line, when no recipe has been read yet.
    if (header.title[0] != 0) {
        const std::size_t keywordLength = boundedLength(header.keywords, sizeof header.keywords);
        if (keywordLength > 2) {
            // Removes the ", " that takeServingsOrKeyword leaves at the end.
            header.keywords[keywordLength - 2] = 0;
            header.keywords[keywordLength - 1] = 0;
        }
        header.ingredientCount = import.rowCount();
        if (header.servings[0] == 0)
            setFieldText(header.servings, "1");
        replaceHashWithComma(import.text(), import.textLength());
        // Leaves before the clearing and before newTitle is set, since no further recipe will be
        // read.
        if (import.storeUnlessKnown() == RecipeImport::Outcome::importEnded)
            return true;
        import.collectNames();
    }
    import.clearRecipe();
    import.clearRows();
    // Must follow the clearing, which would otherwise wipe the title just set.
    if (newTitle)
        setFieldText(header.title, *newTitle);
    return false;
}

void importBs(ImportContext& context) {
    RecipeImport import(context);
    if (!import.open())
        return;
    std::string line;
    bool going = true;
    while (going && import.nextLine(line)) {
        // A line no longer than its tag has no value to take.
        if (line.size() <= kTagLength)
            continue;
        import.convertLine(line, kTagLength);
        // Stopping here leaves the recipe in hand unstored; those finished earlier have already
        // been passed on for storing.
        if (!import.tick()) {
            context.importAborted = true;
            import.close();
            return;
        }
        going = handleLine(import, line);
    }
    // No title line follows the last recipe, so it is finished here, unless the import was ended
    // while storing an earlier one.
    if (going)
        finishBsRecipe(import, std::nullopt);
    import.close();
}

}  // namespace topfland
