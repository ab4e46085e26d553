#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/colours.h"
#include "shell/form.h"
#include "sizing/conduit.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace shell;
using tui::Headless;

namespace {

struct ConduitFillScreen : ScreenTest {
    static void Repeat(Headless& h, int k, int times) {
        for (int i = 0; i < times; ++i) h.Key(k);
    }
    // From field 1, the keys to reach the field of a column and row.
    static void GoTo(Headless& h, int column, int row) {
        Repeat(h, key::Tab, column - 1);
        Repeat(h, key::Down, row - 1);
    }
    // The example mix: one 12 AWG TW (field 4), three 12 AWG THHN (field 19).
    static void TypeExample(Headless& h) {
        GoTo(h, 1, 4);
        h.Type("1").Key(key::Tab).Type("3");
    }
};

TEST_F(ConduitFillScreen, GridLayout) {
    Headless h;
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    EXPECT_EQ(h.Text(1, 28, 24), "CONDUIT FILL CALCULATION");
    EXPECT_EQ(h.Fore(1, 28), 15);
    EXPECT_EQ(h.At(1, 1).Ch, 0xC9);
    EXPECT_EQ(h.Text(2, 2, 76), " WIRE |      |       |  RHW  |       \xB3       |       |  RHW  |       |  WIRE");
    EXPECT_EQ(h.Text(4, 2, 76), " Awg  | THW  |  THHN |  USE  |  XHHW \xB3  THW  | THHN  |  USE  | XHHW  | Kcmil");
    EXPECT_EQ(h.Text(5, 2, 78), std::string(78, '-'));
    EXPECT_EQ(h.Text(21, 2, 78), std::string(78, '-'));
    EXPECT_EQ(h.Text(6, 2, 4), "  18");
    EXPECT_EQ(h.Text(20, 2, 4), " 4/0");
    EXPECT_EQ(h.Text(6, 74, 4), " 250");
    EXPECT_EQ(h.Text(20, 74, 4), "2000");
    EXPECT_EQ(h.Text(23, 1, 80), "\xCC" + std::string(78, '\xCD') + "\xB9");
    EXPECT_NE(h.Row(22).find(" *  This Wire Size Not Available In This Insulation Type. Do Not Alter Field."),
              std::string::npos);
    EXPECT_NE(h.Row(24).find("\x18\x19, Tab, Shift+Tab To Move    ESC = Abort    F2 = Calculate"), std::string::npos);
    // Locked cells: XHHW 18 and 16, THWN/THHN 1250 to 2000.
    EXPECT_EQ(h.Text(6, 34, 2), " *");
    EXPECT_EQ(h.Text(7, 34, 2), " *");
    EXPECT_EQ(h.Text(8, 34, 2), "  ");
    for (int row = 17; row <= 20; ++row) EXPECT_EQ(h.Text(row, 50, 2), " *") << row;
    EXPECT_EQ(h.Text(16, 50, 2), "  ");
    // The current-row mark starts on 18 AWG.
    EXPECT_EQ(h.Fore(6, 2), 15);
    EXPECT_EQ(h.Fore(7, 2), Colours.ScreenFore);
}

// In the colour scheme: the titles and the row mark bright white, the
// rest of both screens in the screen colours.
TEST_F(ConduitFillScreen, DrawsInTheScreenColours) {
    struct Span {
        int Row, Col, Length, Fore;
    };
    const auto check = [](const Headless& h, const char* screen, std::initializer_list<Span> spans) {
        for (const auto& s : spans)
            for (int col = s.Col; col < s.Col + s.Length; ++col) {
                EXPECT_EQ(h.Fore(s.Row, col), s.Fore) << screen << " row " << s.Row << " column " << col;
                EXPECT_EQ(h.Back(s.Row, col), Colours.ScreenBack) << screen << " row " << s.Row << " column " << col;
            }
    };
    Colours = ColourSchemeColour;
    Headless grid;
    EXPECT_FALSE(grid.Run(ConduitFillCalculator));
    check(grid, "grid",
          {{1, 1, 27, 7},
           {1, 28, 24, 15},
           {2, 2, 76, 7},
           {4, 2, 76, 7},
           {5, 2, 78, 7},
           {6, 2, 4, 15},
           {7, 2, 4, 7},
           {6, 74, 4, 7},
           {21, 2, 78, 7},
           {22, 2, 77, 7},
           {23, 1, 80, 7},
           {24, 11, 59, 7}});

    CloseWindowsAndForm();
    Headless results;
    TypeExample(results);
    results.Key(key::F(2));
    EXPECT_FALSE(results.Run(ConduitFillCalculator));
    check(results, "results",
          {{2, 28, 24, 15},
           {3, 1, 80, 7},
           {5, 2, 78, 7},
           {7, 2, 78, 7},
           {15, 1, 80, 7},
           {17, 2, 78, 7},
           {19, 2, 78, 7},
           {21, 2, 78, 7},
           {24, 2, 78, 7}});
}

TEST_F(ConduitFillScreen, CurrentRowMarkFollowsTheField) {
    Headless h;
    GoTo(h, 1, 4);
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    EXPECT_EQ(h.Fore(6, 2), Colours.ScreenFore);
    EXPECT_EQ(h.Fore(9, 3), 15);

    // Into the kcmil half: the mark is on the right-hand label.
    Headless h2;
    CloseWindowsAndForm();
    GoTo(h2, 5, 4);
    EXPECT_FALSE(h2.Run(ConduitFillCalculator));
    EXPECT_EQ(h2.Fore(9, 75), 15);
    EXPECT_EQ(h2.Fore(9, 3), Colours.ScreenFore);
    EXPECT_EQ(h2.Fore(6, 2), Colours.ScreenFore);
    // Enter from the foot of a column goes to the head of the next.
    Headless h3;
    CloseWindowsAndForm();
    GoTo(h3, 1, 15);
    h3.Key(key::Enter);
    EXPECT_FALSE(h3.Run(ConduitFillCalculator));
    EXPECT_EQ(h3.Fore(20, 3), Colours.ScreenFore);
    EXPECT_EQ(h3.Fore(6, 3), 15);
    EXPECT_EQ(tui::Scr().CursorRow(), 6);
    EXPECT_EQ(tui::Scr().CursorCol(), 18);
}

// Enter and Down run down a column into the next, Up back; Tab and
// Shift+Tab keep the row and stay put at the outer columns. The row mark
// and the cursor follow the field.
TEST_F(ConduitFillScreen, MovesAcrossTheGrid) {
    struct Case {
        const char* Name;
        std::vector<int> Keys;
        int Row, LabelColumn, BoxColumn;  // where the field lands
    };
    std::vector<int> downToRow15(14, key::Down);
    downToRow15.push_back(key::Enter);
    std::vector<int> tabPastColumn8(7, key::Tab);
    tabPastColumn8.insert(tabPastColumn8.end(), {key::Down, key::Down, key::Tab});
    const Case cases[] = {
        {"Up from field 1 to field 120", {key::Up}, 20, 74, 66},
        {"Down from field 120 to field 1", {key::Up, key::Down}, 6, 2, 10},
        {"Enter from 4/0 TW to 18 THWN", downToRow15, 6, 2, 18},
        {"Shift+Tab in column 1 stays", {key::Down, key::ShiftTab}, 7, 2, 10},
        {"Tab in column 8 stays", tabPastColumn8, 8, 74, 66},
        {"Tab from XHHW 14 to TW 350", {key::Down, key::Down, key::Tab, key::Tab, key::Tab, key::Tab}, 8, 74, 42},
        {"Shift+Tab back to XHHW 14",
         {key::Down, key::Down, key::Tab, key::Tab, key::Tab, key::Tab, key::ShiftTab},
         8,
         2,
         34},
    };
    for (const auto& c : cases) {
        CloseWindowsAndForm();
        Headless h;
        for (int k : c.Keys) h.Key(k);
        EXPECT_FALSE(h.Run(ConduitFillCalculator));
        EXPECT_EQ(tui::Scr().CursorRow(), c.Row) << c.Name;
        EXPECT_EQ(tui::Scr().CursorCol(), c.BoxColumn) << c.Name;
        for (int row = 6; row <= 20; ++row)
            for (int col : {2, 74}) {
                const bool marked = row == c.Row && col == c.LabelColumn;
                EXPECT_EQ(h.Fore(row, col + 3), marked ? 15 : Colours.ScreenFore)
                    << c.Name << ": label at row " << row << " column " << col;
            }
    }
}

TEST_F(ConduitFillScreen, ExampleResults) {
    Headless h;
    TypeExample(h);
    h.Key(key::F(2));
    EXPECT_FALSE(h.Run(ConduitFillCalculator));  // waiting on the results screen
    EXPECT_EQ(h.Text(2, 28, 24), "CONDUIT FILL CALCULATION");
    EXPECT_EQ(h.At(3, 1).Ch, 0xCC);
    EXPECT_EQ(h.Text(5, 8, 67), "QTY        SIZE           TYPE              AREA        TOTAL AREA ");
    EXPECT_EQ(h.Text(7, 2, 70), "       1           12         TW, THW            0.0252         0.0252");
    EXPECT_EQ(h.Text(8, 2, 70), "       3           12         THWN, THHN         0.0117         0.0351");
    EXPECT_EQ(h.Text(9, 2, 70), std::string(70, ' '));
    EXPECT_EQ(h.Text(15, 2, 78), std::string(78, '\xC4'));
    EXPECT_EQ(h.Text(17, 10, 60), "Total Conductor Cross Sectional Area       =  0.0603 (Sq.in)");
    EXPECT_EQ(h.Text(18, 10, 59), "Total 1/2 Inch Conduit Cross Sectional Area =  0.30 (Sq.in)");
    EXPECT_EQ(h.Text(19, 10, 52), "Percent Conduit Fill For This Calculation  = 20.10 %");
    EXPECT_EQ(h.Text(21, 20, 38), "REQUIRED TRADE SIZE CONDUIT = 1/2 Inch");
    EXPECT_NE(h.Row(24).find("Press Any Key To Return"), std::string::npos);
    EXPECT_EQ(h.Beeps, 0);
}

// Any key takes the results away; the grid is back as it was and the form
// carries on in the same field.
TEST_F(ConduitFillScreen, ResultsScreenGivesTheGridBack) {
    Headless h;
    TypeExample(h);
    h.Keys({key::F(2), 'x'});
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    EXPECT_EQ(h.Text(2, 2, 6), " WIRE ");
    EXPECT_EQ(h.Text(9, 10, 3), "1  ");
    EXPECT_EQ(h.Text(9, 18, 3), "3  ");
    EXPECT_EQ(h.Text(6, 34, 2), " *");
    EXPECT_EQ(h.Fore(9, 3), 15);
    EXPECT_EQ(tui::Scr().CursorRow(), 9);
    EXPECT_EQ(tui::Scr().CursorCol(), 19);

    Headless h2;
    CloseWindowsAndForm();
    TypeExample(h2);
    h2.Keys({key::F(2), 'x', key::Esc});
    EXPECT_TRUE(h2.Run(ConduitFillCalculator));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
}

// Every cell, characters and colours, comes back as it was before F2, from
// the one-page results and from the scrolling listing alike.
TEST_F(ConduitFillScreen, ResultsLeaveNoTraceOnTheGrid) {
    const auto nineOfTw = [](Headless& h) {
        for (int row = 1; row <= 9; ++row) h.Type("1").Key(key::Down);
    };
    const struct {
        const char* Name;
        std::function<void(Headless&)> Type;
        std::vector<int> Results;  // F2 and the keys that leave the results
    } cases[] = {
        {"one page", TypeExample, {key::F(2), 'x'}},
        {"scrolling", nineOfTw, {key::F(2), key::Down, key::End, key::Esc}},
    };
    Colours = ColourSchemeColour;
    for (const auto& c : cases) {
        CloseWindowsAndForm();
        Headless before;
        c.Type(before);
        EXPECT_FALSE(before.Run(ConduitFillCalculator));
        const tui::Block grid = tui::Scr().Save(1, 1, 25, 80);
        const int cursorRow = tui::Scr().CursorRow(), cursorCol = tui::Scr().CursorCol();

        CloseWindowsAndForm();
        Headless after;
        c.Type(after);
        for (int k : c.Results) after.Key(k);
        EXPECT_FALSE(after.Run(ConduitFillCalculator));
        for (int row = 1; row <= 25; ++row)
            for (int col = 1; col <= 80; ++col)
                ASSERT_EQ(after.At(row, col), grid.Cells[(row - 1) * 80 + (col - 1)])
                    << c.Name << ": row " << row << " column " << col << "\n"
                    << after.Dump();
        EXPECT_EQ(tui::Scr().CursorRow(), cursorRow) << c.Name;
        EXPECT_EQ(tui::Scr().CursorCol(), cursorCol) << c.Name;
    }
}

// Run again from the menu, the grid starts empty with the locked cells
// marked and the row mark on 18 AWG, whatever the last run left.
TEST_F(ConduitFillScreen, EachRunStartsEmpty) {
    Headless h;
    TypeExample(h);
    h.Key(key::Esc);
    EXPECT_FALSE(h.Run([] {
        ConduitFillCalculator();
        tui::Scr().Clear();
        ConduitFillCalculator();
    }));
    EXPECT_EQ(h.Text(9, 10, 4), "    ");
    EXPECT_EQ(h.Text(9, 18, 4), "    ");
    EXPECT_EQ(h.Text(6, 34, 2), " *");
    EXPECT_EQ(h.Text(20, 50, 2), " *");
    EXPECT_EQ(h.Fore(6, 2), 15);
    EXPECT_EQ(h.Fore(9, 2), Colours.ScreenFore);
    EXPECT_EQ(tui::Scr().CursorRow(), 6);
    EXPECT_EQ(tui::Scr().CursorCol(), 10);
}

TEST_F(ConduitFillScreen, TooLargeForOneConduit) {
    Headless h;
    GoTo(h, 5, 5);  // 500 kcmil TW
    h.Type("120").Key(key::F(2));
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    EXPECT_EQ(h.Beeps, 1);
    EXPECT_EQ(h.Text(7, 2, 70), "     120          500         TW, THW            0.8316        99.7920");
    EXPECT_EQ(h.Text(17, 10, 60), "Total Conductor Cross Sectional Area       = 99.7920 (Sq.in)");
    EXPECT_EQ(h.Text(18, 10, 40), std::string(40, ' '));
    EXPECT_EQ(h.Text(19, 10, 61), "Total Conductor Cross Sectional Area Too Large For 1 Conduit.");
    EXPECT_EQ(h.Text(21, 20, 30), std::string(30, ' '));
    EXPECT_NE(h.Row(24).find("Press Any Key To Return"), std::string::npos);
}

// F2 with an empty grid does nothing, and the refused F2 does not come
// back on the next Enter.
TEST_F(ConduitFillScreen, F2WithNothingEnteredDoesNothing) {
    Headless h;
    h.Key(key::F(2));
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    EXPECT_EQ(h.Text(2, 2, 6), " WIRE ");
    EXPECT_EQ(h.Beeps, 0);

    Headless h2;
    CloseWindowsAndForm();
    h2.Key(key::F(2)).Type("2").Key(key::Enter);
    EXPECT_FALSE(h2.Run(ConduitFillCalculator));
    EXPECT_EQ(h2.Text(2, 2, 6), " WIRE ");
    EXPECT_EQ(h2.Text(6, 10, 3), "2  ");
}

TEST_F(ConduitFillScreen, LockedCellRefusesAQuantity) {
    Headless h;
    GoTo(h, 4, 1);  // XHHW 18
    h.Type("5").Key(key::Enter);
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    EXPECT_GE(h.Beeps, 1);
    EXPECT_EQ(h.Text(6, 34, 3), " *5");
    EXPECT_EQ(tui::Scr().CursorRow(), 6);  // still in the locked box

    // Taken back out, the cell lets the user move on, and F2 with only
    // the locked cell touched has nothing to calculate.
    Headless h2;
    CloseWindowsAndForm();
    GoTo(h2, 4, 1);
    h2.Type("5").Keys({key::Enter, key::Backspace, key::Enter, key::F(2)});
    EXPECT_FALSE(h2.Run(ConduitFillCalculator));
    EXPECT_EQ(h2.Text(2, 2, 6), " WIRE ");
    EXPECT_EQ(h2.Text(6, 34, 2), " *");
    EXPECT_EQ(h2.Fore(7, 3), 15);
}

TEST_F(ConduitFillScreen, EightEntriesListedOnOnePage) {
    Headless h;
    for (int row = 1; row <= 8; ++row) h.Type("1").Key(key::Down);  // TW 18 to 4 AWG
    h.Key(key::F(2));
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    EXPECT_EQ(h.Text(7, 2, 21), "       1           18");
    EXPECT_EQ(h.Text(14, 2, 21), "       1            4");
    EXPECT_NE(h.Row(24).find("Press Any Key To Return"), std::string::npos);
}

// Nine entries go to the scrolling viewer: eight rows at a time, Down
// brings the ninth, Esc returns to the grid.
TEST_F(ConduitFillScreen, NineEntriesScroll) {
    Headless h;
    for (int row = 1; row <= 9; ++row) h.Type("1").Key(key::Down);  // TW 18 to 3 AWG
    h.Key(key::F(2));
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    EXPECT_NE(h.Row(24).find("\x18,  \x19,  Home,  End  To View Remaining Data         ESC To Return"),
              std::string::npos);
    EXPECT_EQ(h.Text(7, 2, 69), "       1          18         TW, THW             .0088          .0088");
    EXPECT_EQ(h.Text(14, 2, 12), "       1    ");
    EXPECT_EQ(h.Text(14, 18, 4), "   4");
    EXPECT_EQ(h.Text(15, 2, 3), "\xC4\xC4\xC4");
    EXPECT_EQ(h.Text(17, 10, 60), "Total Conductor Cross Sectional Area       =  0.4733 (Sq.in)");

    Headless h2;
    CloseWindowsAndForm();
    for (int row = 1; row <= 9; ++row) h2.Type("1").Key(key::Down);
    h2.Keys({key::F(2), key::Down});
    EXPECT_FALSE(h2.Run(ConduitFillCalculator));
    EXPECT_EQ(h2.Text(7, 18, 4), "  16");
    EXPECT_EQ(h2.Text(14, 18, 4), "   3");

    Headless h3;
    CloseWindowsAndForm();
    for (int row = 1; row <= 9; ++row) h3.Type("1").Key(key::Down);
    h3.Keys({key::F(2), key::Down, key::Esc});
    EXPECT_FALSE(h3.Run(ConduitFillCalculator));
    EXPECT_EQ(h3.Text(2, 2, 6), " WIRE ");
    EXPECT_EQ(h3.Text(14, 10, 3), "1  ");
}

}  // namespace
