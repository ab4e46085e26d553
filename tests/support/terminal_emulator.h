// A small terminal that understands what AnsiOutput writes, for replaying
// its bytes and comparing the result cell by cell: cursor positioning,
// relative moves (CUU CUD CUF CUB, CHA, VPA, carriage return, line feed,
// backspace), SGR colours, erasing (ED, EL, ECH), scroll regions (DECSTBM)
// with inserted and deleted lines (IL, DL) and scrolling (SU, SD), the
// cursor's visibility and shape (xterm's and the Linux console's), the
// line-drawing set (ESC ) 0 with SO / SI), UTF-8 or one-byte text, no
// autowrap.
//
// Erasing fills with the background in force (`bce`, as xterm and tmux do)
// or with the default colours (as GNU screen does). A blank may be in any
// foreground (it looks the same), except under a visible cursor, which some
// terminals draw in the cell's foreground; a cell erased has no known
// foreground. `wide` makes it a terminal wider than the screen, where a
// write at column 80 leaves the cursor at 81. After a scroll region is set
// or lines are inserted or deleted, the cursor is put somewhere odd, so
// that output relying on where those leave it shows.
#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tui/cp437.h"
#include "tui/screen.h"

struct FakeTerminal {
    struct Shown {
        char32_t glyph = U' ';  // the code point, or LineDrawing + the byte
        uint8_t attr = 0x07;
    };
    static constexpr char32_t LineDrawing = 0x110000;

    std::vector<Shown> cells = std::vector<Shown>(tui::Rows * tui::Cols);
    std::vector<bool> erased = std::vector<bool>(tui::Rows * tui::Cols, false);  // foreground not known
    int row = 1, col = 1;
    int fore = 7, back = 0;
    bool bright = false, blink = false, bold = false;
    bool cursorShown = true;
    int shape = 0;                    // DECSCUSR's number
    int consoleSize = 0;              // the Linux console's cursor size (CSI ? n c)
    int top = 1, bottom = tui::Rows;  // the scroll region
    bool g1LineDrawing = false, shiftedOut = false;
    bool knowsOffCodes = true;  // false: an old terminal without SGR 22 and 25
    bool wide = false;
    bool bce = true;
    bool utf8 = true;                                       // false: one byte a cell, in Latin-1 or ASCII
    tui::OutputCharset charset = tui::OutputCharset::Utf8;  // what the screen is compared in
    bool lineDrawingSet = true;
    tui::CursorShapeControl shapes = tui::CursorShapeControl::Xterm;  // how the shape is told
    std::string problems;

    uint8_t Attr() const {
        static const int pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI -> PC
        int f = pc[fore] + ((bright || bold) ? 8 : 0);
        return static_cast<uint8_t>((blink ? 0x80 : 0) | (pc[back] << 4) | f);
    }

    // The glyph a screen cell should show on this terminal.
    char32_t Expected(uint8_t ch) const {
        if (ch == 0) ch = ' ';
        if (charset == tui::OutputCharset::Utf8) return tui::Cp437ToUnicode(ch);
        tui::NarrowGlyph g = tui::Cp437ToNarrow(ch, charset, lineDrawingSet);
        unsigned char b = static_cast<unsigned char>(g.Byte);
        return g.LineDrawing ? LineDrawing + b : b;
    }

    Shown& At(int r, int c) { return cells[(r - 1) * tui::Cols + c - 1]; }

    void EraseCell(int r, int c) {
        At(r, c) = Shown{U' ', bce ? static_cast<uint8_t>(Attr() & 0xF0) : uint8_t{0x07}};
        erased[(r - 1) * tui::Cols + c - 1] = true;
    }

    void Sgr(const std::vector<int>& ps) {
        for (int p : ps) {
            if (!knowsOffCodes && (p == 22 || p == 25)) problems += "SGR " + std::to_string(p) + " on an old terminal;";
            if (p == 0) {
                fore = 7, back = 0, bright = blink = bold = false;
            } else if (p == 1)
                bold = true;
            else if (p == 22)
                bold = false;
            else if (p == 5)
                blink = true;
            else if (p == 25)
                blink = false;
            else if (p >= 30 && p <= 37) {
                fore = p - 30;
                bright = false;
            } else if (p >= 90 && p <= 97) {
                fore = p - 90;
                bright = true;
            } else if (p >= 40 && p <= 47)
                back = p - 40;
            else
                problems += "SGR " + std::to_string(p) + ";";
        }
    }

