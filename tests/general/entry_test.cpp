/*
 * Drives RunGeneralCalculator with menu codes on a headless screen and checks what it leaves
 * behind. Codes without a calculator must draw the frame and return at once, while the others must
 * show their title and leave on Esc. Either way the choice string, passed by reference, comes back
 * empty and no window stays open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "general/general.h"
#include "shell/colours.h"
#include "shell/form.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace shell;
using tui::Headless;

namespace {

struct GeneralEntry : ::testing::Test {
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Static and separate from SetUp because the tests loop over codes: SetUp runs once per test,
    // so the loops call this themselves to keep one code's screen and colours from reaching the
    // next.
    static void Reset() { ResetScreenState(ColourSchemeColour); }
};

}  // namespace

TEST_F(GeneralEntry, SeparatorCodesDrawTheFrameAlone) {
    // "031" has the numeric value of a real code, 31, but must not start its calculator.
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
        // No key is scripted, and none may be asked for.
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
        // Esc is the whole script; Run returns true because the calculator ends on it instead of
        // waiting for more input.
        h.Key(key::Esc);
        std::string choice = c.Code;
        std::string title;
        std::vector<uint8_t> titleAttrs;
        EXPECT_TRUE(h.Run([&] {
            RunGeneralCalculator(choice);
            // Read after the calculator has returned, so the title has to outlast the form's
            // windows.
            title = tui::Scr().RowText(2);
            const size_t at = title.find(c.Title);
            // A missing title gives npos and gathers no attributes; the EXPECT_NE below reports
            // it. Columns count from 1, so text offset 0 is column 1.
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
