#include "tui/ansi_output.h"

#include "tui/cell_looks.h"
#include "tui/colour_codes.h"
#include "tui/control_sequences.h"
#include "tui/cp437.h"

namespace tui {

namespace {

// Whether the DEC line-drawing set shows an ASCII character as ASCII does.
// It has other glyphs for 0x5F-0x7E (xterm and tmux alike), and tmux and
// the Linux console show + , - . 0 in it as arrows and a block.
bool SameInLineDrawing(unsigned char c) { return c < 0x5F && c != '+' && c != ',' && c != '-' && c != '.' && c != '0'; }

}  // namespace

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
            // Blanks, capitals and most digits and signs look the same in
            // both sets and are written in whichever is in force; the rest
            // needs the normal set.
            unsigned char u = static_cast<unsigned char>(g.Byte);
            if (g.LineDrawing)
                set = 2;
            else if (caps.LineDrawing && (u >= 0x80 || !SameInLineDrawing(u)))
                set = 1;
        }
        glyphLen_[b] = static_cast<uint8_t>(bytes.size());
        glyphSet_[b] = set;
        bytes.copy(glyphBytes_[b], bytes.size());
    }
}

void AnsiOutput::WriteGlyph(std::string& out, int row, int col, uint8_t ch) {
    uint8_t set = glyphSet_[ch];
    if (set && set != Known().Charset + 1) {
        out.push_back(set == 2 ? ShiftOut : ShiftIn);
        Known().Charset = set - 1;
    }
    if (glyphLen_[ch] == 1) {
        out.push_back(glyphBytes_[ch][0]);
    } else {
        out.append(glyphBytes_[ch], glyphLen_[ch]);
    }
    Known().WrittenAttr[(row - 1) * Cols + col - 1] = static_cast<int16_t>(Known().Attr);
    // Past the last column the cursor stays on the row (autowrap is off)
    // but its column is not the next cell: it is the last one, or the one
    // after on a terminal wider than the screen.
    Known().Col = col < Cols ? col + 1 : 0;
}

void AnsiOutput::SetAttr(std::string& out, uint8_t attr) {
    if (Known().Attr == attr) return;
    AppendColourChange(out, Known().Attr, attr, sixteen_);
    Known().Attr = attr;
}

void AnsiOutput::MarkUnknown(int row) {
    for (int c = 1; c <= Cols; ++c) Known().WrittenAttr[(row - 1) * Cols + c - 1] = UnknownContent;
    Known().RowUnknown[row - 1] = true;
    Known().Hashed &= ~RowBit(row);
}

// A terminal that erases in the colours in force is cleared in the colours
// most blanks of the frame have, so those need nothing more; elsewhere (and
// on a terminal larger than the screen, outside which the default colours
// belong) it is cleared in the default colours and every cell written.
void AnsiOutput::StartFullFrame(std::string& out, const Screen& s) {
    Known() = Shown();
    Known().Cells.fill(Cell{});
    Known().WrittenAttr.fill(UnknownContent);
    Known().RowUnknown.fill(true);
    cursorShown_ = shapeShown_ = -1;
    if (glyphSet_[0xC4]) {
        // The line-drawing set is made G1 again (the terminal may have been
        // reset meanwhile) and the normal set shifted in.
        out += "\x1b)0";
        out.push_back(ShiftIn);
        Known().Charset = 0;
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
    Known().Cells.fill(Cell{' ', static_cast<uint8_t>(most)});
    Known().WrittenAttr.fill(AnyForeground);
    Known().RowUnknown.fill(false);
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
            if (Known().WrittenAttr[(row - 1) * Cols + c - 1] != Known().Cells[(row - 1) * Cols + c - 1].Attr)
                until = c + 1;
        const Cell* shownRow = &Known().Cells[(row - 1) * Cols];
        if (until > col + 1 || Known().WrittenAttr[(row - 1) * Cols + col - 1] != shownRow[col - 1].Attr) {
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
    if (Known().Charset == 1) {
        out.push_back(ShiftIn);
        Known().Charset = 0;
    }
}

// The rows that may differ from what the terminal shows: those the screen
// changed since they were last shown, and those of unknown content.
AnsiOutput::RowSet AnsiOutput::ChangedRows(const Screen& s) const {
    RowSet changed = 0;
    for (int r = 1; r <= Rows; ++r)
        if (!valid_ || Known().RowUnknown[r - 1] || s.RowStamp(r) != rowStamps_[r - 1]) changed |= RowBit(r);
    return changed;
}

// The bytes of the glyphs that writing the changed rows must send at the
// least: every glyph that is not shown where it belongs (blanks left out,
// erasing may cost less than they do).
size_t AnsiOutput::LeastGlyphBytes(const Screen& s, RowSet changed) const {
    size_t least = 0;
    for (int r = 1; r <= Rows; ++r) {
        if (!(changed & RowBit(r))) continue;
        const Cell* now = &s.At(r, 1);
        const Cell* shown = &Known().Cells[(r - 1) * Cols];
        const int16_t* written = &Known().WrittenAttr[(r - 1) * Cols];
        for (int c = 0; c < Cols; ++c)
            if (!IsBlank(now[c].Ch) && (written[c] == UnknownContent || now[c] != shown[c]))
                least += glyphLen_[now[c].Ch];
    }
    return least;
}

void AnsiOutput::AppendFrame(std::string& out, const Screen& s) {
    out.reserve(out.size() + (valid_ ? 512 : 4096));
    LineMove move;
    FindTypingRun(s);
    RowSet changed = ChangedRows(s);
    nowHashed_ = 0;
    if (!valid_) {
        StartFullFrame(out, s);
        WriteChangedCells(out, s, changed);
    } else if (insertLines_ && fillsTerminal_ && FindLineMove(s, changed, move)) {
        // Both ways are made, each from what the terminal shows in a state
        // of its own, and the shorter one kept. The lines moved first: when
        // that is shorter than the glyphs writing would need at the least,
        // writing is not tried.
        const int writing = live_, moving = 1 - live_;
        states_[moving] = states_[writing];
        live_ = moving;
        moved_.clear();
        // The lines pushed in are cleared in the colours most of them have.
        int exposedTop = move.By > 0 ? move.Bottom + 1 - move.By : move.Top;
        const Cell& first = s.At(exposedTop, 1);
        uint8_t exposed = Known().Attr >= 0 && (Known().Attr & 0xF0) == (first.Attr & 0xF0)
                              ? static_cast<uint8_t>(Known().Attr)
                              : first.Attr;
        MoveLines(moved_, move, exposed);
        RowSet band = 0;
        for (int r = move.Top; r <= move.Bottom; ++r) band |= RowBit(r);
        WriteChangedCells(moved_, s, changed | band);
        live_ = writing;
        bool keepMoved = moved_.size() < LeastGlyphBytes(s, changed);
        if (!keepMoved) {
            written_.clear();
            WriteChangedCells(written_, s, changed);
            keepMoved = moved_.size() < written_.size();
        }
        if (keepMoved) {
            out += moved_;
            live_ = moving;
        } else {
            out += written_;
        }
    } else {
        WriteChangedCells(out, s, changed);
    }
    valid_ = true;
    for (int r = 1; r <= Rows; ++r) {
        rowStamps_[r - 1] = s.RowStamp(r);
        // Every row now shows the screen's: the hashes worked out hold.
        if (nowHashed_ & RowBit(r)) Known().RowHashes[r - 1] = nowHashes_[r - 1], Known().Hashed |= RowBit(r);
    }
    PlaceCursor(out, s);
}

}  // namespace tui
