#include "tui/ansi_output.h"

#include <cstring>

#include "tui/cp437.h"

namespace tui {

namespace {

int Digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// Bytes of "ESC [ n X" with n left out when it is 1 (the default).
int CsiCost(int n) { return 3 + (n == 1 ? 0 : Digits(n)); }

void Number(std::string& out, int n) {
    if (n >= 100) out.push_back(static_cast<char>('0' + n / 100));
    if (n >= 10) out.push_back(static_cast<char>('0' + n / 10 % 10));
    out.push_back(static_cast<char>('0' + n % 10));
}

void Csi(std::string& out, int n, char final) {
    out += "\x1b[";
    if (n != 1) Number(out, n);
    out.push_back(final);
}

// The UTF-8 bytes of each CP437 glyph, made once.
struct GlyphBytes {
    char bytes[256][4];
    uint8_t len[256];
    GlyphBytes() {
        for (int b = 0; b < 256; ++b) {
            std::string u;
            AppendCp437AsUtf8(u, static_cast<uint8_t>(b));
            len[b] = static_cast<uint8_t>(u.size());
            u.copy(bytes[b], u.size());
        }
    }
};
const GlyphBytes glyphs;

// A blank shows only its background: any foreground will do for it, as
// long as the background and blinking are the same.
bool Blank(uint8_t ch) { return ch == ' ' || ch == 0; }
bool LooksTheSame(uint8_t ch, uint8_t attr, uint8_t other) {
    return attr == other || (Blank(ch) && (attr & 0xF0) == (other & 0xF0));
}

}  // namespace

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

// Bytes that write the cells [from, to) of a row again as they are shown,
// or -1 when one of them is in another colour than the one in force (the
// hop would need colour changes of its own).
int AnsiOutput::RewriteCost(int row, int from, int to) const {
    if (attr_ < 0) return -1;
    const Cell* shown = &last_[(row - 1) * Cols];
    int cost = 0;
    for (int c = from; c < to; ++c) {
        if (!LooksTheSame(shown[c - 1].ch, shown[c - 1].attr, static_cast<uint8_t>(attr_))) return -1;
        cost += glyphs.len[shown[c - 1].ch];
    }
    return cost;
}

void AnsiOutput::Put(std::string& out, int row, int col, uint8_t ch) {
    if (glyphs.len[ch] == 1) {
        out.push_back(glyphs.bytes[ch][0]);
    } else {
        out.append(glyphs.bytes[ch], glyphs.len[ch]);
    }
    term_[(row - 1) * Cols + col - 1] = static_cast<int16_t>(attr_);
    // Past the last column the cursor stays on the row (autowrap is off)
    // but its column is not the next cell: it is the last one, or the one
    // after on a terminal wider than the screen.
    col_ = col < Cols ? col + 1 : 0;
}

// Along the row from a known column: forward by CUF or by writing the cells
// over again, back by CUB or backspaces. Returns the bytes; appends them to
// out when out is given.
int AnsiOutput::Along(std::string* out, int row, int from, int to) {
    if (to == from) return 0;
    int n = to > from ? to - from : from - to;
    if (to > from) {
        int cuf = CsiCost(n);
        int again = n < cuf ? RewriteCost(row, from, to) : -1;
        if (again >= 0 && again < cuf) {
            if (out)
                for (int c = from; c < to; ++c) Put(*out, row, c, last_[(row - 1) * Cols + c - 1].ch);
            return again;
        }
        if (out) Csi(*out, n, 'C');
        return cuf;
    }
    int cub = CsiCost(n);
    if (n < cub) {
        if (out) out->append(static_cast<size_t>(n), '\b');
        return n;
    }
    if (out) Csi(*out, n, 'D');
    return cub;
}

// The cheapest way from where the cursor is to (row, col): an absolute
// position, or a move to the row (up, down, to a row, carriage return and
// line feeds) followed by one along it (relative, to a column, or from the
// first column after a carriage return). A line feed is only ever sent
// after a carriage return and never from the last row, so it neither
// scrolls nor depends on the terminal's newline translation.
void AnsiOutput::MoveTo(std::string& out, int row, int col) {
    if (row == row_ && col == col_) return;
    enum Way { Absolute, KeepColumn, ToColumn, FromFirst, Lines };
    Way best = Absolute;
    int bestCost = 3 + (row == 1 && col == 1 ? 0 : Digits(row) + (col == 1 ? 0 : 1 + Digits(col)));
    int vertical = 0;  // cost of reaching the row with the column kept
    auto consider = [&](Way way, int cost) {
        if (cost < bestCost) best = way, bestCost = cost;
    };
    if (row_ > 0) {
        if (row != row_) {
            int rel = CsiCost(row > row_ ? row - row_ : row_ - row);
            int vpa = 3 + Digits(row);
            vertical = rel < vpa ? rel : vpa;
        }
        if (col_ > 0) consider(KeepColumn, vertical + Along(nullptr, row, col_, col));
        consider(ToColumn, vertical + (col == 1 ? 1 : 3 + Digits(col)));
        consider(FromFirst, vertical + 1 + Along(nullptr, row, 1, col));
        if (row > row_ && row - row_ <= 3) consider(Lines, 2 * (row - row_) + Along(nullptr, row, 1, col));
    }

    auto toRow = [&] {
        if (row == row_) return;
        int n = row > row_ ? row - row_ : row_ - row;
        if (CsiCost(n) <= 3 + Digits(row)) {
            Csi(out, n, row > row_ ? 'B' : 'A');
        } else {
            out += "\x1b[";
            Number(out, row);
            out.push_back('d');
        }
    };
    switch (best) {
    case Absolute:
        out += "\x1b[";
        if (row != 1 || col != 1) Number(out, row);
        if (col != 1) {
            out.push_back(';');
            Number(out, col);
        }
        out.push_back('H');
        break;
    case KeepColumn:
        toRow();
        Along(&out, row, col_, col);
        break;
    case ToColumn:
        toRow();
        if (col == 1) {
            out += '\r';
        } else {
            out += "\x1b[";
            Number(out, col);
            out.push_back('G');
        }
        break;
    case FromFirst:
        toRow();
        out += '\r';
        Along(&out, row, 1, col);
        break;
    case Lines:
        for (int r = row_; r < row; ++r) out += "\r\n";
        Along(&out, row, 1, col);
        break;
    }
    row_ = row;
    col_ = col;
}

// End of the run of blanks from col that look alike (same background and
// blinking) and can be erased together: it takes in blanks that are right
// already between blanks that changed, and stops after the last change.
int AnsiOutput::BlankRunEnd(const Cell* now, int row, int col) const {
    const Cell* shown = &last_[(row - 1) * Cols];
    int end = col + 1;
    for (int c = col + 1; c <= Cols; ++c) {
        const Cell& cell = now[c - 1];
        if (!Blank(cell.ch) || (cell.attr & 0xF0) != (now[col - 1].attr & 0xF0)) break;
        if (cell != shown[c - 1] && !(Blank(shown[c - 1].ch) && LooksTheSame(' ', cell.attr, shown[c - 1].attr)))
            end = c + 1;
    }
    return end;
}

// The colours to write a blank in when the ones in force have another
// background: that background with the foreground in force, so that only
// the background changes.
uint8_t AnsiOutput::BlankAttr(uint8_t attr) const {
    return attr_ < 0 ? attr : static_cast<uint8_t>((attr & 0xF0) | (attr_ & 0x0F));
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
    out += "\x1b[";
    size_t start = out.size();
    auto add = [&out, start](int p) {
        if (out.size() > start) out.push_back(';');
        Number(out, p);
    };
    if (blink != oldBlink) add(blink ? 5 : 25);
    if (fore != oldFore) {
        if (sixteen_) {
            add(AnsiColour(fore) + (fore >= 8 ? 90 : 30));
        } else {
            if (fore >= 8 && oldFore < 8) add(1);
            if ((fore & 7) != (oldFore & 7)) add(30 + AnsiColour(fore));
        }
    }
    if (back != oldBack) add(40 + AnsiColour(back));
    out.push_back('m');
    attr_ = attr;
}

std::string AnsiOutput::Frame(const Screen& s) {
    std::string out;
    out.reserve(valid_ ? 512 : 8192);
    if (!valid_) {
        // Default colours for the part of a larger terminal outside the screen.
        out += "\x1b[0m\x1b[2J";
        attr_ = -1;
        row_ = col_ = 0;
        visible_ = shape_ = -1;
        last_.assign(Rows * Cols, Cell{});
        term_.assign(Rows * Cols, -1);
    }
    for (int r = 1; r <= Rows; ++r) {
        const Cell* now = &s.At(r, 1);
        Cell* shown = &last_[(r - 1) * Cols];
        if (valid_ && std::memcmp(now, shown, sizeof(Cell) * Cols) == 0) continue;
        int tooShortUntil = 0;
        for (int c = 1; c <= Cols; ++c) {
            const Cell& cell = now[c - 1];
            Cell& was = shown[c - 1];
            if (valid_ && Blank(cell.ch) && Blank(was.ch) && LooksTheSame(' ', cell.attr, was.attr)) {
                was = cell;  // the terminal's blank looks the same already
                continue;
            }
            if (valid_ && cell == was) continue;
            MoveTo(out, r, c);
            // A full frame is written exactly; after it a blank takes the
            // colours in force when they have its background.
            if (!valid_ || !Blank(cell.ch)) {
                SetAttr(out, cell.attr);
            } else if (attr_ < 0 || !LooksTheSame(' ', cell.attr, static_cast<uint8_t>(attr_))) {
                SetAttr(out, BlankAttr(cell.attr));
            }
            if (valid_ && erase_ && Blank(cell.ch) && c >= tooShortUntil) {
                int end = BlankRunEnd(now, r, c);
                int n = end - c;
                tooShortUntil = end;  // a run starting inside this one is shorter
                if (2 * CsiCost(n) < n) {
                    // Erased in the background in force; the cursor stays.
                    Csi(out, n, 'X');
                    for (int k = c; k < end; ++k) {
                        shown[k - 1] = now[k - 1];
                        term_[(r - 1) * Cols + k - 1] = -1;  // foreground up to the terminal
                    }
                    c = end - 1;
                    continue;
                }
            }
            was = cell;
            Put(out, r, c, cell.ch);
        }
    }
    valid_ = true;

    int visible = s.CursorVisible() ? 1 : 0;
    if (visible) {
        int shape = s.Shape() == CursorShape::Block ? 2 : 4;
        if (shape != shape_) out += shape == 2 ? "\x1b[2 q" : "\x1b[4 q";
        shape_ = shape;
        int row = s.CursorRow(), col = s.CursorCol();
        // Some terminals draw the cursor in the colour of the cell under
        // it: that cell gets its own foreground even when blank.
        const Cell& under = last_[(row - 1) * Cols + col - 1];
        if (term_[(row - 1) * Cols + col - 1] != under.attr) {
            MoveTo(out, row, col);
            SetAttr(out, under.attr);
            Put(out, row, col, under.ch);
        }
        MoveTo(out, row, col);
    }
    if (visible != visible_) out += visible ? "\x1b[?25h" : "\x1b[?25l";
    visible_ = visible;
    return out;
}

}  // namespace tui
