#include <algorithm>
#include <string_view>
#include <utility>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/maintenance.h"

namespace topfland {
namespace {

std::string_view keyOf(const IndexEntry& entry) {
    return fieldText(entry.titleKey);
}

}  // namespace

// Quicksort with the middle key as pivot. It recurses into the smaller part and loops over
// the larger one, so the stack stays shallow whatever order the keys come in.
void sortIndexEntries(IndexEntry* entries, std::int32_t first, std::int32_t last) {
    while (first < last) {
        char pivotKey[sizeof(IndexEntry::titleKey)];
        const IndexEntry& middle = entries[first + (last - first) / 2];
        std::copy(std::begin(middle.titleKey), std::end(middle.titleKey), pivotKey);
        const std::string_view pivot = fieldText(pivotKey);
        std::int32_t i = first;
        std::int32_t j = last;
        while (i <= j) {
            while (compareNoCase(keyOf(entries[i]), pivot) < 0)
                ++i;
            while (compareNoCase(pivot, keyOf(entries[j])) < 0)
                --j;
            if (j < i)
                break;
            std::swap(entries[i], entries[j]);
            ++i;
            --j;
        }
        if (j - first < last - i) {
            sortIndexEntries(entries, first, j);
            first = i;
        } else {
            sortIndexEntries(entries, i, last);
            last = j;
        }
    }
}

}  // namespace topfland
