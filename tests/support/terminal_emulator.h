// A small terminal that understands what AnsiOutput writes, for replaying
// its bytes and comparing the result cell by cell: cursor positioning,
// relative moves (CUU CUD CUF CUB, CHA, VPA, carriage return, line feed,
// backspace), SGR colours, erasing (ED, EL, ECH), scroll regions (DECSTBM)
// with inserted and deleted lines (IL, DL) and scrolling (SU, SD), the
// cursor's visibility and shape (xterm's and the Linux console's), the
// line-drawing set (ESC ) 0 with SO / SI, every character it changes
// taken as one of its glyphs), UTF-8 or one-byte text, no autowrap.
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

#include "tests/support/cp437_glyphs.h"
#include "tui/cp437.h"
#include "tui/screen.h"

struct FakeTerminal {
    struct Shown {
        char32_t Glyph = U' ';  // the code point, or LineDrawing + the byte
        uint8_t Attr = 0x07;
    };
    static constexpr char32_t LineDrawing = 0x110000;

    std::vector<Shown> Cells = std::vector<Shown>(tui::Rows * tui::Cols);
    std::vector<bool> Erased = std::vector<bool>(tui::Rows * tui::Cols, false);  // foreground not known
    int Row = 1, Col = 1;
    int Fore = 7, Back = 0;
    bool Bright = false, Blink = false, Bold = false;
    bool CursorShown = true;
    int Shape = 0;                    // DECSCUSR's number
    int ConsoleSize = 0;              // the Linux console's cursor size (CSI ? n c)
    int Top = 1, Bottom = tui::Rows;  // the scroll region
    bool G1LineDrawing = false, ShiftedOut = false;
    bool KnowsOffCodes = true;  // false: an old terminal without SGR 22 and 25
    bool Wide = false;
    bool Bce = true;
    bool Utf8 = true;                                       // false: one byte a cell, in Latin-1 or ASCII
    tui::OutputCharset Charset = tui::OutputCharset::Utf8;  // what the screen is compared in
    bool LineDrawingSet = true;
    tui::CursorShapeControl Shapes = tui::CursorShapeControl::Xterm;  // how the shape is told
    std::string Problems;

    uint8_t Attr() const {
        static const int pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI -> PC
        int f = pc[Fore] + ((Bright || Bold) ? 8 : 0);
        return static_cast<uint8_t>((Blink ? 0x80 : 0) | (pc[Back] << 4) | f);
    }

    // The glyph a screen cell should show on this terminal.
    char32_t Expected(uint8_t ch) const {
        if (ch == 0) ch = ' ';
        if (Charset == tui::OutputCharset::Utf8) return tui::Cp437ToUnicode(ch);
        tui::NarrowGlyph g = tui::Cp437ToNarrow(ch, Charset, LineDrawingSet);
        unsigned char b = static_cast<unsigned char>(g.Byte);
        return g.LineDrawing ? LineDrawing + b : b;
    }

    // The characters the DEC line-drawing set shows otherwise than ASCII
    // does: 0x5F-0x7E in xterm and tmux, and + , - . 0 (arrows and a block)
    // in tmux and the Linux console too.
    static bool ChangedByLineDrawing(char32_t cp) {
        return (cp >= 0x5F && cp <= 0x7E) || cp == '+' || cp == ',' || cp == '-' || cp == '.' || cp == '0';
    }

    Shown& At(int r, int c) { return Cells[(r - 1) * tui::Cols + c - 1]; }

    void EraseCell(int r, int c) {
        At(r, c) = Shown{U' ', Bce ? static_cast<uint8_t>(Attr() & 0xF0) : uint8_t{0x07}};
        Erased[(r - 1) * tui::Cols + c - 1] = true;
    }

    void Sgr(const std::vector<int>& ps) {
        for (int p : ps) {
            if (!KnowsOffCodes && (p == 22 || p == 25)) Problems += "SGR " + std::to_string(p) + " on an old terminal;";
            if (p == 0) {
                Fore = 7, Back = 0, Bright = Blink = Bold = false;
            } else if (p == 1)
                Bold = true;
            else if (p == 22)
                Bold = false;
            else if (p == 5)
                Blink = true;
            else if (p == 25)
                Blink = false;
            else if (p >= 30 && p <= 37) {
                Fore = p - 30;
                Bright = false;
            } else if (p >= 90 && p <= 97) {
                Fore = p - 90;
                Bright = true;
            } else if (p >= 40 && p <= 47)
                Back = p - 40;
            else
                Problems += "SGR " + std::to_string(p) + ";";
        }
    }

