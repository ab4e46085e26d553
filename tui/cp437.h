// The IBM PC character set (code page 437) as Unicode: every byte the
// screen holds has a glyph, the control range 1-31 included (the PC showed
// those as smileys, card suits, arrows ...); byte 0 shows as a blank.
#pragma once
#include <cstdint>
#include <string>

#include "tui/capabilities.h"

namespace tui {

// The glyph shown for a CP437 byte, as UTF-8 bytes appended to out.
void AppendCp437AsUtf8(std::string& out, uint8_t byte);
// The CP437 byte that shows a code point, or -1 when the set has none.
// ASCII maps to itself; the PC glyphs of the control range are not
// returned (a typed smiley is not a control key).
int UnicodeToCp437(char32_t cp);
// A glyph as one byte of a one-byte character set: the byte, and whether
// it is a character of the DEC line-drawing set (shifted in with SO).
struct NarrowGlyph {
    char Byte;
    bool LineDrawing;
};
// How a CP437 glyph is shown where the terminal takes one byte per cell:
// the same character where the set has it (Latin-1 has the degree sign,
// the accented letters, the fractions), box lines and a few signs from the
// line-drawing set where the terminal has one, otherwise the nearest ASCII
// character (+ - | = for box lines).
NarrowGlyph Cp437ToNarrow(uint8_t byte, OutputCharset set, bool hasLineDrawing);
// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace tui
