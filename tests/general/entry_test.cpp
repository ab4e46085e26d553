/*
 * Drives the General menu's entry point and its screen helpers on a headless screen with scripted
 * keys, then reads back characters, colours, cursor and open windows. A choice code either opens a
 * calculator, which waits for Esc, or leaves just the empty frame; both ways the choice string
 * comes back empty. Screen state is global, so the fixture resets it around each test and the
 * table loops reset it again before each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "general/general.h"
#include "shell/colours.h"
#include "shell/form.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

using tui::Headless;

namespace {

// Resetting on both sides keeps out state left by an earlier suite and leaves none for a later
// one.
struct GeneralEntry : ::testing::Test {
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() { ResetScreenState(ColourSchemeColour); }
};

// Samples the double-line border in code page 437: corners, the joints of the dividers at rows 3
// and 23, and one side cell. Call it before Colours changes, because the expected attribute is
// computed here and not when the frame was drawn.
void ExpectCalculatorFrame(const Headless& h, const std::string& what) {
    const uint8_t screen = tui::MakeAttr(Colours.ScreenFore, Colours.ScreenBack);
    EXPECT_EQ(h.At(1, 1).Ch, 0xC9) << what;
    EXPECT_EQ(h.At(1, 80).Ch, 0xBB) << what;
    EXPECT_EQ(h.At(3, 1).Ch, 0xCC) << what;
    EXPECT_EQ(h.At(3, 40).Ch, 0xCD) << what;
    EXPECT_EQ(h.At(23, 80).Ch, 0xB9) << what;
    EXPECT_EQ(h.At(25, 1).Ch, 0xC8) << what;
    EXPECT_EQ(h.At(12, 80).Ch, 0xBA) << what;
    EXPECT_EQ(h.At(1, 1).Attr, screen) << what;
    EXPECT_EQ(h.At(25, 80).Attr, screen) << what;
}

}  // namespace

// No keys are scripted, so a code that opened a calculator would leave it waiting and Run would
// return false. "312" and "031" show that the whole text must match: neither a known beginning nor
// a leading zero reaches "31".
TEST_F(GeneralEntry, SeparatorCodesDrawTheFrameAlone) {
    for (const char* code : {"34", "36", "39", "3", "312", "", "031"}) {
        Reset();
        Headless h;
        std::string choice = code;
        EXPECT_TRUE(h.Run([&] { RunGeneralCalculator(choice); })) << code;
        EXPECT_EQ(choice, "") << code;
        ExpectCalculatorFrame(h, code);
        EXPECT_EQ(h.Text(2, 2, 78), std::string(78, ' ')) << code;
        EXPECT_EQ(h.Text(24, 2, 78), std::string(78, ' ')) << code;
        EXPECT_EQ(tui::OpenWindowCount(), 0) << code;
        EXPECT_EQ(h.KeysRead, 0) << code;
    }
}

TEST_F(GeneralEntry, EachCodeRunsItsCalculatorAndEmptiesTheChoice) {
    const struct {
        const char* Code;
        const char* Title;
    } cases[] = {
        {"31", "BOX FILL & SIZING"},
        {"32", "JUNCTION, PULL BOX CALCULATION - STRAIGHT PULL"},
        {"33", "JUNCTION, PULL BOX CALCULATION - ANGLE OR U PULL"},
        {"35", "COST TO OPERATE"},
        {"37", "Amperes When Volts, VA And PF Are Known"},
        {"38", "VA When Volts, Amps & PF Are Known"},
        {"310", "MOTOR AMPS WHEN V, HP, PF & EFF ARE KNOWN"},
        {"311", "MOTOR HP WHEN V, VA, PF & EFF ARE KNOWN"},
    };
    for (const auto& c : cases) {
        Reset();
        Headless h;
        // Esc is the single scripted key; the count of one key read below shows that the
        // calculator waited for it and closed on it.
        h.Key(key::Esc);
        std::string choice = c.Code;
        std::string title;
        std::vector<uint8_t> titleAttrs;
        // The title is read after the calculator returns, so it has to outlast the closed windows.
        EXPECT_TRUE(h.Run([&] {
            RunGeneralCalculator(choice);
            title = tui::Scr().RowText(2);
            // The index counts from 0 and screen columns from 1, so index 31 is column 32. If the
            // title is absent the loop does nothing, and the check after the run reports it.
            const size_t at = title.find(c.Title);
            for (size_t i = 0; at != std::string::npos && i < std::string(c.Title).size(); ++i)
                titleAttrs.push_back(tui::Scr().At(2, static_cast<int>(at + i) + 1).Attr);
        })) << c.Code;
        EXPECT_EQ(choice, "") << c.Code;
        ExpectCalculatorFrame(h, c.Code);
        EXPECT_NE(title.find(c.Title), std::string::npos) << c.Code << ": " << title;
        // Bright white on the screen's background.
        for (uint8_t a : titleAttrs) EXPECT_EQ(a, tui::MakeAttr(15, Colours.ScreenBack)) << c.Code;
        EXPECT_EQ(h.KeysRead, 1) << c.Code;
        EXPECT_EQ(tui::OpenWindowCount(), 0) << c.Code;
        EXPECT_FALSE(FormIsBuilt()) << c.Code;
    }
}

TEST_F(GeneralEntry, CalculatorScreenTitleAndHelp) {
    Headless h;
    // Starting from another colour shows that the helper sets its own, and that the bright title
    // does not stay the current colour afterwards.
    tui::Colour(4, 2);
    OpenCalculatorScreen("BOX FILL & SIZING", "ESC = Quit");
    ExpectCalculatorFrame(h, "OpenCalculatorScreen");
    EXPECT_EQ(h.Text(2, 32, 17), "BOX FILL & SIZING");  // 2 + 38.5 - 8.5 = 32
    EXPECT_EQ(h.Fore(2, 32), 15);
    EXPECT_EQ(h.Back(2, 32), Colours.ScreenBack);
    EXPECT_EQ(h.Text(24, 36, 10), "ESC = Quit");  // 2 + 38.5 - 5 = 35.5, to the even 36
    EXPECT_EQ(tui::Scr().Attr(), tui::MakeAttr(Colours.ScreenFore, Colours.ScreenBack));
}

TEST_F(GeneralEntry, ReferenceOverlayPutsTheScreenBack) {
    Headless h;
    OpenCalculatorScreen("TITLE", "HELP");
    // Colour, cursor position and visibility get values that the callback changes, so a check
    // below fails if one of them is not put back.
    tui::Colour(3, 1);
    tui::Locate(9, 17);
    tui::ShowCursor(true);
    const std::string before = h.Dump();
    // Attributes are compared as well, since a blank cell left in the wrong colour still reads as
    // a blank.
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
