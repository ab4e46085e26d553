// Line moves: lines that moved up or down between frames (a table scrolled)
// found by their hashes, and moved on the terminal by deleting and inserting
// lines, in a scroll region or at both ends of the band.
#include <algorithm>
#include <cstring>

#include "tui/ansi_output.h"
#include "tui/cell_looks.h"
#include "tui/control_sequences.h"

namespace tui {

namespace {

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

// The band of rows whose lines moved, taken whole (the terminal moves whole
// lines): the longest run of rows that each hold a line shown a fixed
// number of rows lower (or higher), counting only the rows this changes.
bool AnsiOutput::FindLineMove(const Screen& s, RowSet changed, LineMove& move) {
    // Most frames change a row or two: nothing moved there. Only the rows
    // the screen changed are compared; the others hold what is shown.
    RowSet differ = 0;
    int differing = 0;
    for (int r = 1; r <= Rows; ++r)
        if ((changed & RowBit(r)) &&
            (Known().RowUnknown[r - 1] ||
             std::memcmp(&s.At(r, 1), &Known().Cells[(r - 1) * Cols], sizeof(Cell) * Cols) != 0))
            differ |= RowBit(r), ++differing;
    if (differing < 2) return false;
    uint64_t now[Rows + 1], was[Rows + 1];
    Shown& shown = Known();
    for (int r = 1; r <= Rows; ++r) {
        if (shown.RowUnknown[r - 1]) {
            was[r] = 0;
        } else {
            if (!(shown.Hashed & RowBit(r))) {
                shown.RowHashes[r - 1] = RowHash(&shown.Cells[(r - 1) * Cols]);
                shown.Hashed |= RowBit(r);
            }
            was[r] = shown.RowHashes[r - 1];
        }
        if (differ & RowBit(r)) {
            now[r] = nowHashes_[r - 1] = RowHash(&s.At(r, 1));
            nowHashed_ |= RowBit(r);
        } else {
            now[r] = was[r];
        }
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
    // Only shifts that bring some changed row a line it showed can gain:
    // the others are not searched.
    bool shiftFound[2 * Rows] = {};
    for (int r = 1; r <= Rows; ++r)
        if (differ & RowBit(r))
            for (int from = 1; from <= Rows; ++from)
                if (from != r && !Known().RowUnknown[from - 1] && was[from] == now[r])
                    shiftFound[from - r + Rows] = true;
    for (int by = -(Rows - 1); by <= Rows - 1; ++by) {
        if (!shiftFound[by + Rows]) continue;
        int runStart = 0, gain = 0;
        for (int r = 1; r <= Rows + 1; ++r) {
            int from = r + by;
            bool same = r <= Rows && from >= 1 && from <= Rows && !Known().RowUnknown[from - 1] && now[r] == was[from];
            if (same) {
                if (!runStart) runStart = r, gain = 0;
                if (differ & RowBit(r)) gain += savingOf(r);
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
    Known().Row = Known().Col = 0;

    for (int r = move.Top; r <= move.Bottom; ++r) Known().Hashed &= ~RowBit(r);
    auto at = [](int r) { return (r - 1) * Cols; };
    if (move.By > 0) {
        for (int r = move.Top; r <= move.Bottom - n; ++r) {
            std::copy_n(&Known().Cells[at(r + n)], Cols, &Known().Cells[at(r)]);
            std::copy_n(&Known().WrittenAttr[at(r + n)], Cols, &Known().WrittenAttr[at(r)]);
            Known().RowUnknown[r - 1] = Known().RowUnknown[r + n - 1];
        }
    } else {
        for (int r = move.Bottom; r >= move.Top + n; --r) {
            std::copy_n(&Known().Cells[at(r - n)], Cols, &Known().Cells[at(r)]);
            std::copy_n(&Known().WrittenAttr[at(r - n)], Cols, &Known().WrittenAttr[at(r)]);
            Known().RowUnknown[r - 1] = Known().RowUnknown[r - n - 1];
        }
    }
    int exposedTop = move.By > 0 ? lowerStart : move.Top;
    for (int r = exposedTop; r < exposedTop + n; ++r) {
        if (!eraseInColour_) {
            MarkUnknown(r);
            continue;
        }
        for (int c = 0; c < Cols; ++c) {
            Known().Cells[at(r) + c] = Cell{' ', exposedAttr};
            Known().WrittenAttr[at(r) + c] = AnyForeground;
        }
    }
}

}  // namespace tui
