// The one-page reference tables: their prepared lines and the page that
// shows them until Esc.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace reference {

// The lines of each page, lines[i - 1] being line i, in CP437.
std::vector<std::string> FuseSizesLines();
std::vector<std::string> BoxCapacitiesLines();
std::vector<std::string> PullBoxSizesLines();

// Clears the screen in the screen colours, draws the frame with its
// dividers, the title on row 2 and "ESC To Return" on row 24, prints line k
// at row firstRow + k - 1 from column col, and waits for Esc. Opens no
// window, so it can be shown over a calculator that saved its screen.
void ShowFixedReference(const std::string& title, int16_t firstRow, int16_t col, const std::vector<std::string>& lines);

}  // namespace reference
