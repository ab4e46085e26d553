// What the program knows of the terminal it draws on, decided once at start
// from TERM and the like. The output encoder shapes its bytes by it; the
// terminal backend uses it to decide whether to ask the window to grow.
#pragma once
#include <string>

namespace tui {

struct TerminalCaps {
    bool sixteenColours = true;  // bright foregrounds as SGR 90-97 (else bold)
    bool eraseInColour = true;   // erasing (ECH) fills with the background in force
    bool canGrow = false;        // answers the xterm window-size request
};

// False with the reason when TERM names no terminal we can drive.
bool TerminalTypeUsable(const std::string& term, std::string& reason);
// True when the terminal shows bright foregrounds as SGR 90-97; others get
// them as bold.
bool TerminalHasSixteenColours(const std::string& term, const std::string& colorterm);

// The capabilities of a terminal described by these environment values
// (an unset variable is given as the empty string).
struct TerminalDescription {
    std::string term, colorterm;
    bool inScreen = false;  // STY set: inside GNU screen
    bool inTmux = false;    // TMUX set: inside tmux
};
TerminalCaps CapabilitiesFor(const TerminalDescription& d);
// The description of the terminal this process runs on.
TerminalDescription DescribeTerminal();

}  // namespace tui
