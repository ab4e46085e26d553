#include <gtest/gtest.h>

#include <string>

#include "codes/edition.h"
#include "sizing/conduit.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/edition_fixture.h"
#include "tests/support/screen_fixture.h"

using namespace codes;
using tui::Headless;

namespace {

struct ConduitFill2023Screen : Screen2023Test {};

TEST_F(ConduitFill2023Screen, GridOfTheConductorAreaTableWithTheRacewayInTheTitle) {
    Headless h;
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    EXPECT_EQ(h.Text(1, 26, 30), "CONDUIT FILL CALCULATION - EMT");
    EXPECT_EQ(h.Text(2, 2, 76), " WIRE |  TW  | THHN  | RHH*  |       \xB3  TW   | THHN  | RHH*  |       |  WIRE");
    EXPECT_EQ(h.Text(4, 2, 76), " Awg  | (TF) | (TFN) |       |  XHH  \xB3       |       |       |  XHH  | Kcmil");
    // Locked where the table has no area: RHH* and XHHW at 18 and 16 AWG,
    // THHN above 1000 kcmil; the fixture wires and TW at 18 AWG are open.
    struct Cell {
        int Row, Column;
        bool Locked;
    };
    const Cell cells[] = {
        {6, 26, true},  {7, 34, true},  {6, 10, false},  {6, 18, false},  {8, 26, false},
        {17, 50, true}, {20, 50, true}, {16, 50, false}, {20, 42, false}, {20, 66, false},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(h.Text(c.Row, c.Column, 2) == " *", c.Locked) << "row " << c.Row << " column " << c.Column;
    EXPECT_EQ(h.Text(24, 3, 76), "\x18\x19, Tab, Shift+Tab Move   ESC=Abort   F2=Calculate   F5=Raceway   F6=Nipple ");
}

// The text at a place, as long as the text expected there.
void ExpectAt(const Headless& h, int row, int col, const std::string& text) {
    EXPECT_EQ(h.Text(row, col, static_cast<int>(text.size())), text) << "row " << row;
}

// Three 12 AWG THHN need 1/2 EMT; the results stay up while the screen
// waits for a key.
TEST_F(ConduitFill2023Screen, ThreeTwelveThhnInEmt) {
    Headless h;
    h.Keys({key::Down, key::Down, key::Down, key::Tab}).Type("3").Key(key::F(2));
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    ExpectAt(h, 7, 2, "       3           12         THHN, THWN         0.0133         0.0399");
    ExpectAt(h, 16, 10, "Total Conductor Cross Sectional Area         =  0.0399 (Sq.in)");
    ExpectAt(h, 17, 10, "Total 1/2 Inch EMT Cross Sectional Area      =  0.304 (Sq.in)");
    ExpectAt(h, 18, 10, "Allowed At 40 % (3 Conductors)               =  0.122 (Sq.in)");
    ExpectAt(h, 19, 10, "Percent Raceway Fill For This Calculation    = 13.13 %");
    ExpectAt(h, 20, 20, "REQUIRED TRADE SIZE EMT = 1/2 Inch");
    ExpectAt(h, 21, 10, "NEC 2023: Ch. 9 T1, Ch. 9 T4, Ch. 9 T5");
    EXPECT_EQ(h.Beeps, 0);
}

// F5 picks the raceway: eight 12 THHN and one 12 TW (.1245 sq. in.) pass
// 1/2 EMT's .122 and fit 1/2 RMC's .125.
TEST_F(ConduitFill2023Screen, RacewayChosenFromTheList) {
    Headless h;
    h.Key(key::F(5));
    ChooseLine(h, 1, 9);
    h.Keys({key::Down, key::Down, key::Down}).Type("1").Key(key::Tab).Type("8").Key(key::F(2));
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    ExpectAt(h, 2, 26, "CONDUIT FILL CALCULATION - RMC");
    ExpectAt(h, 20, 20, "REQUIRED TRADE SIZE RMC = 1/2 Inch");

    CloseWindowsAndForm();
    Headless emt;
    emt.Keys({key::Down, key::Down, key::Down}).Type("1").Key(key::Tab).Type("8").Key(key::F(2));
    EXPECT_FALSE(emt.Run(ConduitFillCalculator));
    ExpectAt(emt, 20, 20, "REQUIRED TRADE SIZE EMT = 3/4 Inch");
}

// F6 sizes a nipple at 60 % whatever the count, and says so; F6 again
// takes it back.
TEST_F(ConduitFill2023Screen, NippleFillAndBack) {
    Headless h;
    h.Key(key::F(6));
    h.Key(key::Tab);
    for (int i = 0; i < 14; ++i) h.Key(key::Down);
    h.Type("2").Key(key::F(2));
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    ExpectAt(h, 2, 14, "CONDUIT FILL CALCULATION - EMT, NIPPLE 24 IN. OR LESS");
    ExpectAt(h, 18, 10, "Allowed At 60 % (Nipple 24 In. Or Less)      =  0.897 (Sq.in)");
    ExpectAt(h, 20, 20, "REQUIRED TRADE SIZE EMT = 1-1/4 Inch");

    CloseWindowsAndForm();
    Headless twice;
    twice.Keys({key::F(6), key::F(6)});
    EXPECT_FALSE(twice.Run(ConduitFillCalculator));
    ExpectAt(twice, 1, 26, "CONDUIT FILL CALCULATION - EMT\xCD");
}

// More than the largest EMT holds: the message and a beep; a key brings
// the grid back as it was.
TEST_F(ConduitFill2023Screen, TooLargeForOneRaceway) {
    Headless h;
    h.Keys({key::Tab, key::Tab, key::Tab, key::Tab}).Type("999").Key(key::F(2));
    EXPECT_FALSE(h.Run(ConduitFillCalculator));
    ExpectAt(h, 19, 10, "Total Conductor Cross Sectional Area Too Large For 1 EMT.");
    EXPECT_EQ(h.Text(20, 20, 20), std::string(20, ' '));
    EXPECT_EQ(h.Beeps, 1);

    CloseWindowsAndForm();
    Headless back;
    back.Keys({key::Tab, key::Tab, key::Tab, key::Tab}).Type("999").Keys({key::F(2), 'x'});
    EXPECT_FALSE(back.Run(ConduitFillCalculator));
    ExpectAt(back, 6, 74, " 250");
    ExpectAt(back, 6, 42, "999");
}

}  // namespace
