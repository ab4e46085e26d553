#include "tui/capabilities.h"

#include <cstdlib>
#include <cstring>

namespace tui {

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

bool TerminalTypeUsable(const std::string& term, std::string& reason) {
    if (term.empty()) {
        reason = "TERM is not set; run it in a terminal such as xterm";
        return false;
    }
    if (term == "dumb" || term == "unknown" || term == "network" || term == "emacs") {
        reason = "the terminal type \"" + term + "\" cannot move the cursor; run it in a terminal such as xterm";
        return false;
    }
    return true;
}

bool TerminalHasSixteenColours(const std::string& term, const std::string& colorterm) {
    if (!colorterm.empty()) return true;
    static const char* const prefixes[] = {"xterm", "tmux", "screen", "rxvt", "vte", "gnome", "konsole",
                                           "alacritty", "kitty", "foot", "wezterm", "putty", "iterm", "st-"};
    for (const char* p : prefixes)
        if (StartsWith(term, p)) return true;
    return term.find("256col") != std::string::npos || term.find("16col") != std::string::npos ||
           term.find("direct") != std::string::npos;
}

TerminalCaps CapabilitiesFor(const TerminalDescription& d) {
    TerminalCaps caps;
    caps.sixteenColours = TerminalHasSixteenColours(d.term, d.colorterm);
    // GNU screen erases in the default colours unless told otherwise, so
    // there runs of blanks are written out instead.
    caps.eraseInColour = !d.inScreen;
    // Only the xterm kind is asked to grow; multiplexers and consoles cannot.
    for (const char* p : {"xterm", "rxvt", "vte", "gnome", "konsole"})
        if (StartsWith(d.term, p)) caps.canGrow = true;
    if (d.inScreen || d.inTmux) caps.canGrow = false;
    return caps;
}

TerminalDescription DescribeTerminal() {
    TerminalDescription d;
    d.term = Env("TERM");
    d.colorterm = Env("COLORTERM");
    d.inScreen = std::getenv("STY") != nullptr;
    d.inTmux = std::getenv("TMUX") != nullptr;
    return d;
}

}  // namespace tui
