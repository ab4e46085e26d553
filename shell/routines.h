// Screen helpers used by every screen: frames, centred text, blanking,
// waiting for a key, and number or text entry on a prompt line.
//
// The text colours (the pen that Print and Clear use) rest at ScreenFore on
// ScreenBack. ClearScreen sets them at the start of a screen; the clearing,
// frame and title helpers, the form and the dialogs leave them so; what
// draws in other colours takes them as arguments and puts back the pen it
// found (DrawTitle, EnterNumber, EnterText, tui::PrintAt with an attribute).
// CentreText, DrawFrame, PromptNumber and PromptText set the colours they
// are given and leave them; the screens call them only in the screen
// colours.
#pragma once
#include <cstdint>
#include <string>

#include "shell/numbers.h"

namespace shell {

// Prints the text centred between the columns, cursor hidden.
void CentreText(int16_t row, int16_t left, int16_t right, int16_t fore, int16_t back, const std::string& text);
// Centred between columns 2 and 79 in ScreenFore on ScreenBack: a help
// line, a message or a result inside the full-screen frame.
void CentreLine(int16_t row, const std::string& text);
// Blanks `width` columns from (row, col) in the text colours in force and
// prints the text from the same place.
void PrintInSlot(int16_t row, int16_t col, int16_t width, const std::string& text);
// Blanks row 2, rows 4-22 and row 24 (columns 2-79) where the flag is 1.
void ClearLines(int16_t row2, int16_t rows4to22, int16_t row24);
// Blanks a block in ScreenFore on ScreenBack.
void ClearBlock(int16_t top, int16_t bottom, int16_t left, int16_t right);
// Waits for a key: its character code, or the scan code of an extended key.
void WaitKey(int16_t& keyCode);
int16_t WaitKey();
// The whole screen blanked in ScreenFore on ScreenBack, which stay set: the
// start of every screen.
void ClearScreen();
// Reads a number after a prompt; -99 when cancelled with Esc.
void PromptNumber(int16_t row, int16_t col, int16_t fore, int16_t back, const std::string& prompt, int16_t width,
                  Single& value);
// Reads a text after a prompt; "-99" when cancelled with Esc.
void PromptText(int16_t row, int16_t col, int16_t fore, int16_t back, const std::string& prompt, int16_t width,
                std::string& text);
// PromptNumber and PromptText returning what was read, with the text
// colours put back as they were before the prompt.
Single EnterNumber(int16_t row, int16_t col, int16_t fore, int16_t back, const std::string& prompt, int16_t width);
std::string EnterText(int16_t row, int16_t col, int16_t fore, int16_t back, const std::string& prompt, int16_t width);
// The full-screen frame of a calculator or table (dividers on rows 3 and 23
// unless divider is 0), its title centred on row 2 in bright white, and the
// screen colours set for what follows.
void DrawTitledFrame(const std::string& title, int16_t divider = 1);
// A screen's title centred between columns 2 and 79 in bright white on
// ScreenBack (row 2 under the frame's top line unless said otherwise), and
// the screen colours set for what follows.
void DrawTitle(const std::string& title, int16_t row = 2);
// Double-line box; with divider >= 1 also dividers on rows top+2 and bottom-2.
// Its lines are tui::DoubleBox's.
void DrawFrame(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t fore, int16_t back, int16_t divider);
// A double-line divider across a double-line frame from column left to
// column right, joined to the frame's sides, in the text colours in force.
void DrawDivider(int16_t row, int16_t left = 1, int16_t right = 80);

}  // namespace shell
