// The frame every calculator screen draws, and the screens a calculator
// shows over itself.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shell {

// A screen run with no arguments: how a calculator is handed the reference
// screens it shows on a function key. They live in reference/, beside the
// calculators' folders, so the program passes them in.
using ScreenFunction = void (*)();
// The table viewer's form (TableViewer in reference/qrtables.h), for a
// calculator that hands it a listing.
using ListingViewer = void (*)(int16_t topRow, int16_t leftCol, const std::vector<std::string>& lines,
                               int16_t lineCount, int16_t visibleRows, int16_t visibleWidth, int16_t pageKeys);

// Title centred on row 2 in bright white, help line centred on row 24,
// full-screen frame with dividers on rows 3 and 23.
void OpenCalculatorScreen(const std::string& title, const std::string& help);
// The full-screen frame alone (the first step of the screen above).
void DrawCalculatorFrame();

// Saves the whole screen, the cursor and the text colours, runs the screen,
// and puts them all back.
void ShowReferenceOver(const std::function<void()>& screen);

}  // namespace shell