    void Put(char32_t cp) {
        if (row < 1 || row > tui::Rows || col < 1 || col > tui::Cols) {
            problems += "write off screen;";
            return;
        }
        if (shiftedOut && cp >= 0x5F && cp <= 0x7E) {
            if (!g1LineDrawing) problems += "shifted out with no line-drawing set;";
            cp += LineDrawing;
        }
        At(row, col) = Shown{cp, Attr()};
        erased[(row - 1) * tui::Cols + col - 1] = false;
        if (col < tui::Cols || wide) ++col;
    }

    void Control(unsigned char b) {
        if (b == '\r') {
            col = 1;
        } else if (b == '\b') {
            if (col > 1) --col;
        } else if (b == '\n') {
            // Raw output: down one, the column kept; from the bottom of the
            // region the lines would scroll.
            if (row == bottom || row >= tui::Rows)
                problems += "line feed at the bottom;";
            else
                ++row;
        } else if (b == 0x0E) {
            shiftedOut = true;
        } else if (b == 0x0F) {
            shiftedOut = false;
        } else {
            problems += "control byte " + std::to_string(b) + ";";
        }
    }

    void Run(const std::string& bytes) {
        size_t i = 0;
        while (i < bytes.size()) {
            unsigned char b = bytes[i];
            if (b == 0x1b) {
                if (i + 2 < bytes.size() + 0 && (bytes[i + 1] == ')' || bytes[i + 1] == '(')) {
                    if (bytes[i + 1] == ')')
                        g1LineDrawing = bytes[i + 2] == '0';
                    else if (bytes[i + 2] != 'B')
                        problems += "G0 changed;";
                    i += 3;
                    continue;
                }
                if (i + 1 >= bytes.size() || bytes[i + 1] != '[') {
                    problems += "bare ESC;";
                    return;
                }
                i += 2;
                std::string params;
                while (i < bytes.size() && ((bytes[i] >= 0x30 && bytes[i] <= 0x3F) || bytes[i] == ' '))
                    params += bytes[i++];
                if (i >= bytes.size()) {
                    problems += "cut sequence;";
                    return;
                }
                Csi(params, bytes[i++]);
                continue;
            }
            char32_t cp = b;
            if (utf8) {
                int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
                if (more) cp = b & (0x3F >> more);
                for (int k = 0; k < more && i + 1 < bytes.size(); ++k) cp = (cp << 6) | (bytes[++i] & 0x3F);
            }
            ++i;
            if (cp < 0x20) {
                Control(static_cast<unsigned char>(cp));
                continue;
            }
            Put(cp);
        }
    }

    void ScrambleCursor() { row = tui::Rows / 2, col = tui::Cols / 2 + 3; }

    // Lines from `from` to the region's bottom move down by n (n < 0: up).
    void ShiftLines(int from, int n) {
        if (n > 0) {
            for (int r = bottom; r >= from; --r)
                for (int c = 1; c <= tui::Cols; ++c) {
                    if (r - n >= from) {
                        At(r, c) = At(r - n, c);
                        erased[(r - 1) * tui::Cols + c - 1] = erased[(r - n - 1) * tui::Cols + c - 1];
                    } else {
                        EraseCell(r, c);
                    }
                }
        } else {
            n = -n;
            for (int r = from; r <= bottom; ++r)
                for (int c = 1; c <= tui::Cols; ++c) {
                    if (r + n <= bottom) {
                        At(r, c) = At(r + n, c);
                        erased[(r - 1) * tui::Cols + c - 1] = erased[(r + n - 1) * tui::Cols + c - 1];
                    } else {
                        EraseCell(r, c);
                    }
                }
        }
    }

