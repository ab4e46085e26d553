#include "tui/ansi_output.h"

#include <algorithm>
#include <cstring>

#include "tui/cp437.h"

namespace tui {

namespace {

int DecimalDigits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// Bytes of "ESC [ n X" with n left out when it is 1 (the default).
int CsiCost(int n) { return 3 + (n == 1 ? 0 : DecimalDigits(n)); }

void AppendNumber(std::string& out, int n) {
    if (n >= 100) out.push_back(static_cast<char>('0' + n / 100));
    if (n >= 10) out.push_back(static_cast<char>('0' + n / 10 % 10));
    out.push_back(static_cast<char>('0' + n % 10));
}

void AppendCsi(std::string& out, int n, char final) {
    out += "\x1b[";
    if (n != 1) AppendNumber(out, n);
    out.push_back(final);
}

// Shifting between the normal set (G0) and the line-drawing set (G1).
constexpr char ShiftOut = 0x0E, ShiftIn = 0x0F;

// A blank shows only its background: any foreground will do for it, as
// long as the background and blinking are the same.
bool IsBlank(uint8_t ch) { return ch == ' ' || ch == 0; }
bool LooksTheSame(uint8_t ch, uint8_t attr, uint8_t other) {
    return attr == other || (IsBlank(ch) && (attr & 0xF0) == (other & 0xF0));
}

// The widest box typed into; longer runs of blanks after the cursor are
// no box.
constexpr int LongestTypingRun = 24;

// A row's cells hashed eight bytes at a time, to find rows that moved.
uint64_t RowHash(const Cell* row) {
    static_assert(sizeof(Cell) * Cols % 8 == 0, "a row is whole words");
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(row);
    uint64_t h = 0x9E3779B97F4A7C15u;
    for (size_t i = 0; i < sizeof(Cell) * Cols; i += 8) {
        uint64_t w;
        std::memcpy(&w, bytes + i, 8);
        h = (h ^ w) * 0x100000001B3u;
        h ^= h >> 29;
    }
    return h;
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

AnsiOutput::AnsiOutput(bool sixteenColours, bool eraseInColour)
    : AnsiOutput([&] {
          TerminalCaps caps;
          caps.SixteenColours = sixteenColours;
          caps.EraseInColour = eraseInColour;
          return caps;
      }()) {}

AnsiOutput::AnsiOutput(const TerminalCaps& caps)
    : sixteen_(caps.SixteenColours),
      eraseInColour_(caps.EraseInColour),
      eraseCharacters_(caps.EraseCharacters),
      columnMoves_(caps.ColumnMoves),
      insertLines_(caps.InsertLines),
      cursorShape_(caps.CursorShape) {
    for (int b = 0; b < 256; ++b) {
        std::string bytes;
        uint8_t set = 0;
        if (caps.Charset == OutputCharset::Utf8) {
            AppendCp437AsUtf8(bytes, static_cast<uint8_t>(b));
        } else {
            NarrowGlyph g = Cp437ToNarrow(static_cast<uint8_t>(b), caps.Charset, caps.LineDrawing);
            bytes.assign(1, g.Byte);
            // The line-drawing set differs from ASCII only in 0x5F-0x7E:
            // capitals, digits and blanks are the same in both.
            unsigned char u = static_cast<unsigned char>(g.Byte);
            if (g.LineDrawing)
                set = 2;
            else if (caps.LineDrawing && u >= 0x5F && u <= 0x7E)
                set = 1;
            else if (caps.LineDrawing && u >= 0x80)
                set = 1;
        }
        glyphLen_[b] = static_cast<uint8_t>(bytes.size());
        glyphSet_[b] = set;
        bytes.copy(glyphBytes_[b], bytes.size());
    }
}

// Bytes that write the cells [from, to) of a row again as they are shown,
// or -1 when one of them is in another colour than the one in force or
// needs the other character set (the hop would need changes of its own).
int AnsiOutput::RewriteCost(int row, int from, int to) const {
    if (shown_.Attr < 0) return -1;
    const Cell* cells = &shown_.Cells[(row - 1) * Cols];
    const int16_t* written = &shown_.WrittenAttr[(row - 1) * Cols];
    int cost = 0;
    for (int c = from; c < to; ++c) {
        const Cell& cell = cells[c - 1];
        if (written[c - 1] == UnknownContent) return -1;
        if (!LooksTheSame(cell.Ch, cell.Attr, static_cast<uint8_t>(shown_.Attr))) return -1;
        uint8_t set = glyphSet_[cell.Ch];
        if (set && set != shown_.Charset + 1) return -1;
        cost += glyphLen_[cell.Ch];
    }
    return cost;
}

void AnsiOutput::WriteGlyph(std::string& out, int row, int col, uint8_t ch) {
    uint8_t set = glyphSet_[ch];
    if (set && set != shown_.Charset + 1) {
        out.push_back(set == 2 ? ShiftOut : ShiftIn);
        shown_.Charset = set - 1;
    }
    if (glyphLen_[ch] == 1) {
        out.push_back(glyphBytes_[ch][0]);
    } else {
        out.append(glyphBytes_[ch], glyphLen_[ch]);
    }
    shown_.WrittenAttr[(row - 1) * Cols + col - 1] = static_cast<int16_t>(shown_.Attr);
    // Past the last column the cursor stays on the row (autowrap is off)
    // but its column is not the next cell: it is the last one, or the one
    // after on a terminal wider than the screen.
    shown_.Col = col < Cols ? col + 1 : 0;
}

// Along the row from a known column: forward by CUF or by writing the cells
// over again, back by CUB or backspaces. Returns the bytes; appends them to
// out when out is given.
int AnsiOutput::MoveAlongRow(std::string* out, int row, int from, int to) {
    if (to == from) return 0;
    int n = to > from ? to - from : from - to;
    if (to > from) {
        int cuf = CsiCost(n);
        int again = n < cuf ? RewriteCost(row, from, to) : -1;
        if (again >= 0 && again < cuf) {
            if (out)
                for (int c = from; c < to; ++c) WriteGlyph(*out, row, c, shown_.Cells[(row - 1) * Cols + c - 1].Ch);
            return again;
        }
        if (out) AppendCsi(*out, n, 'C');
        return cuf;
    }
    int cub = CsiCost(n);
    if (n < cub) {
        if (out) out->append(static_cast<size_t>(n), '\b');
        return n;
    }
    if (out) AppendCsi(*out, n, 'D');
    return cub;
}

// The cheapest way from where the cursor is to (row, col): an absolute
// position, or a move to the row (up, down, to a row, carriage return and
// line feeds) followed by one along it (relative, to a column, or from the
// first column after a carriage return). A line feed is only ever sent
// after a carriage return and never from the last row, so it neither
// scrolls nor depends on the terminal's newline translation.
void AnsiOutput::MoveTo(std::string& out, int row, int col) {
    if (row == shown_.Row && col == shown_.Col) return;
    const int fromRow = shown_.Row, fromCol = shown_.Col;
    enum Way { Absolute, KeepColumn, ToColumn, FromFirst, Lines };
    Way best = Absolute;
    int bestCost = 3 + (row == 1 && col == 1 ? 0 : DecimalDigits(row) + (col == 1 ? 0 : 1 + DecimalDigits(col)));
    int vertical = 0;  // cost of reaching the row with the column kept
    auto consider = [&](Way way, int cost) {
        if (cost < bestCost) best = way, bestCost = cost;
    };
    const int never = 1000;
    if (fromRow > 0) {
        if (row != fromRow) {
            int rel = CsiCost(row > fromRow ? row - fromRow : fromRow - row);
            int vpa = columnMoves_ ? 3 + DecimalDigits(row) : never;
            vertical = rel < vpa ? rel : vpa;
        }
        if (fromCol > 0) consider(KeepColumn, vertical + MoveAlongRow(nullptr, row, fromCol, col));
        consider(ToColumn, vertical + (col == 1 ? 1 : columnMoves_ ? 3 + DecimalDigits(col) : never));
        consider(FromFirst, vertical + 1 + MoveAlongRow(nullptr, row, 1, col));
        if (row > fromRow && row - fromRow <= 3)
            consider(Lines, 2 * (row - fromRow) + MoveAlongRow(nullptr, row, 1, col));
    }

    auto toRow = [&] {
        if (row == fromRow) return;
        int n = row > fromRow ? row - fromRow : fromRow - row;
        if (!columnMoves_ || CsiCost(n) <= 3 + DecimalDigits(row)) {
            AppendCsi(out, n, row > fromRow ? 'B' : 'A');
        } else {
            out += "\x1b[";
            AppendNumber(out, row);
            out.push_back('d');
        }
    };
    switch (best) {
    case Absolute:
        out += "\x1b[";
        if (row != 1 || col != 1) AppendNumber(out, row);
        if (col != 1) {
            out.push_back(';');
            AppendNumber(out, col);
        }
        out.push_back('H');
        break;
    case KeepColumn:
        toRow();
        MoveAlongRow(&out, row, fromCol, col);
        break;
    case ToColumn:
        toRow();
        if (col == 1) {
            out += '\r';
        } else {
            out += "\x1b[";
            AppendNumber(out, col);
            out.push_back('G');
        }
        break;
    case FromFirst:
        toRow();
        out += '\r';
        MoveAlongRow(&out, row, 1, col);
        break;
    case Lines:
        for (int r = fromRow; r < row; ++r) out += "\r\n";
        MoveAlongRow(&out, row, 1, col);
        break;
    }
    shown_.Row = row;
    shown_.Col = col;
}

// End of the run of blanks from col that look alike (same background and
// blinking) and can be erased together: it takes in blanks that are right
// already between blanks that changed, and stops after the last change.
int AnsiOutput::ErasableRunEnd(const Cell* now, int row, int col) const {
    const Cell* shown = &shown_.Cells[(row - 1) * Cols];
    const int16_t* written = &shown_.WrittenAttr[(row - 1) * Cols];
    int end = col + 1;
    for (int c = col + 1; c <= Cols; ++c) {
        const Cell& cell = now[c - 1];
        if (!IsBlank(cell.Ch) || (cell.Attr & 0xF0) != (now[col - 1].Attr & 0xF0)) break;
        bool right =
            written[c - 1] != UnknownContent &&
            (cell == shown[c - 1] || (IsBlank(shown[c - 1].Ch) && LooksTheSame(' ', cell.Attr, shown[c - 1].Attr)));
        if (!right) end = c + 1;
    }
    return end;
}

// The colours to write a blank in when the ones in force have another
// background: that background with the foreground in force, so that only
// the background changes.
uint8_t AnsiOutput::BlankAttrKeepingForeground(uint8_t attr) const {
    return shown_.Attr < 0 ? attr : static_cast<uint8_t>((attr & 0xF0) | (shown_.Attr & 0x0F));
}

void AnsiOutput::SetAttr(std::string& out, uint8_t attr) {
    if (shown_.Attr == attr) return;
    uint8_t was = static_cast<uint8_t>(shown_.Attr);
    // Older terminals know no SGR 22 and 25, so on an 8-colour terminal
    // bold or blink going off takes a full reset.
    bool offNeeded = (!(attr & 0x80) && (was & 0x80)) || ((attr & 0x0F) < 8 && (was & 0x0F) >= 8);
    if (shown_.Attr < 0 || (!sixteen_ && offNeeded)) {
        out += "\x1b[" + SgrFor(attr, sixteen_) + "m";
        shown_.Attr = attr;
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
        if (sixteen_) {
            add(AnsiColour(fore) + (fore >= 8 ? 90 : 30));
        } else {
            if (fore >= 8 && oldFore < 8) add(1);
            if ((fore & 7) != (oldFore & 7)) add(30 + AnsiColour(fore));
        }
    }
    if (back != oldBack) add(40 + AnsiColour(back));
    out.push_back('m');
    shown_.Attr = attr;
}

void AnsiOutput::MarkUnknown(int row) {
    for (int c = 1; c <= Cols; ++c) shown_.WrittenAttr[(row - 1) * Cols + c - 1] = UnknownContent;
    shown_.RowUnknown[row - 1] = true;
}

// A terminal that erases in the colours in force is cleared in the colours
// most blanks of the frame have, so those need nothing more; elsewhere (and
// on a terminal larger than the screen, outside which the default colours
// belong) it is cleared in the default colours and every cell written.
void AnsiOutput::StartFullFrame(std::string& out, const Screen& s) {
    shown_ = Shown();
    shown_.Cells.assign(Rows * Cols, Cell{});
    shown_.WrittenAttr.assign(Rows * Cols, UnknownContent);
    shown_.RowUnknown.assign(Rows, true);
    cursorShown_ = shapeShown_ = -1;
    if (glyphSet_[0xC4]) {
        // The line-drawing set is made G1 again (the terminal may have been
        // reset meanwhile) and the normal set shifted in.
        out += "\x1b)0";
        out.push_back(ShiftIn);
        shown_.Charset = 0;
    }
    if (!eraseInColour_ || !fillsTerminal_) {
        out += "\x1b[0m\x1b[2J";
        return;
    }
    int count[256] = {};
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= Cols; ++c)
            if (IsBlank(s.At(r, c).Ch)) ++count[s.At(r, c).Attr];
    int most = 0;
    for (int a = 1; a < 256; ++a)
        if (count[a] > count[most]) most = a;
    SetAttr(out, static_cast<uint8_t>(most));
    out += "\x1b[2J";
    shown_.Cells.assign(Rows * Cols, Cell{' ', static_cast<uint8_t>(most)});
    shown_.WrittenAttr.assign(Rows * Cols, AnyForeground);
    shown_.RowUnknown.assign(Rows, false);
}

// The band of rows whose lines moved, taken whole (the terminal moves whole
// lines): the longest run of rows that each hold a line shown a fixed
// number of rows lower (or higher), counting only the rows this changes.
bool AnsiOutput::FindLineMove(const Screen& s, LineMove& move) const {
    // Most frames change a row or two: nothing moved there.
    int changedRows = 0;
    for (int r = 1; r <= Rows && changedRows < 2; ++r)
        if (shown_.RowUnknown[r - 1] ||
            std::memcmp(&s.At(r, 1), &shown_.Cells[(r - 1) * Cols], sizeof(Cell) * Cols) != 0)
            ++changedRows;
    if (changedRows < 2) return false;
    uint64_t now[Rows + 1], was[Rows + 1];
    for (int r = 1; r <= Rows; ++r) {
        now[r] = RowHash(&s.At(r, 1));
        was[r] = shown_.RowUnknown[r - 1] ? 0 : RowHash(&shown_.Cells[(r - 1) * Cols]);
    }
    // What moving a row saves: the glyphs it need not write again.
    int saving[Rows + 1];
    for (int r = 1; r <= Rows; ++r) saving[r] = -1;
    auto savingOf = [&](int r) {
        if (saving[r] < 0) {
            saving[r] = 0;
            for (int c = 1; c <= Cols; ++c) saving[r] += IsBlank(s.At(r, c).Ch) ? 0 : 1;
        }
        return saving[r];
    };
    // Below this a move costs more than it saves (a region, a move, a
    // delete and an insert): rows of a plain frame side are not worth it.
    const int worthMoving = 24;
    int bestGain = worthMoving;
    for (int by = -(Rows - 1); by <= Rows - 1; ++by) {
        if (by == 0) continue;
        int runStart = 0, gain = 0;
        for (int r = 1; r <= Rows + 1; ++r) {
            int from = r + by;
            bool same = r <= Rows && from >= 1 && from <= Rows && !shown_.RowUnknown[from - 1] && now[r] == was[from];
            if (same) {
                if (!runStart) runStart = r, gain = 0;
                if (now[r] != was[r]) gain += savingOf(r);
                continue;
            }
            if (runStart && gain > bestGain) {
                bestGain = gain;
                int last = r - 1;
                move.By = by;
                move.Top = by > 0 ? runStart : runStart + by;
                move.Bottom = by > 0 ? last + by : last;
            }
            runStart = 0;
        }
    }
    return bestGain > worthMoving;
}

// Moves the lines of the band on the terminal and in what it is known to
// show. Lines pushed in are blank in the colours in force where the
// terminal erases in them, otherwise not known. Two ways, the shorter
// taken: a scroll region around the band with lines deleted or inserted at
// its top, or without a region, lines deleted and inserted at both ends of
// the band so that the rows below it come back where they were.
void AnsiOutput::MoveLines(std::string& out, const LineMove& move, uint8_t exposedAttr) {
    const int n = move.By > 0 ? move.By : -move.By;
    if (eraseInColour_) SetAttr(out, exposedAttr);
    auto cup = [](std::string& s, int row) {
        s += "\x1b[";
        if (row != 1) AppendNumber(s, row);
        s.push_back('H');
    };
    std::string region;
    if (move.Top != 1 || move.Bottom != Rows) {
        region += "\x1b[";
        AppendNumber(region, move.Top);
        region.push_back(';');
        AppendNumber(region, move.Bottom);
        region.push_back('r');
    }
    cup(region, move.Top);
    AppendCsi(region, n, move.By > 0 ? 'M' : 'L');
    if (move.Top != 1 || move.Bottom != Rows) region += "\x1b[r";

    std::string ends;
    const int lowerStart = move.Bottom - n + 1;
    if (move.By > 0) {
        cup(ends, move.Top);
        AppendCsi(ends, n, 'M');
        if (move.Bottom != Rows) {
            cup(ends, lowerStart);
            AppendCsi(ends, n, 'L');
        }
    } else {
        if (move.Bottom != Rows) {
            cup(ends, lowerStart);
            AppendCsi(ends, n, 'M');
        }
        cup(ends, move.Top);
        AppendCsi(ends, n, 'L');
    }
    out += ends.size() < region.size() ? ends : region;
    // Setting a region homes the cursor, and IL and DL may move it to the
    // first column: it is not known after either.
    shown_.Row = shown_.Col = 0;

    auto at = [this](int r) { return (r - 1) * Cols; };
    if (move.By > 0) {
        for (int r = move.Top; r <= move.Bottom - n; ++r) {
            std::copy_n(&shown_.Cells[at(r + n)], Cols, &shown_.Cells[at(r)]);
            std::copy_n(&shown_.WrittenAttr[at(r + n)], Cols, &shown_.WrittenAttr[at(r)]);
            shown_.RowUnknown[r - 1] = shown_.RowUnknown[r + n - 1];
        }
    } else {
        for (int r = move.Bottom; r >= move.Top + n; --r) {
            std::copy_n(&shown_.Cells[at(r - n)], Cols, &shown_.Cells[at(r)]);
            std::copy_n(&shown_.WrittenAttr[at(r - n)], Cols, &shown_.WrittenAttr[at(r)]);
            shown_.RowUnknown[r - 1] = shown_.RowUnknown[r - n - 1];
        }
    }
    int exposedTop = move.By > 0 ? lowerStart : move.Top;
    for (int r = exposedTop; r < exposedTop + n; ++r) {
        if (!eraseInColour_) {
            MarkUnknown(r);
            continue;
        }
        for (int c = 0; c < Cols; ++c) {
            shown_.Cells[at(r) + c] = Cell{' ', exposedAttr};
            shown_.WrittenAttr[at(r) + c] = AnyForeground;
        }
    }
}

// Where typing goes on: the cell under a visible cursor and the blanks
// after it in the same colours are to be shown in their own colours, so
// that a character typed there costs only its own bytes.
void AnsiOutput::FindTypingRun(const Screen& s) {
    typingRow_ = typingFrom_ = typingUntil_ = 0;
    if (!s.CursorVisible()) return;
    const Cell* row = &s.At(s.CursorRow(), 1);
    int from = s.CursorCol(), until = from + 1;
    while (until <= Cols && IsBlank(row[until - 1].Ch) && row[until - 1].Attr == row[from - 1].Attr) ++until;
    // A long run is no box to type in: it is erased as any other.
    if (until - from > LongestTypingRun) until = from + 1;
    typingRow_ = s.CursorRow();
    typingFrom_ = from;
    typingUntil_ = until;
}

void AnsiOutput::WriteChangedCells(std::string& out, const Screen& s) {
    const int exactRow = typingUntil_ - typingFrom_ > 1 ? typingRow_ : 0;
    const int exactFrom = typingFrom_, exactUntil = typingUntil_;
    for (int r = 1; r <= Rows; ++r) {
        const Cell* now = &s.At(r, 1);
        Cell* shown = &shown_.Cells[(r - 1) * Cols];
        int16_t* written = &shown_.WrittenAttr[(r - 1) * Cols];
        if (!shown_.RowUnknown[r - 1] && std::memcmp(now, shown, sizeof(Cell) * Cols) == 0) continue;
        shown_.RowUnknown[r - 1] = false;  // every cell of unknown content is written below
        int tooShortUntil = 0;
        for (int c = 1; c <= Cols; ++c) {
            const Cell& cell = now[c - 1];
            Cell& was = shown[c - 1];
            bool known = written[c - 1] != UnknownContent;
            bool exact = r == exactRow && c >= exactFrom && c < exactUntil;
            if (known && IsBlank(cell.Ch) && IsBlank(was.Ch) && LooksTheSame(' ', cell.Attr, was.Attr)) {
                was = cell;  // the terminal's blank looks the same already
                continue;
            }
            if (known && cell == was) continue;
            MoveTo(out, r, c);
            // A blank takes the colours in force when they have its background.
            if (!IsBlank(cell.Ch) || exact) {
                SetAttr(out, cell.Attr);
            } else if (shown_.Attr < 0 || !LooksTheSame(' ', cell.Attr, static_cast<uint8_t>(shown_.Attr))) {
                SetAttr(out, BlankAttrKeepingForeground(cell.Attr));
            }
            if (eraseInColour_ && eraseCharacters_ && IsBlank(cell.Ch) && c >= tooShortUntil && !exact) {
                int end = ErasableRunEnd(now, r, c);
                if (r == exactRow && c < exactFrom && end > exactFrom) end = exactFrom;
                int n = end - c;
                tooShortUntil = end;  // a run starting inside this one is shorter
                if (2 * CsiCost(n) < n) {
                    // Erased in the background in force; the cursor stays.
                    AppendCsi(out, n, 'X');
                    for (int k = c; k < end; ++k) {
                        shown[k - 1] = now[k - 1];
                        written[k - 1] = AnyForeground;
                    }
                    c = end - 1;
                    continue;
                }
            }
            was = cell;
            WriteGlyph(out, r, c, cell.Ch);
        }
    }
}

void AnsiOutput::PlaceCursor(std::string& out, const Screen& s) {
    int visible = s.CursorVisible() ? 1 : 0;
    if (visible) {
        int shape = s.Shape() == CursorShape::Block ? 2 : 4;
        if (shape != shapeShown_) {
            if (cursorShape_ == CursorShapeControl::Xterm) out += shape == 2 ? "\x1b[2 q" : "\x1b[4 q";
            // The console's cursor size: 6 a full block, 2 an underline.
            if (cursorShape_ == CursorShapeControl::LinuxConsole) out += shape == 2 ? "\x1b[?6c" : "\x1b[?2c";
        }
        shapeShown_ = shape;
        int row = s.CursorRow(), col = s.CursorCol();
        // Some terminals draw the cursor in the colour of the cell under
        // it: that cell gets its own foreground even when blank, and so do
        // the blanks after it where typing goes on.
        int until = col + 1;
        for (int c = col + 1; c < typingUntil_; ++c)
            if (shown_.WrittenAttr[(row - 1) * Cols + c - 1] != shown_.Cells[(row - 1) * Cols + c - 1].Attr)
                until = c + 1;
        const Cell* shownRow = &shown_.Cells[(row - 1) * Cols];
        if (until > col + 1 || shown_.WrittenAttr[(row - 1) * Cols + col - 1] != shownRow[col - 1].Attr) {
            MoveTo(out, row, col);
            SetAttr(out, shownRow[col - 1].Attr);
            for (int c = col; c < until; ++c) WriteGlyph(out, row, c, shownRow[c - 1].Ch);
        }
        // In a box, the box's colours are left in force for what is typed.
        if (typingUntil_ - typingFrom_ > 1) SetAttr(out, shownRow[col - 1].Attr);
        MoveTo(out, row, col);
    }
    if (visible != cursorShown_) out += visible ? "\x1b[?25h" : "\x1b[?25l";
    cursorShown_ = visible;
    // Anything else written to the terminal is in the normal set.
    if (shown_.Charset == 1) {
        out.push_back(ShiftIn);
        shown_.Charset = 0;
    }
}

std::string AnsiOutput::Frame(const Screen& s) {
    std::string out;
    out.reserve(valid_ ? 512 : 4096);
    LineMove move;
    FindTypingRun(s);
    if (!valid_) {
        StartFullFrame(out, s);
        WriteChangedCells(out, s);
    } else if (insertLines_ && fillsTerminal_ && FindLineMove(s, move)) {
        // Both ways are made and the shorter one kept.
        Shown before = shown_;
        std::string written;
        WriteChangedCells(written, s);
        Shown afterWriting = shown_;
        shown_ = before;
        std::string moved;
        // The lines pushed in are cleared in the colours most of them have.
        int exposedTop = move.By > 0 ? move.Bottom + 1 - move.By : move.Top;
        const Cell& first = s.At(exposedTop, 1);
        uint8_t exposed = shown_.Attr >= 0 && (shown_.Attr & 0xF0) == (first.Attr & 0xF0)
                              ? static_cast<uint8_t>(shown_.Attr)
                              : first.Attr;
        MoveLines(moved, move, exposed);
        WriteChangedCells(moved, s);
        if (moved.size() < written.size()) {
            out += moved;
        } else {
            out += written;
            shown_ = afterWriting;
        }
    } else {
        WriteChangedCells(out, s);
    }
    valid_ = true;
    PlaceCursor(out, s);
    return out;
}

}  // namespace tui
