/*
 * Turns PC attribute bytes into SGR sequences. AppendColourChange sends only the parameters that
 * differ from the attribute in force, and falls back on SgrFor's complete list when that attribute
 * is unknown or must be reset.
 */
#include "tui/colour_codes.h"

#include "tui/control_sequences.h"

namespace tui {

int AnsiColour(int pc) {
    // PC colours hold blue in bit 0 and red in bit 2, ANSI the reverse, so 1 becomes 4.
    static const int map[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return map[pc & 7];
}

std::string SgrFor(uint8_t attr, bool sixteenColours) {
    int fore = attr & 0x0F, back = (attr >> 4) & 7;
    bool blink = attr & 0x80;
    // The leading 0 resets first, so the result holds whatever was in force: 0x1E gives 0;93;44,
    // or 0;1;33;44 with eight colours.
    std::string s = "0";
    if (fore >= 8 && !sixteenColours) s += ";1";
    if (blink) s += ";5";
    int f = AnsiColour(fore) + (fore >= 8 && sixteenColours ? 90 : 30);
    s += ";" + std::to_string(f) + ";" + std::to_string(40 + AnsiColour(back));
    return s;
}

// The attributes must differ, as SetAttr ensures: equal ones would leave an empty parameter list,
// which terminals take as a full reset.
void AppendColourChange(std::string& out, int wasAttr, uint8_t attr, bool sixteenColours) {
    uint8_t was = static_cast<uint8_t>(wasAttr);
    // Older terminals know no SGR 22 and 25, so on an 8-colour terminal
    // bold or blink going off takes a full reset.
    bool offNeeded = (!(attr & 0x80) && (was & 0x80)) || ((attr & 0x0F) < 8 && (was & 0x0F) >= 8);
    if (wasAttr < 0 || (!sixteenColours && offNeeded)) {
        out += "\x1b[" + SgrFor(attr, sixteenColours) + "m";
        return;
    }
    // Change only what differs from the attribute in force.
    int fore = attr & 0x0F, oldFore = was & 0x0F;
    int back = (attr >> 4) & 7, oldBack = (was >> 4) & 7;
    bool blink = attr & 0x80, oldBlink = was & 0x80;
    out += "\x1b[";
    size_t start = out.size();
    auto add = [&out, start](int p) {
        if (out.size() > start) out.push_back(';');
        AppendNumber(out, p);
    };
    if (blink != oldBlink) add(blink ? 5 : 25);
    if (fore != oldFore) {
        if (sixteenColours) {
            add(AnsiColour(fore) + (fore >= 8 ? 90 : 30));
        } else {
            if (fore >= 8 && oldFore < 8) add(1);
            if ((fore & 7) != (oldFore & 7)) add(30 + AnsiColour(fore));
        }
    }
    if (back != oldBack) add(40 + AnsiColour(back));
    out.push_back('m');
}

}  // namespace tui
