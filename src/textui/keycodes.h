// Key codes as the keyboard reads them: an extended key reads as 0 and then
// its scan code.
#pragma once

namespace keycode {
constexpr int kEnter = 13, kEsc = 27, kTab = 9, kBackspace = 8, kSpace = 32;
// Second codes of the extended keys.
constexpr int kHome = 71, kUp = 72, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80, kDel = 83;
}  // namespace keycode
