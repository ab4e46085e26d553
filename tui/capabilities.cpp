#include "tui/capabilities.h"

#include <langinfo.h>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace tui {

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool StartsWithAny(const std::string& s, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (StartsWith(s, p)) return true;
    return false;
}

// Terminals that understand what xterm does for the sequences we use.
bool XtermLike(const std::string& term) {
    return StartsWithAny(term, {"xterm", "tmux", "screen", "rxvt", "vte", "gnome", "konsole", "alacritty", "kitty",
                                "foot", "wezterm", "putty", "iterm", "st-", "mintty", "contour"}) ||
           term == "st";
}

bool GnuScreenType(const std::string& term) { return term == "screen" || StartsWithAny(term, {"screen-", "screen."}); }

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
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
    if (XtermLike(term)) return true;
    return term.find("256col") != std::string::npos || term.find("16col") != std::string::npos ||
           term.find("direct") != std::string::npos;
}

OutputCharset CharsetOfCodeset(const std::string& codeset) {
    std::string c = Lower(codeset);
    std::string bare;
    for (char ch : c)
        if (ch != '-' && ch != '_') bare += ch;
    if (bare == "utf8") return OutputCharset::Utf8;
    if (bare == "iso88591" || bare == "latin1") return OutputCharset::Latin1;
    if (bare == "iso885915" || bare == "latin9") return OutputCharset::Latin9;
    return OutputCharset::Ascii;
}

TerminalCaps CapabilitiesFor(const TerminalDescription& d) {
    TerminalCaps caps;
    caps.SixteenColours = TerminalHasSixteenColours(d.Term, d.Colorterm);
    // GNU screen erases in the default colours unless told otherwise, so
    // there runs of blanks are written out instead. It is known by STY, or
    // by its TERM when STY did not come through (after sudo or su, over ssh
    // from inside it); tmux calls itself screen too, and erases in colour.
    bool tmuxDraws = StartsWith(d.Term, "tmux") || (d.InTmux && !d.InScreen);
    caps.EraseInColour = tmuxDraws || !(d.InScreen || GnuScreenType(d.Term));
    // Only the xterm kind is asked to grow; multiplexers and consoles cannot.
    caps.CanGrow = StartsWithAny(d.Term, {"xterm", "rxvt", "vte", "gnome", "konsole"}) && !d.InScreen && !d.InTmux;

    if (d.Term == "linux" || StartsWith(d.Term, "linux-")) {
        // The Linux console: no alternate screen, its own cursor size.
        caps.AlternateScreen = false;
        caps.CursorShape = CursorShapeControl::LinuxConsole;
    } else if (!XtermLike(d.Term)) {
        // A terminal we do not know (a VT100, an old hardware terminal, an
        // emulator by another name) gets what a VT100 understands: absolute
        // and relative moves, colours, erasing the whole screen.
        caps.EraseCharacters = false;
        caps.ColumnMoves = false;
        caps.InsertLines = false;
        caps.AlternateScreen = false;
        caps.CursorShape = CursorShapeControl::None;
        caps.EraseInColour = false;
        // The DEC terminals have the line-drawing set; of others we cannot tell.
        caps.LineDrawing = StartsWith(d.Term, "vt");
    }
    caps.Charset = d.Codeset.empty() ? OutputCharset::Utf8 : CharsetOfCodeset(d.Codeset);
    return caps;
}

TerminalDescription DescribeTerminal() {
    TerminalDescription d;
    d.Term = Env("TERM");
    d.Colorterm = Env("COLORTERM");
    d.InScreen = std::getenv("STY") != nullptr;
    d.InTmux = std::getenv("TMUX") != nullptr;
    // The locale's character set, read without leaving the locale set: the
    // rest of the program works on CP437 bytes and must not see them
    // classified as some other set's letters.
    const char* was = std::setlocale(LC_CTYPE, nullptr);
    std::string saved = was ? was : "C";
    if (std::setlocale(LC_CTYPE, ""))
        d.Codeset = nl_langinfo(CODESET);
    else
        d.Codeset = "ANSI_X3.4-1968";  // a locale that is not installed works as C
    std::setlocale(LC_CTYPE, saved.c_str());
    return d;
}

std::string EnterBytes(const TerminalCaps& caps) {
    std::string s;
    // The alternate screen keeps the shell's screen for afterwards.
    if (caps.AlternateScreen) s += "\x1b[?1049h";
    // No autowrap: a cell written at the last column must not scroll.
    s += "\x1b[?7l";
    // The cursor hidden until a frame shows it.
    s += "\x1b[?25l";
    // The line-drawing set as G1, shifted in by SO where a box line is drawn.
    if (caps.Charset != OutputCharset::Utf8 && caps.LineDrawing) s += "\x1b)0\x0f";
    return s;
}

std::string LeaveBytes(const TerminalCaps& caps) {
    std::string s = "\x1b[0m";
    if (caps.Charset != OutputCharset::Utf8 && caps.LineDrawing) s += "\x0f";  // back to the normal set
    switch (caps.CursorShape) {
    case CursorShapeControl::Xterm: s += "\x1b[0 q"; break;
    case CursorShapeControl::LinuxConsole: s += "\x1b[?0c"; break;
    case CursorShapeControl::None: break;
    }
    s += "\x1b[?25h\x1b[?7h";
    // Without an alternate screen the last frame is cleared away.
    s += caps.AlternateScreen ? "\x1b[?1049l" : "\x1b[2J\x1b[H";
    return s;
}

}  // namespace tui
