#include <gtest/gtest.h>

#include <string>

#include "shell/colours.h"
#include "shell/form.h"
#include "sizing/conduit.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace shell;
using namespace sizing;
using tui::Headless;

namespace {

struct VoltageDropScreen : ScreenTest {
    static std::string Result(const Headless& h, int row) { return h.Text(row, 43, 17); }
};

TEST_F(VoltageDropScreen, FrameTitleLabelsAndForm) {
    Headless h;
    EXPECT_FALSE(h.Run(RunVoltageDrop));
    EXPECT_EQ(h.Text(2, 21, 39), "VOLTAGE DROP CALCULATION - SINGLE PHASE");
    EXPECT_EQ(h.Fore(2, 21), 15);
    EXPECT_EQ(h.At(3, 1).Ch, 0xCC);
    EXPECT_EQ(h.At(23, 80).Ch, 0xB9);
    EXPECT_EQ(h.At(18, 20).Ch, 0xC9);
    EXPECT_EQ(h.At(22, 60).Ch, 0xBC);
    EXPECT_EQ(h.Text(19, 22, 20), "Voltage Drop ..... :");
    EXPECT_EQ(h.Text(20, 22, 20), "Volts at Load .... :");
    EXPECT_EQ(h.Text(21, 22, 20), "Percent Drop ..... :");
    EXPECT_EQ(h.Text(24, 36, 10), "ESC = Quit");
    // The form: double frame round rows 7-15, columns 16-65, prompts from column 17.
    EXPECT_EQ(h.At(6, 15).Ch, 0xC9);
    EXPECT_EQ(h.At(16, 66).Ch, 0xBC);
    EXPECT_EQ(h.Text(7, 17, 41), "Enter Length Of Run in FEET ........... :");
    EXPECT_EQ(h.Text(13, 17, 41), "Enter Wire Size [18 - 4/0, 250 to 2000] :");
    EXPECT_EQ(h.Text(15, 17, 41), "Enter [C] Copper or [A] Aluminum ...... :");
    EXPECT_EQ(Result(h, 19), std::string(17, ' '));
}

TEST_F(VoltageDropScreen, ExampleRunShowsTheThreeResultsAndEscReturns) {
    Headless h;
    FillFields(h, {"100", "120", "20", "12", "C"});
    h.Key(key::Esc);
    EXPECT_TRUE(h.Run(RunVoltageDrop)) << h.Dump();
    // Esc closed the form window; the results stay on the screen drawn.
    EXPECT_EQ(tui::OpenWindowCount(), 0);
    EXPECT_EQ(Result(h, 19), "   7.72 Volts    ");
    EXPECT_EQ(Result(h, 20), " 112.28 Volts    ");
    EXPECT_EQ(Result(h, 21), "   6.43 Percent  ");
    EXPECT_EQ(h.Beeps, 0);
}

// In the colour scheme the title is bright white and the labels and
// results are in the screen colours, not in the form's white on black.
TEST_F(VoltageDropScreen, DrawsInTheScreenColours) {
    Colours = ColourSchemeColour;
    Headless h;
    FillFields(h, {"100", "120", "20", "12", "C"});
    EXPECT_FALSE(h.Run(RunVoltageDrop));
    const struct {
        int Row, Col, Length, Fore;
    } spans[] = {
        {1, 1, 80, 7},   {2, 21, 39, 15}, {18, 20, 41, 7}, {19, 22, 38, 7},
        {20, 22, 38, 7}, {21, 22, 38, 7}, {24, 36, 10, 7},
    };
    for (const auto& s : spans)
        for (int col = s.Col; col < s.Col + s.Length; ++col) {
            EXPECT_EQ(h.Fore(s.Row, col), s.Fore) << "row " << s.Row << " column " << col;
            EXPECT_EQ(h.Back(s.Row, col), Colours.ScreenBack) << "row " << s.Row << " column " << col;
        }
}

// Run again from the menu (on a cleared screen), the calculator starts
// with empty fields and an empty result box.
TEST_F(VoltageDropScreen, EachRunStartsEmpty) {
    Headless h;
    FillFields(h, {"100", "120", "20", "12", "C"});
    h.Key(key::Esc);
    EXPECT_FALSE(h.Run([] {
        RunVoltageDrop();
        tui::Scr().Clear();
        RunVoltageDrop();
    }));
    for (int row = 7; row <= 15; row += 2) EXPECT_EQ(h.Text(row, 59, 6), std::string(6, ' ')) << row;
    for (int row = 19; row <= 21; ++row) EXPECT_EQ(Result(h, row), std::string(17, ' ')) << row;
    EXPECT_EQ(tui::Scr().CursorRow(), 7);
}

TEST_F(VoltageDropScreen, FourFieldsComputeNothing) {
    Headless h;
    FillFields(h, {"100", "120", "20", "12", ""});
    EXPECT_FALSE(h.Run(RunVoltageDrop));
    for (int row = 19; row <= 21; ++row) EXPECT_EQ(Result(h, row), std::string(17, ' ')) << row;
}

// Each change recomputes with the other four; emptying a field leaves the
// last results standing.
TEST_F(VoltageDropScreen, ChangesRecomputeAndAnEmptiedFieldKeepsTheResults) {
    Headless h;
    FillFields(h, {"100", "120", "20", "12", "C"});
    // Back up to the current (field 3), change it to 10.
    h.Keys({key::Down, key::Down, key::Backspace, key::Backspace}).Type("10").Key(key::Enter);
    EXPECT_FALSE(h.Run(RunVoltageDrop));
    EXPECT_EQ(Result(h, 19), "   3.86 Volts    ");
    EXPECT_EQ(Result(h, 20), " 116.14 Volts    ");
    EXPECT_EQ(Result(h, 21), "   3.22 Percent  ");

    Headless h2;
    CloseWindowsAndForm();
    FillFields(h2, {"100", "120", "20", "12", "a"});
    h2.Keys({key::Backspace, key::Backspace, key::Backspace, key::Enter});
    EXPECT_FALSE(h2.Run(RunVoltageDrop));
    EXPECT_EQ(h2.Text(7, 59, 3), "   ");  // field 1 emptied
    EXPECT_EQ(Result(h2, 19), "  12.72 Volts    ");
    EXPECT_EQ(Result(h2, 21), "  10.60 Percent  ");
}

TEST_F(VoltageDropScreen, SourceVoltageZeroCarriesOn) {
    Headless h;
    FillFields(h, {"100", "0", "20", "12", "C"});
    // Then a real voltage: the calculator is still running.
    h.Keys({key::Down, key::Backspace}).Type("240").Key(key::Enter);
    h.Key(key::Esc);
    bool returned = h.Run([&] { RunVoltageDrop(); });
    EXPECT_TRUE(returned);
    EXPECT_EQ(Result(h, 19), "   7.72 Volts    ");
    EXPECT_EQ(Result(h, 20), " 232.28 Volts    ");
    EXPECT_EQ(Result(h, 21), "   3.22 Percent  ");

    Headless h2;
    CloseWindowsAndForm();
    FillFields(h2, {"100", "0", "20", "12", "C"});
    EXPECT_FALSE(h2.Run(RunVoltageDrop));
    EXPECT_EQ(Result(h2, 20), "  -7.72 Volts    ");
    EXPECT_EQ(Result(h2, 21), "No Source Voltage");
}

// A result too wide for its picture runs past the result box; the next,
// shorter result must leave no tail of it behind and the box whole again.
TEST_F(VoltageDropScreen, ShorterResultAfterAnOverflowLeavesNoTail) {
    Headless h;
    FillFields(h, {"99999", "120", "99999", "18", "A"});
    h.Keys({key::Backspace, key::Backspace, key::Backspace, key::Backspace, key::Backspace}).Type("1").Key(key::Enter);
    h.Keys({key::Down, key::Down, key::Backspace, key::Backspace, key::Backspace, key::Backspace, key::Backspace})
        .Type("1")
        .Key(key::Enter);
    EXPECT_FALSE(h.Run(RunVoltageDrop));
    for (int row = 19; row <= 21; ++row) {
        EXPECT_EQ(h.At(row, 60).Ch, 0xBA) << "row " << row << "\n" << h.Dump();
        EXPECT_EQ(h.Text(row, 61, 19), std::string(19, ' ')) << "row " << row << "\n" << h.Dump();
    }
}

}  // namespace
