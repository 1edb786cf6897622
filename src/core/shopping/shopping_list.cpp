/*
 * Merges recipe rows into items and renders them as grouped lines of text. addRow files each row
 * under its lower-cased singular, with byKey_ giving the item's index in items_, and adds amounts
 * in base units without rounding. Rounding, the choice of unit and the singular or plural name
 * wait until groups() calls lineOf and nameFor, so recipes can still be added after a list was
 * shown. The list refers to its unit table and groups without owning them, so both must outlive
 * it.
 */
#include "core/shopping/shopping_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/title_index.h"
#include "core/scaling/readable_amount.h"
#include "core/scaling/unit_kinds.h"
#include "core/shopping/plural_forms.h"

namespace topfland {
namespace {

// The ingredient as bought: the row's text without what follows a comma, a semicolon or an
// opening bracket ("Zwiebeln, fein gewürfelt" -> "Zwiebeln").
std::string_view boughtName(std::string_view text) {
    // A text that begins with one of these characters gives an empty name, and addRow drops the
    // row.
    text = text.substr(0, text.find_first_of(",;("));
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A heading row of its own: no amount, and a text of dashes around it ("--- Teig ---").
bool isHeadingRow(const IngredientLine& row) {
    return row.quantity == 0 && row.text[0] == '-';
}

// The code a kind adds up in: g, ml, TL; a count and a unit of its own in their own code.
std::string baseCode(std::string_view code) {
    // This must name the unit that measureOf(code).base converts to, because lineOf passes the
    // summed base amount on together with this code.
    switch (measureOf(code).kind) {
        case UnitKind::weight:
            return "g";
        case UnitKind::volume:
            return "ml";
        case UnitKind::spoons:
            return "ts";
        case UnitKind::counted:
            return " ";
        case UnitKind::own:
            break;
    }
    return std::string(code);
}

std::string sortKey(std::string_view line) {
    std::string key = lowerCased(line);
    // makeTitleKey works in place, so the buffer gets twice the length and a closing zero; strlen
    // then cuts the key to what was written.
    key.resize(key.size() * 2 + 1);
    makeTitleKey(key.data());
    key.resize(std::strlen(key.c_str()));
    return key;
}

}  // namespace

void ShoppingList::addRecipe(const IngredientLine* rows, int count, double factor) {
    for (int i = 0; i < count; ++i)
        addRow(rows[i], factor);
}

void ShoppingList::addRow(const IngredientLine& row, double factor) {
    const std::string_view name = boughtName(fieldText(row.text));
    if (name.empty() || isHeadingRow(row))
        return;
    const std::string singular = singularForm(name);
    // The index stored for a new key is right only because the item is appended at once. Indexes
    // stay valid when items_ grows, which pointers would not.
    const auto [found, isNew] = byKey_.try_emplace(lowerCased(singular), items_.size());
    if (isNew)
        items_.push_back({std::string(name), {}, {}, {}, {}});
    Item& item = items_[found->second];
    // A name equal to its own singular is the singular spelling, any other the plural one. The
    // first of each is kept, so every item has at least one of the two, which nameFor relies on.
    std::string& spelling = singular == name ? item.singularName : item.pluralName;
    if (spelling.empty())
        spelling = name;
    // The item exists by now, so "Salz" without an amount still gets its line.
    if (row.quantity == 0)
        return;
    std::string code(fieldText(row.unitCode));
    // A row without a unit uses the code " ", the same one baseCode gives for counts.
    if (code.empty())
        code = " ";
    item.unitNames.try_emplace(code, fieldText(row.unit));
    const double amount = row.quantity * factor * measureOf(code).base;
    // 500 g at factor 1 and 1 kg at factor 0.5 meet in one entry of 1000 g; an amount that adds up
    // with none starts its own.
    for (Amount& known : item.amounts) {
        if (unitsAddUp(known.code, code)) {
            known.base += amount;
            return;
        }
    }
    item.amounts.push_back({code, amount});
}

std::string ShoppingList::nameFor(const Item& item) const {
    const auto counted =
        std::find_if(item.amounts.begin(), item.amounts.end(),
                     [](const Amount& a) { return measureOf(a.code).kind == UnitKind::counted; });
    if (counted == item.amounts.end())
        return item.firstName;
    // Rounds exactly as lineOf does, so name and number agree: 0.5 is bought as 1 and takes the
    // singular, 1.5 as 2 and takes the plural. The 1e-9 keeps a tiny floating-point excess over 3
    // from becoming 4.
    if (std::ceil(counted->base - 1e-9) > 1) {
        if (!item.pluralName.empty())
            return item.pluralName;
        return pluralForm(item.singularName);
    }
    return item.singularName.empty() ? item.firstName : item.singularName;
}

std::string ShoppingList::lineOf(const Item& item) const {
    std::vector<std::string> measured, counted;
    for (const Amount& amount : item.amounts) {
        const std::string code = baseCode(amount.code);
        // Nobody buys a half onion: a count is rounded up to whole ones.
        const bool isCount = measureOf(code).kind == UnitKind::counted;
        const double bought = isCount ? std::ceil(amount.base - 1e-9) : amount.base;
        ReadableAmount shown = readableAmount(units_, bought, code, {});
        // The name the recipes use for the unit shown ("EL"), else the table's ("Essl.").
        const auto seen = item.unitNames.find(shown.unitCode);
        shown.unit =
            seen != item.unitNames.end() ? seen->second : unitNameOf(units_, shown.unitCode);
        // A count gives only its number, without a unit, since the name follows it directly.
        if (isCount)
            counted.push_back(shown.quantity);
        else
            measured.push_back(amountText(shown));
    }
    // Measured amounts first, so that the count reads with the name: "100 g + 3 Zwiebeln".
    measured.insert(measured.end(), counted.begin(), counted.end());
    std::string line;
    for (const std::string& amount : measured)
        line += (line.empty() ? "" : " + ") + amount;
    return (line.empty() ? "" : line + " ") + nameFor(item);
}

std::vector<ShoppingGroup> ShoppingList::groups() const {
    struct Sorted {
        std::string key, line;
    };
    std::vector<std::vector<Sorted>> byGroup(groups_.order().size());
    for (const Item& item : items_) {
        // The table holds singular words, so the name is looked up in the singular. groupOf
        // returns an element of order(), so the search below finds it and the index stays within
        // byGroup.
        const std::string& group = groups_.groupOf(singularForm(item.firstName));
        const auto at = std::find(groups_.order().begin(), groups_.order().end(), group);
        // The key comes from the name alone: "500 g Mehl" sorts under M, not under its amount.
        byGroup[static_cast<std::size_t>(at - groups_.order().begin())].push_back(
            {sortKey(nameFor(item)), lineOf(item)});
    }
    std::vector<ShoppingGroup> result;
    for (std::size_t g = 0; g < byGroup.size(); ++g) {
        if (byGroup[g].empty())
            continue;
        // Lines with equal keys stay in the order their ingredients first came in.
        std::stable_sort(byGroup[g].begin(), byGroup[g].end(),
                         [](const Sorted& a, const Sorted& b) { return a.key < b.key; });
        ShoppingGroup group{groups_.order()[g], {}};
        for (Sorted& sorted : byGroup[g])
            group.lines.push_back(std::move(sorted.line));
        result.push_back(std::move(group));
    }
    return result;
}

std::string shoppingListText(const std::vector<ShoppingGroup>& groups,
                             const std::vector<bool>& have) {
    std::string text = "Einkaufsliste\r\n";
    std::size_t index = 0;
    for (const ShoppingGroup& group : groups) {
        std::string lines;
        for (const std::string& line : group.lines) {
            // A have shorter than the list leaves the remaining lines unticked, so the empty
            // default prints everything.
            if (index >= have.size() || !have[index])
                lines += "  " + line + "\r\n";
            // Counts ticked lines too, across all groups. With groups of two lines and one line,
            // have {true, false, true} leaves only the second line of the first group, and the
            // second group's name is dropped as well.
            ++index;
        }
        if (!lines.empty())
            text += "\r\n" + group.name + "\r\n" + lines;
    }
    return text;
}

}  // namespace topfland
