// The frame diff: the cells that look different from what the terminal
// shows, written with the cheapest moves and colour changes, long runs of
// blanks erased, the box being typed into kept in its own colours.
#include <algorithm>
#include <cstring>

#include "tui/ansi_output.h"
#include "tui/cell_looks.h"
#include "tui/colour_codes.h"
#include "tui/control_sequences.h"

namespace tui {

namespace {

// The widest box typed into; longer runs of blanks after the cursor are
// no box.
constexpr int LongestTypingRun = 24;

}  // namespace

// End of the run of blanks from col that look alike (same background and
// blinking) and can be erased together: it takes in blanks that are right
// already between blanks that changed, and stops after the last change.
int AnsiOutput::ErasableRunEnd(const Cell* now, int row, int col) const {
    const Cell* shown = &Known().Cells[(row - 1) * Cols];
    const int16_t* written = &Known().WrittenAttr[(row - 1) * Cols];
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
    return Known().Attr < 0 ? attr : static_cast<uint8_t>((attr & 0xF0) | (Known().Attr & 0x0F));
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

// Whether the blanks from col on look like a box to type in: a short run
// of blanks in one colour with another background on either side (or the
// row's end). Such a box is written in its own colours when that costs no
// more than writing it again once the cursor comes to it (its blanks and
// a move back); its end is given in `until`.
bool AnsiOutput::IsBoxToTypeIn(const Cell* now, int col, int& until) const {
    const Cell& first = now[col - 1];
    if (col > 1 && (now[col - 2].Attr & 0xF0) == (first.Attr & 0xF0)) return false;
    int end = col + 1;
    while (end <= Cols && IsBlank(now[end - 1].Ch) && now[end - 1].Attr == first.Attr) ++end;
    const int n = end - col;
    if (n < 2 || n > LongestTypingRun) return false;
    if (end <= Cols && (now[end - 1].Attr & 0xF0) == (first.Attr & 0xF0)) return false;
    // Its own foreground costs its digits here and again where the
    // colours in force come back after it.
    std::string own, kept;
    AppendColourChange(own, Known().Attr, first.Attr, sixteen_);
    AppendColourChange(kept, Known().Attr, BlankAttrKeepingForeground(first.Attr), sixteen_);
    const int extra = 2 * (static_cast<int>(own.size()) - static_cast<int>(kept.size()));
    if (extra > n + std::min(n, CsiCost(n))) return false;
    until = end;
    return true;
}

void AnsiOutput::WriteChangedCells(std::string& out, const Screen& s, RowSet changed) {
    const int exactRow = typingUntil_ - typingFrom_ > 1 ? typingRow_ : 0;
    const int exactFrom = typingFrom_, exactUntil = typingUntil_;
    for (int r = 1; r <= Rows; ++r) {
        const Cell* now = &s.At(r, 1);
        Cell* shown = &Known().Cells[(r - 1) * Cols];
        int16_t* written = &Known().WrittenAttr[(r - 1) * Cols];
        if (!(changed & RowBit(r))) continue;
        if (!Known().RowUnknown[r - 1] && std::memcmp(now, shown, sizeof(Cell) * Cols) == 0) continue;
        Known().RowUnknown[r - 1] = false;  // every cell of unknown content is written below
        Known().Hashed &= ~RowBit(r);
        int tooShortUntil = 0;
        int boxFrom = 0, boxUntil = 0;  // the box to type in being written, [boxFrom, boxUntil)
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
            if (IsBlank(cell.Ch) && !exact && c >= boxUntil && IsBoxToTypeIn(now, c, boxUntil)) boxFrom = c;
            const bool inBox = c >= boxFrom && c < boxUntil;
            // A blank takes the colours in force when they have its background,
            // except in a box, which is written in its own colours so that the
            // cursor coming to it later needs them written no more.
            if (!IsBlank(cell.Ch) || exact || inBox) {
                SetAttr(out, cell.Attr);
            } else if (Known().Attr < 0 || !LooksTheSame(' ', cell.Attr, static_cast<uint8_t>(Known().Attr))) {
                SetAttr(out, BlankAttrKeepingForeground(cell.Attr));
            }
            if (eraseInColour_ && eraseCharacters_ && IsBlank(cell.Ch) && c >= tooShortUntil && !exact && !inBox) {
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

}  // namespace tui
