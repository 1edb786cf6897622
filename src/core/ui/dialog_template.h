// The font point size inside a dialog template (both the classic and the extended form),
// so that dialogs designed with one size can be opened in the size the user chose.
#pragma once

#include <cstddef>
#include <optional>

namespace topfland {

// Dialogs are designed with this point size; only they follow the user's choice.
inline constexpr int kDesignedDialogFontSize = 11;

// The byte offset of the 16-bit point size, or nothing when the template names no font or
// ends before it.
std::optional<std::size_t> findFontSizeOffset(const unsigned char* data, std::size_t size);

// Replaces the point size by fontSize when it is designedSize; true when it did.
bool applyDialogFontSize(unsigned char* data, std::size_t size, int designedSize, int fontSize);

}  // namespace topfland
