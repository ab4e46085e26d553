// The page every one-page reference table runs on.
#include "reference/fixed_text.h"
#include "shell/colours.h"
#include "shell/routines.h"
#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace reference {

using shell::CentreLine;
using shell::ClearScreen;
using shell::DrawTitledFrame;

void ShowFixedReference(const std::string& title, int16_t firstRow, int16_t col,
                        const std::vector<std::string>& lines) {
    ClearScreen();
    DrawTitledFrame(title);
    CentreLine(24, "ESC To Return");
    for (size_t k = 0; k < lines.size(); ++k)
        if (!lines[k].empty()) tui::PrintAt(firstRow + static_cast<int>(k), col, lines[k]);
    // Only Esc itself leaves; an extended key whose scan code happens to be
    // 27 does not.
    while (tui::ReadKey() != key::Esc) {}
}

}  // namespace reference
