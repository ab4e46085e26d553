/*
 * Stores the text screen as one row-major run of cells and gives a row a new stamp when it is
 * written, so that a reader can tell which rows to look at again. Coordinates are 1-based; writes
 * outside the screen are dropped and reads there give a default cell, so callers may draw across
 * an edge. Code that writes cells_ directly has to call Touch itself, as Print, Clear and Restore
 * do.
 */
#include "tui/screen.h"

#include <algorithm>

namespace tui {

uint8_t MakeAttr(int fore, int back) {
    // For example, fore 30 and back 1 give 0x80 for blink, 0x10 and 14, together 0x9E.
    int blink = (fore & 16) ? 0x80 : 0;
    return static_cast<uint8_t>(blink | ((back & 7) << 4) | (fore & 15));
}

Screen::Screen() : cells_(Rows * Cols) {}

static bool OnScreen(int row, int col) { return row >= 1 && row <= Rows && col >= 1 && col <= Cols; }

const Cell& Screen::At(int row, int col) const {
    static const Cell outside;
    if (!OnScreen(row, col)) return outside;
    return cells_[(row - 1) * Cols + (col - 1)];
}

// Stamps come from one count for every screen, so that a stamp names one
// content of one row.
void Screen::Touch(int row) {
    static uint64_t lastStamp = 0;
    // The first stamp given is 1; 0 stays with rows not written since construction, which hold
    // default cells. The row is not checked here.
    stamps_[row - 1] = ++lastStamp;
}

void Screen::Put(int row, int col, uint8_t ch, uint8_t attr) {
    if (!OnScreen(row, col)) return;
    cells_[(row - 1) * Cols + (col - 1)] = Cell{ch, attr};
    Touch(row);
}

void Screen::PaintAttr(int row, int col, uint8_t attr) {
    if (!OnScreen(row, col)) return;
    cells_[(row - 1) * Cols + (col - 1)].Attr = attr;
    Touch(row);
}

void Screen::SetColour(int fore, int back) { attr_ = MakeAttr(fore, back); }

void Screen::Locate(int row, int col) {
    row_ = std::clamp(row, 1, Rows);
    col_ = std::clamp(col, 1, Cols);
}

void Screen::Print(const std::string& text) { Print(text, attr_); }

void Screen::Print(const std::string& text, uint8_t attr) {
    // Text that ends on its row, the common case, goes in at once.
    if (row_ >= 1 && row_ <= Rows && col_ >= 1 && text.size() < static_cast<size_t>(Cols - col_ + 1)) {
        // The test is strict so that the cursor stays on the row: from column 71, 9 characters end
        // with it at 80, while 10 fill the row and need the wrapping below.
        Cell* cell = &cells_[(row_ - 1) * Cols + (col_ - 1)];
        for (unsigned char c : text) *cell++ = Cell{c, attr};
        if (!text.empty()) Touch(row_);
        col_ += static_cast<int>(text.size());
        return;
    }
    for (unsigned char c : text) {
        if (row_ > Rows) break;
        Put(row_, col_, c, attr);
        if (++col_ > Cols) {
            col_ = 1;
            if (row_ < Rows)
                ++row_;
            else {
                // The last cell is filled: the cursor stays on it and the rest of the text is
                // dropped, without scrolling.
                col_ = Cols;
                break;
            }
        }
    }
}

void Screen::Clear() {
    for (auto& c : cells_) c = Cell{' ', attr_};
    for (int r = 1; r <= Rows; ++r) Touch(r);
    row_ = col_ = 1;
}

Block Screen::Save(int top, int left, int bottom, int right) const {
    Block b;
    b.Top = top;
    b.Left = left;
    b.Bottom = bottom;
    b.Right = right;
    // With reversed bounds the sizes would turn into huge unsigned numbers; such a block stays
    // empty.
    if (bottom >= top && right >= left)
        b.Cells.reserve(static_cast<size_t>(bottom - top + 1) * static_cast<size_t>(right - left + 1));
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) b.Cells.push_back(At(r, c));
    return b;
}

void Screen::Restore(const Block& b) { Restore(b, b.Top, b.Left); }

// Row by row, each row stamped once when its cells are in.
void Screen::Restore(const Block& b, int top, int left) {
    size_t i = 0;
    for (int r = 0; r <= b.Bottom - b.Top && i < b.Cells.size(); ++r) {
        const int row = top + r;
        bool changed = false;
        // Cells that fall off the screen still use up their place in the block, so i advances in
        // the loop header, where continue cannot skip it.
        for (int c = 0; c <= b.Right - b.Left && i < b.Cells.size(); ++c, ++i) {
            if (!OnScreen(row, left + c)) continue;
            cells_[(row - 1) * Cols + (left + c - 1)] = b.Cells[i];
            changed = true;
        }
        if (changed) Touch(row);
    }
}

void Screen::ScrollUp(int top, int left, int bottom, int right, uint8_t fillAttr) {
    // Goes downwards so that each row is read before it is overwritten: for rows 3 to 5, 4 goes to
    // 3, then 5 to 4, and 5 is filled.
    for (int r = top; r < bottom; ++r)
        for (int c = left; c <= right; ++c) {
            const Cell& below = At(r + 1, c);
            Put(r, c, below.Ch, below.Attr);
        }
    for (int c = left; c <= right; ++c) Put(bottom, c, ' ', fillAttr);
}

std::string Screen::RowText(int row) const {
    std::string s;
    for (int c = 1; c <= Cols; ++c) s += static_cast<char>(At(row, c).Ch);
    return s;
}

Screen& Scr() {
    // Built on the first call, so it exists even for code that runs before main.
    static Screen screen;
    return screen;
}

}  // namespace tui
