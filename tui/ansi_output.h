// Turns the cell screen into the bytes that show it on an ANSI terminal.
// Keeps the last frame it produced and writes only the cells that look
// different, taking the cheapest cursor move each time, changing only the
// colours that differ, and erasing long runs of blanks instead of writing
// them. Blanks may be left in another foreground (it does not show), except
// the one under a visible cursor.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tui/capabilities.h"
#include "tui/screen.h"

namespace tui {

// The PC attribute as SGR parameters: 16-colour terminals get the bright
// foregrounds as 90-97, 8-colour ones as bold.
std::string SgrFor(uint8_t attr, bool sixteenColours);
// ANSI colour number (0-7) of a PC colour (0-7): the two orders differ
// in blue/red and cyan/brown.
int AnsiColour(int pc);

class AnsiOutput {
public:
    // eraseInColour: the terminal erases characters (ECH) in the background
    // in force, as xterm, tmux and the Linux console do; GNU screen does so
    // only with defbce on.
    explicit AnsiOutput(bool sixteenColours = true, bool eraseInColour = true)
        : sixteen_(sixteenColours), erase_(eraseInColour) {}
    explicit AnsiOutput(const TerminalCaps& caps) : AnsiOutput(caps.sixteenColours, caps.eraseInColour) {}

    // The bytes that bring the terminal from the last frame to s. The
    // first frame (and the first after Invalidate) clears the terminal and
    // writes every cell.
    std::string Frame(const Screen& s);
    // Forget what the terminal shows (after it was resized, suspended or
    // showed something else).
    void Invalidate() { valid_ = false; }

private:
    void MoveTo(std::string& out, int row, int col);
    int Along(std::string* out, int row, int from, int to);
    int RewriteCost(int row, int from, int to) const;
    void Put(std::string& out, int row, int col, uint8_t ch);
    uint8_t BlankAttr(uint8_t attr) const;
    int BlankRunEnd(const Cell* now, int row, int col) const;
    void SetAttr(std::string& out, uint8_t attr);

    bool sixteen_;
    bool erase_;
    bool valid_ = false;
    std::vector<Cell> last_;      // the screen as the terminal shows it
    std::vector<int16_t> term_;   // the attribute each cell was written in:
                                  // blanks may have another foreground;
                                  // -1 = not known (erased)
    int row_ = 0, col_ = 0;   // where the terminal cursor is; 0 = not known
    int attr_ = -1;           // the terminal's current attribute; -1 = not known
    int visible_ = -1;        // cursor shown (1) or hidden (0); -1 = not known
    int shape_ = -1;
};

}  // namespace tui
