/*
 * Draws the full-screen frame of calculator screens and lets another screen run over one, putting
 * the caller's display back afterwards.
 */
#include "shell/calculator_screen.h"

#include "shell/colours.h"
#include "shell/routines.h"
#include "tui/screen.h"

namespace shell {

void DrawCalculatorFrame() { DrawFrame(1, 1, 25, 80, Colours.ScreenFore, Colours.ScreenBack, 1); }

void OpenCalculatorScreen(const std::string& title, const std::string& help) {
    DrawTitledFrame(title);
    CentreLine(24, help);
}

void ShowReferenceOver(const std::function<void()>& screen) {
    tui::Block saved = tui::Scr().Save(1, 1, 25, 80);
    // This refers to the live screen, so the cursor and attribute are copied out before the call,
    // which may change them.
    const tui::Screen& s = tui::Scr();
    int row = s.CursorRow(), col = s.CursorCol();
    bool visible = s.CursorVisible();
    tui::CursorShape shape = s.Shape();
    uint8_t attr = s.Attr();
    screen();
    tui::Scr().Restore(saved, 1, 1);
    tui::Scr().Locate(row, col);
    tui::Scr().ShowCursor(visible);
    tui::Scr().SetCursorShape(shape);
    tui::Scr().SetAttr(attr);
}

}  // namespace shell
