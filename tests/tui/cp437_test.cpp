/*
 * Checks the tables between the bytes of code page 437 and what a terminal can show: Unicode code
 * points, their UTF-8 bytes, and one-byte glyphs for terminals without UTF-8. Fixed tables pin
 * chosen glyphs; loops over the bytes then check what must hold across the page: no control codes,
 * no shared glyphs, and a way back to the same byte for typed text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "tests/support/cp437_glyphs.h"
#include "tui/capabilities.h"
#include "tui/cp437.h"

namespace {

// ---- CP437 glyphs --------------------------------------------------------

TEST(Cp437, GlyphsTheScreensUse) {
    // clang-format off
    const struct {
        uint8_t Byte;
        char32_t Cp;
    } cases[] = {
        {0x00, U' '},    {0x01, U'\u263A'}, {0x02, U'\u263B'}, {0x03, U'\u2665'}, {0x0F, U'\u263C'},
        {0x18, U'\u2191'}, {0x19, U'\u2193'}, {0x1A, U'\u2192'}, {0x1B, U'\u2190'}, {0x1F, U'\u25BC'},
        {'A', U'A'},     {'~', U'~'},       {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0xAF, U'\u00BB'},
        {0xB3, U'\u2502'}, {0xBA, U'\u2551'}, {0xBB, U'\u2557'}, {0xC4, U'\u2500'}, {0xC9, U'\u2554'},
        {0xCC, U'\u2560'}, {0xCD, U'\u2550'}, {0xB9, U'\u2563'}, {0xDA, U'\u250C'}, {0xD9, U'\u2518'},
        {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xE6, U'\u00B5'}, {0xEA, U'\u03A9'}, {0xF8, U'\u00B0'},
        {0xFD, U'\u00B2'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(tui::Cp437ToUnicode(c.Byte), c.Cp) << int(c.Byte);

    // The UTF-8 length follows the code point: U+00B0 takes two bytes, U+2554 takes three.
    std::string degree;
    tui::AppendCp437AsUtf8(degree, 0xF8);
    EXPECT_EQ(degree, "\xc2\xb0");
    std::string frame;
    tui::AppendCp437AsUtf8(frame, 0xC9);
    EXPECT_EQ(frame, "\xe2\x95\x94");
}

TEST(Cp437, EveryByteAboveTheControlsHasItsOwnGlyphAndMapsBack) {
    std::map<char32_t, int> seen;
    // Byte 0 is left out because it maps to a blank, as 0x20 does, and the two would count as a
    // shared glyph.
    for (int b = 1; b < 256; ++b) {
        char32_t cp = tui::Cp437ToUnicode(static_cast<uint8_t>(b));
        EXPECT_GE(cp, 0x20u) << b;  // never a control character on the terminal
        // A refused emplace keeps the earlier byte in the map, so the message can name both.
        EXPECT_TRUE(seen.emplace(cp, b).second) << "bytes " << seen[cp] << " and " << b << " share a glyph";
        if (b >= 0x20 && b != 0x7F) {
            EXPECT_EQ(tui::UnicodeToCp437(cp), b) << b;
        }
    }
    EXPECT_EQ(tui::UnicodeToCp437(U'\u263A'), -1);  // control-range glyphs are not typed keys
    EXPECT_EQ(tui::UnicodeToCp437(U'\u20AC'), -1);
}

// ---- one byte a cell ----------------------------------------------------

TEST(Cp437, OneByteGlyphsForTerminalsWithoutUtf8) {
    using tui::OutputCharset;
    // clang-format off
    const struct {
        uint8_t Byte;
        // The half sign 0xAB is 0xBD in Latin1, but Latin9 has another character there, so '2' is
        // expected.
        OutputCharset Set;
        // Allows the terminal's line-drawing set, where a letter stands for the glyph: 0xCD gives
        // 'q' with it and '=' without. A glyph the charset has itself goes first: 0xF8 stays 0xB0
        // in Latin1 with line drawing allowed, but becomes 'f' in Ascii.
        bool LineDrawing;
        char Want;
        bool WantLineDrawing;
    } cases[] = {
        {0xF8, OutputCharset::Latin1, true, '\xB0', false}, {0xF8, OutputCharset::Latin9, false, '\xB0', false},
        {0xF8, OutputCharset::Ascii, true, 'f', true},      {0xF8, OutputCharset::Ascii, false, 'o', false},
        {0xCD, OutputCharset::Latin1, true, 'q', true},     {0xCD, OutputCharset::Ascii, false, '=', false},
        {0xC4, OutputCharset::Ascii, false, '-', false},    {0xBA, OutputCharset::Ascii, false, '|', false},
        {0xC9, OutputCharset::Ascii, true, 'l', true},      {0xC9, OutputCharset::Ascii, false, '+', false},
        {0xB9, OutputCharset::Latin1, true, 'u', true},     {0xD9, OutputCharset::Ascii, true, 'j', true},
        {0x18, OutputCharset::Latin1, true, '^', false},    {0x19, OutputCharset::Ascii, false, 'v', false},
        {0x82, OutputCharset::Latin1, true, '\xE9', false}, {0x82, OutputCharset::Ascii, true, 'e', false},
        {0xAB, OutputCharset::Latin1, false, '\xBD', false}, {0xAB, OutputCharset::Latin9, false, '2', false},
        {'A', OutputCharset::Ascii, true, 'A', false},
    };
    // clang-format on
    for (const auto& c : cases) {
        tui::NarrowGlyph g = tui::Cp437ToNarrow(c.Byte, c.Set, c.LineDrawing);
        EXPECT_EQ(g.Byte, c.Want) << int(c.Byte) << " in set " << int(c.Set);
        EXPECT_EQ(g.LineDrawing, c.WantLineDrawing) << int(c.Byte);
    }
    // Never a control byte, in any set: each glyph is one printable cell.
    for (OutputCharset set : {OutputCharset::Latin1, OutputCharset::Latin9, OutputCharset::Ascii})
        for (bool ld : {false, true})
            for (int b = 0; b < 256; ++b) {
                unsigned char got =
                    static_cast<unsigned char>(tui::Cp437ToNarrow(static_cast<uint8_t>(b), set, ld).Byte);
                // 0x80 to 0x9F are control codes in the Latin sets, so their upper half starts at
                // 0xA0; Ascii allows nothing above 0x7E.
                bool printable = (got >= 0x20 && got < 0x7F) || (set != OutputCharset::Ascii && got >= 0xA0);
                EXPECT_TRUE(printable) << b << " -> " << int(got);
            }
}

}  // namespace
