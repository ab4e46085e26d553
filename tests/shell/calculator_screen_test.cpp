/*
 * Checks the frame, centred title and help line that OpenCalculatorScreen draws, and that
 * ShowReferenceOver restores the screen after its callback has drawn over it. Both tests read the
 * result from the headless screen and the shared tui state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/calculator_screen.h"
#include "shell/colours.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/screen.h"

using namespace shell;
using tui::Headless;

namespace {

struct CalculatorScreen : ::testing::Test {
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // The colour scheme replaces the fixture's monochrome default.
    static void Reset() { ResetScreenState(ColourSchemeColour); }
};

}  // namespace

TEST_F(CalculatorScreen, TitleAndHelp) {
    Headless h;
    // A colour unlike the screen's own, so the last check proves that opening the screen sets it.
    tui::Colour(4, 2);
    OpenCalculatorScreen("BOX FILL & SIZING", "ESC = Quit");
    ExpectCalculatorFrame(h, "OpenCalculatorScreen");
    EXPECT_EQ(h.Text(2, 32, 17), "BOX FILL & SIZING");  // 2 + 38.5 - 8.5 = 32
    EXPECT_EQ(h.Fore(2, 32), 15);
    EXPECT_EQ(h.Back(2, 32), Colours.ScreenBack);
    EXPECT_EQ(h.Text(24, 36, 10), "ESC = Quit");  // 2 + 38.5 - 5 = 35.5, to the even 36
    EXPECT_EQ(tui::Scr().Attr(), tui::MakeAttr(Colours.ScreenFore, Colours.ScreenBack));
}

TEST_F(CalculatorScreen, ReferenceOverlayPutsTheScreenBack) {
    Headless h;
    OpenCalculatorScreen("TITLE", "HELP");
    // Colour, cursor place and visibility all differ from what the callback leaves, so each check
    // below can fail.
    tui::Colour(3, 1);
    tui::Locate(9, 17);
    tui::ShowCursor(true);
    const std::string before = h.Dump();
    const std::vector<uint8_t> attrs = ScreenAttrs(h);

    ShowReferenceOver([] {
        tui::Colour(14, 4);
        tui::Scr().Clear();
        tui::PrintAt(25, 70, "0123456789");
        tui::ShowCursor(false);
        tui::Locate(1, 1);
    });
    EXPECT_EQ(h.Dump(), before);
    const std::vector<uint8_t> after = ScreenAttrs(h);
    EXPECT_EQ(after, attrs);
    EXPECT_EQ(tui::Scr().CursorRow(), 9);
    EXPECT_EQ(tui::Scr().CursorCol(), 17);
    EXPECT_TRUE(tui::Scr().CursorVisible());
    EXPECT_EQ(tui::Scr().Attr(), tui::MakeAttr(3, 1));
}
