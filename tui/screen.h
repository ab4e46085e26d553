// The 80 x 25 text screen: cells of a CP437 character and a text attribute,
// a cursor, and the current text colours. Everything above tui/ draws here;
// a backend shows the cells on a real terminal or keeps them for tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tui {

constexpr int Rows = 25;
constexpr int Cols = 80;

// Attribute byte as on the PC: bits 0-3 foreground, 4-6 background, 7 blink.
struct Cell {
    uint8_t Ch = ' ';
    uint8_t Attr = 0x07;
    bool operator==(const Cell& o) const { return Ch == o.Ch && Attr == o.Attr; }
    bool operator!=(const Cell& o) const { return !(*this == o); }
};

enum class CursorShape { Underline, Block };

// Builds an attribute from a foreground (0-15, +16 for blink) and a
// background (0-7). Out-of-range numbers are folded into the palette.
uint8_t MakeAttr(int fore, int back);

// A saved rectangle of cells (1-based, inclusive bounds).
struct Block {
    int Top = 1, Left = 1, Bottom = 0, Right = 0;
    std::vector<Cell> Cells;
};

class Screen {
public:
    Screen();

    const Cell& At(int row, int col) const;  // 1-based
    void Put(int row, int col, uint8_t ch, uint8_t attr);
    void PaintAttr(int row, int col, uint8_t attr);

    // Text colours used by Print and Clear.
    void SetColour(int fore, int back);
    uint8_t Attr() const { return attr_; }
    void SetAttr(uint8_t a) { attr_ = a; }

    void Locate(int row, int col);
    int CursorRow() const { return row_; }
    int CursorCol() const { return col_; }
    void ShowCursor(bool on) { visible_ = on; }
    bool CursorVisible() const { return visible_; }
    void SetCursorShape(CursorShape s) { shape_ = s; }
    CursorShape Shape() const { return shape_; }

    // Prints CP437 bytes at the cursor, moving it right. Text that runs
    // past column 80 continues on the next row; nothing is written below
    // row 25.
    void Print(const std::string& text);
    // The same in the attribute given; the text colours stay as they are.
    void Print(const std::string& text, uint8_t attr);
    void Clear();

    Block Save(int top, int left, int bottom, int right) const;
    void Restore(const Block& b);
    void Restore(const Block& b, int top, int left);
    void ScrollUp(int top, int left, int bottom, int right, uint8_t fillAttr);

    // CP437 text of one row, 80 bytes.
    std::string RowText(int row) const;

    // A number that changes whenever the row's cells may have changed, and
    // is never given to two different contents: a row showing the stamp it
    // had holds the same cells (also in a copy of the screen).
    uint64_t RowStamp(int row) const { return stamps_[row - 1]; }

private:
    void Touch(int row);

    std::vector<Cell> cells_;
    uint64_t stamps_[Rows] = {};
    uint8_t attr_ = 0x07;
    int row_ = 1, col_ = 1;
    bool visible_ = false;
    CursorShape shape_ = CursorShape::Underline;
};

// The one screen of the program.
Screen& Scr();

// Short forms used by the screens.
inline void Locate(int row, int col) { Scr().Locate(row, col); }
inline void Colour(int fore, int back) { Scr().SetColour(fore, back); }
inline void Print(const std::string& t) { Scr().Print(t); }
inline void PrintAt(int row, int col, const std::string& t) {
    Scr().Locate(row, col);
    Scr().Print(t);
}
// Prints in colours of its own, leaving the text colours as they are.
inline void PrintAt(int row, int col, const std::string& t, uint8_t attr) {
    Scr().Locate(row, col);
    Scr().Print(t, attr);
}
inline void ShowCursor(bool on) { Scr().ShowCursor(on); }

}  // namespace tui
