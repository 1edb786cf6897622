// Cancelling a picture decode with the keys that browse to another recipe.
#pragma once

#include <cstdint>
#include <functional>

namespace topfland {

// Asked by the decoder once per MCU row and once per pixel row of the colour conversion;
// non-zero stops the decode and gives no picture. The Win32 shell answers by looking at the
// next pending key of the thread's message queue without removing it, so that the main loop
// still handles the key, and passes what it sees through checkCancelKey.
using CancelKeyCheck = std::function<int()>;

namespace virtualkey {
inline constexpr int add = 0x6B;       // numeric keypad +
inline constexpr int subtract = 0x6D;  // numeric keypad -
inline constexpr int f3 = 0x72;
inline constexpr int f4 = 0x73;
}  // namespace virtualkey

// The answer for a pending WM_KEYDOWN with this virtual-key code (0 when none is pending):
// 1 for F3, F4, keypad + and keypad - while the cancel setting (searchFlags bit 4) is on,
// else 0. Other keys never cancel: they would leave a half-decoded picture on the screen.
int checkCancelKey(std::int32_t searchFlags, int pendingKeyDown);

}  // namespace topfland
