// The prepared lines of the scrolling reference tables, the few layout
// helpers that build them, and the steps every scrolling reference screen
// runs around the viewer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace reference {

// The lines of each screen, lines[i - 1] being line i, in CP437.
std::vector<std::string> TransformerTableLines();
std::vector<std::string> KwAmpereTableLines();
std::vector<std::string> AmpacityTableLines();
std::vector<std::string> TemperatureLimitsLines();

// Layout of one line: columns are 1-based; a line grows with blanks as
// text is put past its end.
void PutText(std::string& line, int col, const std::string& text);
// Puts the text so that its last character lands in endCol.
void PutRight(std::string& line, int endCol, const std::string& text);
// Centres the text between the two columns, both included: an equal room on
// each side, a half column rounding to the even start column.
void PutCentred(std::string& line, int left, int right, const std::string& text);
// Blank-pads (or cuts) the line to the width.
std::string Padded(std::string line, int width = 78);

// Clears the screen in the screen colours, draws the frame with its
// dividers, the title on row 2 and the scrolling help on row 24, then shows
// the lines from row 5 at leftCol, 17 rows of `width` characters, until Esc.
// With loadingNote, "Please wait: Loading ..." stands on row 12 while the
// lines are built.
void RunScrollingReference(const std::string& title, int16_t leftCol, int16_t width,
                           std::vector<std::string> (*buildLines)(), bool loadingNote = false);

}  // namespace reference
