/*
 * Sorts unit codes into kinds through one table, which decides whether amounts can be added and
 * whether they are written as fractions.
 */
#include "core/scaling/unit_kinds.h"

namespace topfland {
namespace {

struct CodeMeasure {
    const char* code;
    UnitMeasure measure;
};

// Within a kind the factors convert by ratio: 2 "tb" and 3 "ts" are 2 * 3 + 3 = 9 base units.
// Codes are compared exactly, so "KG" would not be found.
constexpr CodeMeasure kMeasures[] = {
    {"", {UnitKind::counted, 1}},     {" ", {UnitKind::counted, 1}},
    {"ea", {UnitKind::counted, 1}},   {"mg", {UnitKind::weight, 0.001}},
    {"cg", {UnitKind::weight, 0.01}}, {"dg", {UnitKind::weight, 0.1}},
    {"g", {UnitKind::weight, 1}},     {"kg", {UnitKind::weight, 1000}},
    {"ml", {UnitKind::volume, 1}},    {"cb", {UnitKind::volume, 1}},
    {"cl", {UnitKind::volume, 10}},   {"dl", {UnitKind::volume, 100}},
    {"l", {UnitKind::volume, 1000}},  {"ts", {UnitKind::spoons, 1}},
    {"tb", {UnitKind::spoons, 3}},    {"c", {UnitKind::spoons, 48}},
};

// Lengths are measured, not counted.
constexpr const char* kDecimalOwnUnits[] = {"cm", "m", "in"};

}  // namespace

UnitMeasure measureOf(std::string_view code) {
    for (const CodeMeasure& entry : kMeasures) {
        if (code == entry.code)
            return entry.measure;
    }
    return {UnitKind::own, 1};
}

bool unitsAddUp(std::string_view a, std::string_view b) {
    const UnitKind kind = measureOf(a).kind;
    // Units of kind own share a kind but no base, so their codes must be equal; "cm" and "m" do
    // not add up.
    return kind == UnitKind::own ? a == b : kind == measureOf(b).kind;
}

bool countsInFractions(std::string_view code) {
    const UnitKind kind = measureOf(code).kind;
    if (kind == UnitKind::weight || kind == UnitKind::volume)
        return false;
    for (const char* decimal : kDecimalOwnUnits) {
        if (code == decimal)
            return false;
    }
    return true;
}

}  // namespace topfland
