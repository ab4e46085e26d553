// Helpers for the tests of the reference screens: building the lines a
// screen should hold and checking what its viewer shows of them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tui/cp437.h"
#include "tui/headless.h"

// Expected texts are written with the box characters as they look; this
// turns UTF-8 into the CP437 bytes the lines hold.
inline std::string Cp437(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char b = utf8[i];
        char32_t cp = b;
        int extra = 0;
        if (b >= 0xF0)
            cp = b & 0x07, extra = 3;
        else if (b >= 0xE0)
            cp = b & 0x0F, extra = 2;
        else if (b >= 0xC0)
            cp = b & 0x1F, extra = 1;
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += 1 + extra;
        const int byte = tui::UnicodeToCp437(cp);
        EXPECT_GE(byte, 0) << "no CP437 glyph for U+" << std::hex << static_cast<unsigned>(cp);
        out += static_cast<char>(byte);
    }
    return out;
}

// The text of a line from a column to the end of its value: the value's
// position in the line, checked without caring what follows.
inline std::string At(const std::vector<std::string>& lines, int line, int col, size_t length) {
    const std::string& l = lines.at(line - 1);
    if (static_cast<size_t>(col - 1) >= l.size()) return std::string();
    return l.substr(col - 1, length);
}

// A line made of texts set from their first columns, blanks between.
struct Piece {
    int Col;
    std::string Text;
};
inline Piece EndingIn(int endCol, const std::string& text) {
    return {endCol - static_cast<int>(text.size()) + 1, text};
}
inline std::string Laid(const std::vector<Piece>& pieces) {
    std::string line;
    for (const Piece& p : pieces) {
        const size_t at = static_cast<size_t>(p.Col - 1);
        if (line.size() < at + p.Text.size()) line.resize(at + p.Text.size(), ' ');
        line.replace(at, p.Text.size(), p.Text);
    }
    return line;
}
inline std::string TrimmedRight(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// A viewer's rows from `top`, `rows` of them, show the lines from `first`
// on, each cut or blank-padded to `width` columns from `left`.
inline void ExpectViewerRows(const tui::Headless& h, const std::vector<std::string>& lines, int first, int top,
                             int left, int rows, int width, const std::string& what = "") {
    for (int i = 0; i < rows; ++i) {
        std::string want = lines[first + i - 1].substr(0, width);
        want.resize(width, ' ');
        EXPECT_EQ(h.Text(top + i, left, width), want) << what << (what.empty() ? "" : " ") << "row " << top + i << "\n"
                                                      << h.Dump();
    }
}

// The double frame round the whole screen with its dividers on rows 3 and 23.
inline void ExpectFrame(const tui::Headless& h) {
    const std::string rule(78, '\xCD');
    EXPECT_EQ(h.Row(1), "\xC9" + rule + "\xBB");
    EXPECT_EQ(h.Row(3), "\xCC" + rule + "\xB9");
    EXPECT_EQ(h.Row(23), "\xCC" + rule + "\xB9");
    EXPECT_EQ(h.Row(25), "\xC8" + rule + "\xBC");
    for (int row : {2, 4, 12, 22, 24}) {
        EXPECT_EQ(h.Text(row, 1, 1), "\xBA") << "row " << row;
        EXPECT_EQ(h.Text(row, 80, 1), "\xBA") << "row " << row;
    }
}