    void Csi(const std::string& params, char final) {
        if (params == "?25" && (final == 'h' || final == 'l')) {
            cursorShown = final == 'h';
            return;
        }
        if (final == 'q') {
            shape = params[0] - '0';
            return;
        }
        if (final == 'c' && !params.empty() && params[0] == '?') {
            consoleSize = std::stoi(params.substr(1));
            return;
        }
        std::vector<int> ps(1, 0);
        for (char c : params) {
            if (c == ';')
                ps.push_back(0);
            else if (c >= '0' && c <= '9')
                ps.back() = ps.back() * 10 + (c - '0');
            else
                problems += "odd parameter;";
        }
        int n = ps[0] ? ps[0] : 1;
        switch (final) {
        case 'H':
            row = ps[0] ? ps[0] : 1;
            col = ps.size() > 1 && ps[1] ? ps[1] : 1;
            break;
        case 'C': col = std::min(wide ? tui::Cols + 10 : tui::Cols, col + n); break;
        case 'D': col = std::max(1, col - n); break;
        case 'A': row = std::max(1, row - n); break;
        case 'B': row = std::min(tui::Rows, row + n); break;
        case 'G': col = n; break;
        case 'd': row = n; break;
        case 'X':
            for (int c = col; c < col + n && c <= tui::Cols; ++c) EraseCell(row, c);
            break;
        case 'K':
            if (ps[0] != 0) problems += "EL other than to the end;";
            for (int c = col; c <= tui::Cols; ++c) EraseCell(row, c);
            break;
        case 'm': Sgr(ps); break;
        case 'J':
            if (ps[0] != 2) problems += "partial clear;";
            for (int r = 1; r <= tui::Rows; ++r)
                for (int c = 1; c <= tui::Cols; ++c) EraseCell(r, c);
            break;
        case 'r':
            top = ps[0] ? ps[0] : 1;
            bottom = ps.size() > 1 && ps[1] ? ps[1] : tui::Rows;
            if (top >= bottom || bottom > tui::Rows) problems += "bad scroll region;";
            ScrambleCursor();
            break;
        case 'L':
        case 'M':
            if (row < top || row > bottom) {
                problems += "IL/DL outside the region;";
                break;
            }
            ShiftLines(row, final == 'L' ? n : -n);
            ScrambleCursor();
            break;
        case 'S': ShiftLines(top, -n); break;
        case 'T': ShiftLines(top, n); break;
        default: problems += std::string("CSI ") + final + ";";
        }
    }

    std::string Differences(const tui::Screen& s) const {
        std::string d = problems;
        for (int r = 1; r <= tui::Rows; ++r)
            for (int c = 1; c <= tui::Cols; ++c) {
                tui::Cell want = s.At(r, c);
                Shown got = cells[(r - 1) * tui::Cols + c - 1];
                bool underCursor = s.CursorVisible() && r == s.CursorRow() && c == s.CursorCol();
                bool blank = want.Ch == ' ' || want.Ch == 0;
                if (blank && got.glyph == U' ' && !underCursor && (got.attr & 0xF0) == (want.Attr & 0xF0))
                    got.attr = want.Attr;  // a blank's foreground does not show
                if (underCursor && erased[(r - 1) * tui::Cols + c - 1]) d += "cursor on an erased cell;";
                if (got.glyph != Expected(want.Ch) || got.attr != want.Attr) {
                    d += "cell " + std::to_string(r) + "," + std::to_string(c) + ";";
                    if (d.size() > 300) return d;
                }
            }
        if (s.CursorVisible() != cursorShown) d += "cursor visibility;";
        if (s.CursorVisible() && (row != s.CursorRow() || col != s.CursorCol())) d += "cursor place;";
        if (s.CursorVisible()) {
            bool block = s.Shape() == tui::CursorShape::Block;
            if (shapes == tui::CursorShapeControl::Xterm && shape != (block ? 2 : 4)) d += "cursor shape;";
            if (shapes == tui::CursorShapeControl::LinuxConsole && consoleSize != (block ? 6 : 2)) d += "cursor size;";
            if (shapes != tui::CursorShapeControl::Xterm && shape) d += "xterm cursor shape sent;";
        }
        if (top != 1 || bottom != tui::Rows) d += "scroll region left set;";
        if (shiftedOut) d += "line-drawing set left shifted in;";
        return d.substr(0, 300);
    }
};
