#include "core/edit/recipe_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/units/quantity_text.h"

namespace topfland {
namespace {

// How much of a field the editor takes back into the recipe.
constexpr std::size_t kAmountLength = 6;
constexpr std::size_t kRowTextLength = 49;
constexpr std::size_t kSectionLength = 74;
// One byte less than a record, for the zero that readFields() puts after the text.
constexpr std::size_t kInstructionsLength = kMaxRecordSize - 1;

constexpr int kPageRows = 5;  // rows moved by a page of the scroll bar

std::string_view cut(std::string_view text, std::size_t length) {
    return text.substr(0, std::min(text.size(), length));
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Whether the row fields hold nothing typed: blank amount, section and text, and the blank
// unit or none.
bool rowFieldsBlank(const EditorFields& fields, const UnitTable& units) {
    const bool blankUnit = fields.unitRow < 0 || fields.unitRow >= units.count ||
                           isBlank(fieldText(units.rows[fields.unitRow].code));
    return blankUnit && isBlank(fields.amount) && isBlank(fields.section) && isBlank(fields.text);
}

std::string rowListLine(const IngredientLine& row) {
    std::string line(cut(fieldText(row.section), 1));
    line += '\t';
    line += row.quantity != 0 ? formatQuantity(row.quantity) : std::string(" ");
    line += '\t';
    line += fieldText(row.unit);
    line += '\t';
    line += fieldText(row.text);
    return line;
}

}  // namespace

double parseAmount(std::string_view text) {
    // German amounts are typed with a decimal comma, and the row list shows halves and
    // thirds as fractions, so "1,5", "1/2" and "1 1/2" are what users type back.
    std::string amount(cut(text, kAmountLength));
    std::replace(amount.begin(), amount.end(), ',', '.');
    // A range ("2-3") counts with its upper end, as an imported one does.
    const std::size_t dash = amount.find('-', 1);
    if (dash != std::string::npos) {
        const std::size_t before = amount.find_last_not_of(' ', dash - 1);
        const bool upperEnd = amount.find_first_of("0123456789", dash) != std::string::npos;
        if (upperEnd && before != std::string::npos && amount[before] >= '0' &&
            amount[before] <= '9')
            amount.erase(0, dash + 1);
    }
    double sum = 0;
    std::size_t start = amount.find_first_not_of(' ');
    while (start != std::string::npos) {
        const std::size_t end = std::min(amount.find(' ', start), amount.size());
        const std::string_view word = std::string_view(amount).substr(start, end - start);
        const double whole = leadingNumber(word);
        if (whole == 0 && word.find_first_of("0123456789") == std::string_view::npos)
            break;  // the number ends at the first word that is none
        const std::size_t slash = word.find('/');
        const double denominator =
            slash == std::string_view::npos ? 0 : leadingNumber(word.substr(slash + 1));
        sum += denominator >= 1 ? whole / denominator : whole;
        start = amount.find_first_not_of(' ', end);
    }
    return sum;
}

void centreSection(char (&section)[78]) {
    const std::string_view text = fieldText(section);
    if (text.empty() || text.size() > 39)
        return;
    // Five characters get (64 - 5) / 2 = 29 dashes on each side, 63 in all. A finished heading is
    // 63 or 64 characters long, over the limit of 39, so taking the same row again adds no more
    // dashes.
    const std::size_t dashes = (64 - text.size()) / 2;
    std::string heading(dashes, '-');
    heading += text;
    heading.append(dashes, '-');
    setFieldText(section, cut(heading, kSectionLength));
}

bool isEmptyRow(const IngredientLine& row) {
    // A section alone does not make a row count.
    return row.quantity == 0 && row.unit[0] == 0 && row.text[0] == 0;
}

int countRows(const IngredientLine* rows) {
    int count = 0;
    while (count < kMaxIngredientRows && !isEmptyRow(rows[count]))
        ++count;
    return count;
}

void RecipeEditor::setCurrentRow(int row) {
    // With all rows used there is no empty slot after the last one to show.
    currentRow_ = std::clamp(row, 0, kMaxIngredientRows - 1);
}

void RecipeEditor::readFields(const EditorFields& fields) {
    RecipeHeader& header = db_.currentHeader;
    header.ingredientCount = countRows(db_.currentRows.data());
    setFieldText(header.title, fields.title);
    setFieldText(header.keywords, fields.keywords);
    setFieldText(header.category, fields.category);
    setFieldText(header.author, fields.author);
    setFieldText(header.date, fields.date);
    setFieldText(header.servings, fields.servings);
    const std::string_view text = cut(fields.instructions, kInstructionsLength);
    std::memcpy(db_.recordBuffer.data(), text.data(), text.size());
    db_.recordBuffer[text.size()] = 0;
}

void RecipeEditor::takeTypedRowFields(const EditorFields& fields) {
    readFields(fields);
    if (currentRow_ >= rowCount() && rowFieldsBlank(fields, units_))
        return;
    takeRowFields(fields);
}

void RecipeEditor::takeRowFields(const EditorFields& fields) {
    readFields(fields);
    IngredientLine& row = db_.currentRows[static_cast<std::size_t>(currentRow_)];
    row.quantity = row.exchangeQuantity = parseAmount(fields.amount);
    // No selection (-1) or a row outside the unit table clears both unit fields.
    if (fields.unitRow >= 0 && fields.unitRow < units_.count) {
        const UnitEntry& unit = units_.rows[fields.unitRow];
        setFieldText(row.unitCode, fieldText(unit.code));
        setFieldText(row.unit, fieldText(unit.name));
    } else {
        setFieldText(row.unitCode, "");
        setFieldText(row.unit, "");
    }
    setFieldText(row.text, cut(fields.text, kRowTextLength));
    setFieldText(row.section, cut(fields.section, kSectionLength));
    centreSection(row.section);
}

bool RecipeEditor::append(const EditorFields& fields) {
    if (rowCount() >= kMaxIngredientRows)
        return false;
    readFields(fields);
    // A row left in the slot by scrolling away from it counts now and may fill the recipe.
    if (rowCount() >= kMaxIngredientRows)
        return true;
    setCurrentRow(rowCount());
    takeRowFields(fields);
    // takeRowFields() counted before it wrote the new row.
    ++db_.currentHeader.ingredientCount;
    setCurrentRow(rowCount());
    return true;
}

bool RecipeEditor::insert(const EditorFields& fields) {
    const int count = rowCount();
    if (count >= kMaxIngredientRows)
        return false;
    IngredientLine* rows = db_.currentRows.data();
    // The rows from the shown one on move down by one, last first because source and target
    // overlap. With 3 rows and row 1 shown, rows 1 and 2 go to 2 and 3; a count below the limit
    // leaves room for that.
    if (currentRow_ < count)
        std::copy_backward(rows + currentRow_, rows + count, rows + count + 1);
    takeRowFields(fields);
    db_.currentHeader.ingredientCount = count + 1;
    return true;
}

bool RecipeEditor::remove(const EditorFields& fields) {
    if (rowCount() == 0 || currentRow_ >= rowCount())
        return false;
    readFields(fields);
    const int count = rowCount();
    // An empty row in the middle may have cut the recipe before the row shown.
    if (currentRow_ >= count)
        return true;
    IngredientLine* rows = db_.currentRows.data();
    // The empty slot moves up as well and clears the place of the last row: with 3 rows and row 1
    // removed, rows 2 and 3 go to 1 and 2. A full recipe has no slot, so its last row is cleared
    // separately below.
    const int lastMoved = std::min(count, kMaxIngredientRows - 1);
    std::copy(rows + currentRow_ + 1, rows + lastMoved + 1, rows + currentRow_);
    if (count == kMaxIngredientRows)
        rows[kMaxIngredientRows - 1] = IngredientLine{};
    db_.currentHeader.ingredientCount = count - 1;
    if (currentRow_ > 0)
        setCurrentRow(currentRow_ - 1);
    return true;
}

void RecipeEditor::scroll(ScrollRequest request, int thumb, const EditorFields& fields) {
    takeTypedRowFields(fields);
    // A row typed into the slot counts at once, with a new slot after it.
    db_.currentHeader.ingredientCount = countRows(db_.currentRows.data());
    const int last = rowCount();
    switch (request) {
        case ScrollRequest::lineUp:
            setCurrentRow(std::max(currentRow_ - 1, 0));
            break;
        case ScrollRequest::lineDown:
            setCurrentRow(std::min(currentRow_ + 1, last));
            break;
        case ScrollRequest::pageUp:
            setCurrentRow(std::max(currentRow_ - kPageRows, 0));
            break;
        case ScrollRequest::pageDown:
            setCurrentRow(std::min(currentRow_ + kPageRows, last));
            break;
        case ScrollRequest::thumbTrack:
            // The range of the bar was set when the editor opened; rows deleted since then
            // must not take the row fields past the slot.
            setCurrentRow(std::clamp(thumb, 0, last));
            break;
        case ScrollRequest::other:
            break;
    }
}

void RecipeEditor::accept(const EditorFields& fields, int cookbook) {
    if (cookbook >= 0)
        db_.currentEntry.cookbook = static_cast<std::uint16_t>(cookbook);
    takeTypedRowFields(fields);
    readFields(fields);
    if (db_.currentPicturePath[0] != 0)
        db_.currentEntry.flags |= hasPicture;
}

void RecipeEditor::cancel() {
    readRecipe(db_, db_.currentHeader, db_.currentRows.data(), db_.currentPos,
               ReadMode::wholeRecord);
}

std::string amountFieldText(double amount) {
    if (amount == 0)
        return {};
    char text[40];
    // Keeps six significant digits and drops trailing zeros: 1.5 gives "1.5", a third gives
    // "0.333333".
    std::snprintf(text, sizeof text, "%g", amount);
    return text;
}

std::string rowNumberText(int currentRow) {
    return "#" + std::to_string(currentRow + 1);
}

std::vector<std::string> rowListLines(const Database& db, int currentRow) {
    const int count = std::clamp(int{db.currentHeader.ingredientCount}, 0, kMaxIngredientRows);
    // The rows typed so far, while the fields show the slot and nothing follows it; the
    // rows after the one shown otherwise, and the slot while there is room for one.
    const bool typing = currentRow >= count;
    const int first = typing ? 0 : currentRow + 1;
    const int last = typing ? count - 1 : std::min(count, kMaxIngredientRows - 1);
    std::vector<std::string> lines;
    for (int i = first; i <= last; ++i)
        lines.push_back(rowListLine(db.currentRows[static_cast<std::size_t>(i)]));
    return lines;
}

}  // namespace topfland
