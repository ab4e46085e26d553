// When a cell on the terminal already looks like the one wanted.
#pragma once
#include <cstdint>

namespace tui {

// A blank shows only its background: any foreground will do for it, as
// long as the background and blinking are the same.
inline bool IsBlank(uint8_t ch) { return ch == ' ' || ch == 0; }
inline bool LooksTheSame(uint8_t ch, uint8_t attr, uint8_t other) {
    return attr == other || (IsBlank(ch) && (attr & 0xF0) == (other & 0xF0));
}

}  // namespace tui
