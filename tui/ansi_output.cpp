#include "tui/ansi_output.h"

#include "tui/cp437.h"

namespace tui {

int AnsiColour(int pc) {
    static const int map[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return map[pc & 7];
}

std::string SgrFor(uint8_t attr, bool sixteenColours) {
    int fore = attr & 0x0F, back = (attr >> 4) & 7;
    bool blink = attr & 0x80;
    std::string s = "0";
    if (fore >= 8 && !sixteenColours) s += ";1";
    if (blink) s += ";5";
    int f = AnsiColour(fore) + (fore >= 8 && sixteenColours ? 90 : 30);
    s += ";" + std::to_string(f) + ";" + std::to_string(40 + AnsiColour(back));
    return s;
}

void AnsiOutput::MoveTo(std::string& out, int row, int col) {
    if (row == row_ && col == col_) return;
    if (row == row_ && col_ > 0 && col > col_) {
        int gap = col - col_;
        out += gap == 1 ? "\x1b[C" : "\x1b[" + std::to_string(gap) + "C";
    } else if (col == 1) {
        out += "\x1b[" + std::to_string(row) + "H";
    } else {
        out += "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
    }
    row_ = row;
    col_ = col;
}

// A short hop along the row over cells that are already right is cheaper
// written out again than moved over, when they are plain ASCII in the
// colour in force.
void AnsiOutput::SkipTo(std::string& out, int row, int col) {
    int gap = col - col_;
    if (row == row_ && col_ > 0 && gap > 0 && gap <= 3) {
        std::string same;
        for (int c = col_; c < col; ++c) {
            const Cell& shown = last_[(row - 1) * Cols + (c - 1)];
            if (shown.attr != attr_ || shown.ch < 0x20 || shown.ch > 0x7E) break;
            same += static_cast<char>(shown.ch);
        }
        if (static_cast<int>(same.size()) == gap) {
            out += same;
            col_ = col;
            return;
        }
    }
    MoveTo(out, row, col);
}

void AnsiOutput::SetAttr(std::string& out, uint8_t attr) {
    if (attr_ == attr) return;
    uint8_t was = static_cast<uint8_t>(attr_);
    // Older terminals know no SGR 22 and 25, so on an 8-colour terminal
    // bold or blink going off takes a full reset.
    bool offNeeded = (!(attr & 0x80) && (was & 0x80)) || ((attr & 0x0F) < 8 && (was & 0x0F) >= 8);
    if (attr_ < 0 || (!sixteen_ && offNeeded)) {
        out += "\x1b[" + SgrFor(attr, sixteen_) + "m";
        attr_ = attr;
        return;
    }
    // Change only what differs from the attribute in force.
    int fore = attr & 0x0F, oldFore = was & 0x0F;
    int back = (attr >> 4) & 7, oldBack = (was >> 4) & 7;
    bool blink = attr & 0x80, oldBlink = was & 0x80;
    std::string p;
    auto add = [&p](const std::string& x) { p += (p.empty() ? "" : ";") + x; };
    if (blink != oldBlink) add(blink ? "5" : "25");
    if (fore != oldFore) {
        if (sixteen_) {
            add(std::to_string(AnsiColour(fore) + (fore >= 8 ? 90 : 30)));
        } else {
            if (fore >= 8 && oldFore < 8) add("1");
            if ((fore & 7) != (oldFore & 7)) add(std::to_string(30 + AnsiColour(fore)));
        }
    }
    if (back != oldBack) add(std::to_string(40 + AnsiColour(back)));
    out += "\x1b[" + p + "m";
    attr_ = attr;
}

std::string AnsiOutput::Frame(const Screen& s) {
    std::string out;
    if (!valid_) {
        // Default colours for the part of a larger terminal outside the screen.
        out += "\x1b[0m\x1b[2J";
        attr_ = -1;
        row_ = col_ = 0;
        visible_ = shape_ = -1;
        last_.assign(Rows * Cols, Cell{});
    }
    for (int r = 1; r <= Rows; ++r) {
        for (int c = 1; c <= Cols; ++c) {
            const Cell& cell = s.At(r, c);
            Cell& shown = last_[(r - 1) * Cols + (c - 1)];
            if (valid_ && cell == shown) continue;
            SkipTo(out, r, c);
            SetAttr(out, cell.attr);
            AppendCp437AsUtf8(out, cell.ch);
            shown = cell;
            // Past the last column the cursor stays put (autowrap is off),
            // so its place is no longer the next cell.
            if (++col_ > Cols) row_ = col_ = 0;
        }
    }
    valid_ = true;

    int visible = s.CursorVisible() ? 1 : 0;
    if (visible) {
        int shape = s.Shape() == CursorShape::Block ? 2 : 4;
        if (shape != shape_) out += shape == 2 ? "\x1b[2 q" : "\x1b[4 q";
        shape_ = shape;
        MoveTo(out, s.CursorRow(), s.CursorCol());
    }
    if (visible != visible_) out += visible ? "\x1b[?25h" : "\x1b[?25l";
    visible_ = visible;
    return out;
}

}  // namespace tui
