// What the program knows of the terminal it draws on, decided once at start
// from TERM, the locale and the like. The output encoder shapes its bytes by
// it; the terminal backend uses it to decide whether to ask the window to
// grow and which bytes enter and leave the program's screen.
#pragma once
#include <string>

namespace tui {

// How the terminal is told the cursor's shape.
enum class CursorShapeControl {
    None,          // not at all: the terminal keeps its own cursor
    Xterm,         // CSI n SP q (DECSCUSR)
    LinuxConsole,  // CSI ? n c, the console's cursor size
};

// The character set the text is written in: UTF-8, or a one-byte set of the
// locale (Latin-1, Latin-9) or plain ASCII.
enum class OutputCharset { Utf8, Latin1, Latin9, Ascii };

struct TerminalCaps {
    bool SixteenColours = true;   // bright foregrounds as SGR 90-97 (else bold)
    bool EraseInColour = true;    // erasing (ECH, ED, IL, DL) fills with the background in force
    bool CanGrow = false;         // answers the xterm window-size request
    bool EraseCharacters = true;  // knows ECH (CSI n X)
    bool ColumnMoves = true;      // knows CHA and VPA (CSI n G, CSI n d)
    bool InsertLines = true;      // knows scroll regions and IL / DL (CSI t;b r, CSI n L, CSI n M)
    bool AlternateScreen = true;  // has the xterm alternate screen (CSI ? 1049 h)
    CursorShapeControl CursorShape = CursorShapeControl::Xterm;
    OutputCharset Charset = OutputCharset::Utf8;
    bool LineDrawing = true;  // has the DEC line-drawing set (ESC ) 0, SO / SI)
};

// False with the reason when TERM names no terminal we can drive.
bool TerminalTypeUsable(const std::string& term, std::string& reason);
// True when the terminal shows bright foregrounds as SGR 90-97; others get
// them as bold.
bool TerminalHasSixteenColours(const std::string& term, const std::string& colorterm);

// The capabilities of a terminal described by these environment values
// (an unset variable is given as the empty string).
struct TerminalDescription {
    std::string Term, Colorterm;
    bool InScreen = false;  // STY set: inside GNU screen
    bool InTmux = false;    // TMUX set: inside tmux
    std::string Codeset;    // the locale's character set (nl_langinfo(CODESET))
};
TerminalCaps CapabilitiesFor(const TerminalDescription& d);
// The description of the terminal this process runs on.
TerminalDescription DescribeTerminal();
// The output character set of a locale's codeset name.
OutputCharset CharsetOfCodeset(const std::string& codeset);

// The bytes that take the terminal over (alternate screen, no autowrap,
// cursor hidden, the line-drawing set ready) and those that give it back.
std::string EnterBytes(const TerminalCaps& caps);
std::string LeaveBytes(const TerminalCaps& caps);

}  // namespace tui
