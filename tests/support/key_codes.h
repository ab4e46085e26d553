// Which numbers are key codes: the byte keys and the named extended keys
// of tui/keys.h, every code the key decoder may give. The tests and the
// fuzz harness check what comes out of the decoder against it.
#pragma once
#include "tui/keys.h"

namespace tui {

inline bool IsValidKeyCode(int k) {
    if (k >= 1 && k <= 255) return true;
    if (!key::IsExtended(k) || k > (key::Ext | 0xFF)) return false;
    switch (k) {
    case key::ShiftTab:
    case key::Home:
    case key::Up:
    case key::PgUp:
    case key::Left:
    case key::Right:
    case key::End:
    case key::Down:
    case key::PgDn:
    case key::Ins:
    case key::Del:
    case key::CtrlEnd:
    case key::Alt: return true;
    default: return key::IsFunctionKey(k);
    }
}

}  // namespace tui
