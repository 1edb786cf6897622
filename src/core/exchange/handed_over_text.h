// The block another process sends with the data-copy message when it hands recipe text
// over: a 32-bit word 518 first, the text from byte 24 on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topfland {

inline constexpr std::uint32_t kHandedOverTextMark = 518;
inline constexpr std::size_t kHandedOverTextOffset = 24;
// No more of a block than this is taken.
inline constexpr std::size_t kHandedOverBlockLimit = 65024;

// The text of the block, ending at its first NUL or at the end of what is taken; none when
// the block is not one of ours (wrong word, a non-zero wParam, or too short to hold text).
std::optional<std::string> handedOverText(const void* data, std::size_t size,
                                          std::uintptr_t wParam);

// The restore flag at byte 12: the sender wants the mouse pointer put back where it was
// once the dialog closes. False for a block too short to hold it.
bool handedOverRestoresCursor(const void* data, std::size_t size);

// The block a sender hands over: 518, the restore flag at byte 12, the text from byte 24
// with its NUL, cut so that the whole block stays within kHandedOverBlockLimit.
std::vector<unsigned char> handOverBlock(std::string_view text, bool restoreCursor);

// Text whose lines end in a lone CR (old Macintosh text) gets an LF after every such CR, so
// that the edit field shows one line per CR; a CR at the very start gets none.
std::string repairLoneCarriageReturns(std::string_view text);

}  // namespace topfland
