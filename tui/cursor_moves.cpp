// Cursor moves: the cheapest way from where the cursor is to a cell, by
// absolute or relative moves, carriage returns and line feeds, backspaces,
// or by writing the cells on the way over again.
#include "tui/ansi_output.h"
#include "tui/cell_looks.h"
#include "tui/control_sequences.h"

namespace tui {

// Bytes that write the cells [from, to) of a row again as they are shown,
// or -1 when one of them is in another colour than the one in force or
// needs the other character set (the hop would need changes of its own).
int AnsiOutput::RewriteCost(int row, int from, int to) const {
    if (Known().Attr < 0) return -1;
    const Cell* cells = &Known().Cells[(row - 1) * Cols];
    const int16_t* written = &Known().WrittenAttr[(row - 1) * Cols];
    int cost = 0;
    for (int c = from; c < to; ++c) {
        const Cell& cell = cells[c - 1];
        if (written[c - 1] == UnknownContent) return -1;
        if (!LooksTheSame(cell.Ch, cell.Attr, static_cast<uint8_t>(Known().Attr))) return -1;
        uint8_t set = glyphSet_[cell.Ch];
        if (set && set != Known().Charset + 1) return -1;
        cost += glyphLen_[cell.Ch];
    }
    return cost;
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
                for (int c = from; c < to; ++c) WriteGlyph(*out, row, c, Known().Cells[(row - 1) * Cols + c - 1].Ch);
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
    if (row == Known().Row && col == Known().Col) return;
    const int fromRow = Known().Row, fromCol = Known().Col;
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
    Known().Row = row;
    Known().Col = col;
}

}  // namespace tui