    void Put(char32_t cp) {
        if (Row < 1 || Row > tui::Rows || Col < 1 || Col > tui::Cols) {
            Problems += "write off screen;";
            return;
        }
        if (ShiftedOut && ChangedByLineDrawing(cp)) {
            if (!G1LineDrawing) Problems += "shifted out with no line-drawing set;";
            cp += LineDrawing;
        }
        At(Row, Col) = Shown{cp, Attr()};
        Erased[(Row - 1) * tui::Cols + Col - 1] = false;
        if (Col < tui::Cols || Wide) ++Col;
    }

    void Control(unsigned char b) {
        if (b == '\r') {
            Col = 1;
        } else if (b == '\b') {
            if (Col > 1) --Col;
        } else if (b == '\n') {
            // Raw output: down one, the column kept; from the bottom of the
            // region the lines would scroll.
            if (Row == Bottom || Row >= tui::Rows)
                Problems += "line feed at the bottom;";
            else
                ++Row;
        } else if (b == 0x0E) {
            ShiftedOut = true;
        } else if (b == 0x0F) {
            ShiftedOut = false;
        } else {
            Problems += "control byte " + std::to_string(b) + ";";
        }
    }

    void Run(const std::string& bytes) {
        size_t i = 0;
        while (i < bytes.size()) {
            unsigned char b = bytes[i];
            if (b == 0x1b) {
                if (i + 2 < bytes.size() + 0 && (bytes[i + 1] == ')' || bytes[i + 1] == '(')) {
                    if (bytes[i + 1] == ')')
                        G1LineDrawing = bytes[i + 2] == '0';
                    else if (bytes[i + 2] != 'B')
                        Problems += "G0 changed;";
                    i += 3;
                    continue;
                }
                if (i + 1 >= bytes.size() || bytes[i + 1] != '[') {
                    Problems += "bare ESC;";
                    return;
                }
                i += 2;
                std::string params;
                while (i < bytes.size() && ((bytes[i] >= 0x30 && bytes[i] <= 0x3F) || bytes[i] == ' '))
                    params += bytes[i++];
                if (i >= bytes.size()) {
                    Problems += "cut sequence;";
                    return;
                }
                Csi(params, bytes[i++]);
                continue;
            }
            char32_t cp = b;
            if (Utf8) {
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

    void ScrambleCursor() { Row = tui::Rows / 2, Col = tui::Cols / 2 + 3; }

    // Lines from `from` to the region's bottom move down by n (n < 0: up).
    void ShiftLines(int from, int n) {
        if (n > 0) {
            for (int r = Bottom; r >= from; --r)
                for (int c = 1; c <= tui::Cols; ++c) {
                    if (r - n >= from) {
                        At(r, c) = At(r - n, c);
                        Erased[(r - 1) * tui::Cols + c - 1] = Erased[(r - n - 1) * tui::Cols + c - 1];
                    } else {
                        EraseCell(r, c);
                    }
                }
        } else {
            n = -n;
            for (int r = from; r <= Bottom; ++r)
                for (int c = 1; c <= tui::Cols; ++c) {
                    if (r + n <= Bottom) {
                        At(r, c) = At(r + n, c);
                        Erased[(r - 1) * tui::Cols + c - 1] = Erased[(r + n - 1) * tui::Cols + c - 1];
                    } else {
                        EraseCell(r, c);
                    }
                }
        }
    }

    void Csi(const std::string& params, char final) {
        if (params == "?25" && (final == 'h' || final == 'l')) {
            CursorShown = final == 'h';
            return;
        }
        if (final == 'q') {
            Shape = params[0] - '0';
            return;
        }
        if (final == 'c' && !params.empty() && params[0] == '?') {
            ConsoleSize = std::stoi(params.substr(1));
            return;
        }
        std::vector<int> ps(1, 0);
        for (char c : params) {
            if (c == ';')
                ps.push_back(0);
            else if (c >= '0' && c <= '9')
                ps.back() = ps.back() * 10 + (c - '0');
            else
                Problems += "odd parameter;";
        }
        int n = ps[0] ? ps[0] : 1;
        switch (final) {
        case 'H':
            Row = ps[0] ? ps[0] : 1;
            Col = ps.size() > 1 && ps[1] ? ps[1] : 1;
            break;
        case 'C': Col = std::min(Wide ? tui::Cols + 10 : tui::Cols, Col + n); break;
        case 'D': Col = std::max(1, Col - n); break;
        case 'A': Row = std::max(1, Row - n); break;
        case 'B': Row = std::min(tui::Rows, Row + n); break;
        case 'G': Col = n; break;
        case 'd': Row = n; break;
        case 'X':
            for (int c = Col; c < Col + n && c <= tui::Cols; ++c) EraseCell(Row, c);
            break;
        case 'K':
            if (ps[0] != 0) Problems += "EL other than to the end;";
            for (int c = Col; c <= tui::Cols; ++c) EraseCell(Row, c);
            break;
        case 'm': Sgr(ps); break;
        case 'J':
            if (ps[0] != 2) Problems += "partial clear;";
            for (int r = 1; r <= tui::Rows; ++r)
                for (int c = 1; c <= tui::Cols; ++c) EraseCell(r, c);
            break;
        case 'r':
            Top = ps[0] ? ps[0] : 1;
            Bottom = ps.size() > 1 && ps[1] ? ps[1] : tui::Rows;
            if (Top >= Bottom || Bottom > tui::Rows) Problems += "bad scroll region;";
            ScrambleCursor();
            break;
        case 'L':
        case 'M':
            if (Row < Top || Row > Bottom) {
                Problems += "IL/DL outside the region;";
                break;
            }
            ShiftLines(Row, final == 'L' ? n : -n);
            ScrambleCursor();
            break;
        case 'S': ShiftLines(Top, -n); break;
        case 'T': ShiftLines(Top, n); break;
        default: Problems += std::string("CSI ") + final + ";";
        }
    }

    std::string Differences(const tui::Screen& s) const {
        std::string d = Problems;
        for (int r = 1; r <= tui::Rows; ++r)
            for (int c = 1; c <= tui::Cols; ++c) {
                tui::Cell want = s.At(r, c);
                Shown got = Cells[(r - 1) * tui::Cols + c - 1];
                bool underCursor = s.CursorVisible() && r == s.CursorRow() && c == s.CursorCol();
                bool blank = want.Ch == ' ' || want.Ch == 0;
                if (blank && got.Glyph == U' ' && !underCursor && (got.Attr & 0xF0) == (want.Attr & 0xF0))
                    got.Attr = want.Attr;  // a blank's foreground does not show
                if (underCursor && Erased[(r - 1) * tui::Cols + c - 1]) d += "cursor on an erased cell;";
                if (got.Glyph != Expected(want.Ch) || got.Attr != want.Attr) {
                    d += "cell " + std::to_string(r) + "," + std::to_string(c) + ";";
                    if (d.size() > 300) return d;
                }
            }
        if (s.CursorVisible() != CursorShown) d += "cursor visibility;";
        if (s.CursorVisible() && (Row != s.CursorRow() || Col != s.CursorCol())) d += "cursor place;";
        if (s.CursorVisible()) {
            bool block = s.Shape() == tui::CursorShape::Block;
            if (Shapes == tui::CursorShapeControl::Xterm && Shape != (block ? 2 : 4)) d += "cursor shape;";
            if (Shapes == tui::CursorShapeControl::LinuxConsole && ConsoleSize != (block ? 6 : 2)) d += "cursor size;";
            if (Shapes != tui::CursorShapeControl::Xterm && Shape) d += "xterm cursor shape sent;";
        }
        if (Top != 1 || Bottom != tui::Rows) d += "scroll region left set;";
        if (ShiftedOut) d += "line-drawing set left shifted in;";
        return d.substr(0, 300);
    }
};
