// The block another process sends with the data-copy message when it hands recipe text
// over: a 32-bit word 518 first, the text from byte 24 on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace topfland {

inline constexpr std::uint32_t kHandedOverTextMark = 518;
inline constexpr std::size_t kHandedOverTextOffset = 24;
// No more of a block than this is taken.
inline constexpr std::size_t kHandedOverBlockLimit = 65024;

// The text of the block, ending at its first NUL or at the end of what is taken; none when
// the block is not one of ours (wrong word, a non-zero wParam, or too short to hold text).
std::optional<std::string> handedOverText(const void* data, std::size_t size,
                                          std::uintptr_t wParam);

}  // namespace topfland
