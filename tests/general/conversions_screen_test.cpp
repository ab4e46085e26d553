/*
 * Runs the four conversions, 37 and 38 for loads, 310 and 311 for motors, on scripted keys and
 * reads the outcome back from the headless screen. The fixture's Run draws the calculator frame
 * and picks the converter by the choice; it gives false when the keys run out while the form still
 * waits and true when the converter returns. Keys are therefore queued before Run. Enter in the
 * last field wraps round to the first, which the tests use to go back and change entries.
 */
#include <gtest/gtest.h>

#include "general/general.h"
#include "shell/colours.h"
#include "shell/form.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace general;
using namespace shell;

namespace {

struct ConversionScreen : ScreenTest {
    // Runs the converter of the choice on the calculator frame.
    static bool Run(tui::Headless& h, const std::string& choice) {
        return h.Run([choice] {
            // The captured string is const inside the lambda, so the converter gets a local copy.
            std::string c = choice;
            DrawCalculatorFrame();
            if (c == "37" || c == "38")
                RunLoadConversion(c);
            else
                RunMotorConversion(c);
        });
    }
    // The motor forms have a fifth field and reach two rows further down, so their result stands
    // one row lower.
    static int ResultRow(const std::string& choice) { return choice == "37" || choice == "38" ? 19 : 20; }
};

// 0x18 and 0x19 are the up and down arrows of code page 437. The blank after each also ends the
// hex escape, which would otherwise take in any hex digits that follow.
const std::string MoveHelp = "\x18  \x19  To Move,       ESC To Quit";

}  // namespace

TEST_F(ConversionScreen, TitlesLabelsAndFormsOfTheFourVariants) {
    struct Case {
        const char* Choice;
        const char* Title;
        const char* Label;
        const char* Field3;
        int FormBottom;  // inner bottom row of the form window
        int Field3Width;
    } cases[] = {
        {"37", "Amperes When Volts, VA And PF Are Known",
         "Amperage Of Load:", "Enter VA or Watts of Load .............. :", 14, 5},
        {"38", "VA When Volts, Amps & PF Are Known",
         "VA of Load .... :", "Enter Amperes of Load .................. :", 14, 5},
        {"310", "MOTOR AMPS WHEN V, HP, PF & EFF ARE KNOWN",
         "Motor Amperes . :", "Horsepower of Motor ................... :", 16, 3},
        {"311", "MOTOR HP WHEN V, VA, PF & EFF ARE KNOWN",
         "Motor Horsepower:", "Amperes of Motor ...................... :", 16, 3},
    };
    for (const auto& c : cases) {
        // The test framework calls SetUp once per test, so the loop repeats it for each case.
        SetUp();
        tui::Headless h;
        EXPECT_FALSE(Run(h, c.Choice));
        std::string title = c.Title;
        int col = static_cast<int>(h.Row(2).find(title));
        // The title is centred at 40.5 less half its length, with halves going to the even column:
        // the 34 characters of choice 38 give 23.5 and so column 24. find counts from 0, screen
        // columns from 1.
        EXPECT_EQ(col + 1, RoundHalfEven(2 + 38.5 - static_cast<double>(title.size()) / 2.0)) << c.Choice;
        EXPECT_EQ(h.Fore(2, col + 1), 15) << c.Choice;
        EXPECT_EQ(h.Text(24, 24, static_cast<int>(MoveHelp.size())), MoveHelp) << c.Choice;
        int row = ResultRow(c.Choice);
        EXPECT_EQ(h.Text(row, 25, 17), c.Label) << c.Choice;
        EXPECT_EQ(h.Text(row, 42, 37), std::string(37, ' ')) << c.Choice;  // no result yet
        ExpectField(h, 12, 16, c.Field3, c.Field3Width, c.Choice);
        if (row == 19) {
            ExpectField(h, 8, 16, "Is Load Single or 3 Phase ........ [1/3] :", 1, c.Choice);
            ExpectField(h, 10, 16, "Voltage of Load ........................ :", 3, c.Choice);
            ExpectField(h, 14, 16, "Enter Percent Power Factor of Load ..... :", 3, c.Choice);
        } else {
            ExpectField(h, 8, 16, "Is Motor Single or 3 Phase ...... [1/3] :", 1, c.Choice);
            ExpectField(h, 10, 16, "Voltage of Motor ...................... :", 3, c.Choice);
            ExpectField(h, 14, 16, "Percent Power Factor of Motor ......... :", 2, c.Choice);
            ExpectField(h, 16, 16, "Percent Efficiency of Motor ........... :", 2, c.Choice);
        }
        // Left corners of a double-line border, one row above the first field and one below the
        // last inner row.
        EXPECT_EQ(h.At(7, 14).Ch, 0xC9) << c.Choice;
        EXPECT_EQ(h.At(c.FormBottom + 1, 14).Ch, 0xC8) << c.Choice;
    }
}

TEST_F(ConversionScreen, Results) {
    // Three-phase figures work out with 1.73: 10000 / (208 x 1.73 x 0.90) = 30.88. Motors take 746
    // watts per horsepower: 2 x 746 / (230 x 0.80 x 0.80) = 10.1, and 230 x 20 x 0.80 x 0.75 / 746
    // = 3.7, shown as a whole 4.
    struct Case {
        const char* Choice;
        std::initializer_list<const char*> Typed;
        // Includes the leading blanks. A percent sign marks a number too wide for its picture: 999
        // x 746 / (110 x 0.01 x 0.01) is 67750363.6, and the nearest 32-bit float is 67750360.
        const char* Result;
    } cases[] = {
        {"37", {"1", "120", "1200", "100"}, "   10.00"},     {"37", {"3", "208", "10000", "90"}, "   30.88"},
        {"38", {"3", "480", "10", "80"}, "     6643.20"},    {"38", {"1", "120", "10", "100"}, "     1200.00"},
        {"38", {"1", "120", "2.5", "100"}, "      300.00"},  {"310", {"3", "460", "10", "85", "90"}, "     12.3"},
        {"310", {"1", "230", "2", "80", "80"}, "     10.1"}, {"310", {"1", "110", "999", "1", "1"}, "%67750360.0"},
        {"311", {"1", "230", "20", "80", "75"}, "    4"},    {"311", {"3", "460", "14", "85", "90"}, "   11"},
    };
    for (const auto& c : cases) {
        SetUp();
        Colours = ColourSchemeColour;
        tui::Headless h;
        FillFields(h, c.Typed);
        EXPECT_FALSE(Run(h, c.Choice));
        std::string expected = c.Result;
        int row = ResultRow(c.Choice);
        // Label and result in the screen's colours.
        EXPECT_EQ(h.At(row, 25).Attr, tui::MakeAttr(7, 1)) << c.Choice;
        // The result starts in column 43, so this is its last character.
        EXPECT_EQ(h.At(row, 42 + static_cast<int>(expected.size())).Attr, tui::MakeAttr(7, 1)) << c.Choice;
        EXPECT_EQ(h.Text(row, 43, static_cast<int>(expected.size()) + 1), expected + " ")
            << c.Choice << " " << expected;
        EXPECT_EQ(h.Beeps, 0) << c.Choice;
    }
}

TEST_F(ConversionScreen, NoResultUntilEveryFieldIsAboveZeroAndTheLastOneStays) {
    tui::Headless h;
    FillFields(h, {"3", "208", "10000"});
    EXPECT_FALSE(Run(h, "37"));
    EXPECT_EQ(h.Text(19, 43, 36), std::string(36, ' '));

    SetUp();
    tui::Headless again;
    // The fourth Enter leads back to field 1, from where two Downs reach the watts.
    FillFields(again, {"3", "208", "10000", "90"});
    // Empty the watts: the last result stays; a zero power factor likewise.
    again.Key(key::Down).Key(key::Down).Type("\b\b\b\b\b").Key(key::Enter);
    // A power factor of 0 would mean dividing by 0, so nothing is computed and 30.88 must stay.
    again.Type("\b\b0").Key(key::Enter);
    EXPECT_FALSE(Run(again, "37"));
    EXPECT_EQ(again.Text(19, 43, 8), "   30.88");
}

TEST_F(ConversionScreen, ShorterResultLeavesNoDigitsBehind) {
    tui::Headless h;
    FillFields(h, {"1", "110", "999", "1", "1"});  // "%67750360.0"
    // Step by step the entries become 1, 230, 2, 80 and 80, which give 10.1.
    h.Key(key::Down).Key(key::Down).Type("\b\b\b2").Key(key::Enter);
    h.Type("\b80").Key(key::Enter).Type("\b80").Key(key::Enter);
    h.Key(key::Down).Type("\b\b\b230").Key(key::Enter);
    EXPECT_FALSE(Run(h, "310"));
    // The overflow filled columns 43 to 53 while the new result ends in 51, so the last two must
    // be blanked.
    EXPECT_EQ(h.Text(20, 42, 37), "      10.1" + std::string(27, ' '));
}

TEST_F(ConversionScreen, FieldsRefuseAnswersAndCharactersOutsideTheirRules) {
    struct Case {
        const char* What;
        const char* Choice;
        std::initializer_list<const char*> Typed;  // each ended by Enter
        int Beeps;
        int CursorRow;  // screen row of the field left current
        int BoxCol;     // first box column of that field
        // Empty means the box is not compared, not that it is blank: after the 9.5 case the cursor
        // is back in field 1, which holds 1.
        const char* Box;
    } cases[] = {
        {"voltage not in the list", "37", {"1", "220"}, 1, 10, 59, "220"},
        {"phase 2", "38", {"2"}, 1, 8, 59, "2"},
        {"no point in the watts", "37", {"1", "120", "12.5"}, 0, 14, 59, ""},
        {"no point in the power factor", "37", {"1", "120", "100", "9.5"}, 0, 8, 59, ""},
        {"a point in the amperes", "38", {"1", "120", "2.5"}, 0, 14, 59, ""},
        {"no point in the motor power factor", "311", {"1", "230", "2.5", "8.5"}, 0, 16, 58, ""},
        {"a point in the horsepower", "310", {"1", "230", "1.5"}, 0, 14, 58, ""},
    };
    for (const auto& c : cases) {
        SetUp();
        tui::Headless h;
        FillFields(h, c.Typed);
        EXPECT_FALSE(Run(h, c.Choice));
        EXPECT_EQ(h.Beeps, c.Beeps) << c.What;
        EXPECT_EQ(tui::Scr().CursorRow(), c.CursorRow) << c.What;
        std::string box = c.Box;
        if (!box.empty()) {
            EXPECT_EQ(h.Text(c.CursorRow, c.BoxCol, static_cast<int>(box.size())), box) << c.What;
        }
    }
    // What the digits-only fields kept: "125" and "95".
    SetUp();
    tui::Headless h;
    FillFields(h, {"1", "120", "12.5", "9.5"});
    EXPECT_FALSE(Run(h, "37"));
    EXPECT_EQ(h.Text(12, 59, 4), "125 ");
    EXPECT_EQ(h.Text(14, 59, 3), "95 ");
    // 125 / (120 x 0.95) = 1.0965, shown as 1.10. 12.5 and 9.5 would give the same amperage, so it
    // is the two box texts above that prove the points were dropped.
    EXPECT_EQ(h.Text(19, 43, 8), "    1.10");
}

TEST_F(ConversionScreen, VoltageFieldsTakeTheTenStandardVoltagesOnly) {
    // An entry must match in full: 48 is refused although 480 begins with it.
    const struct {
        const char* Volts;
        bool Taken;
    } cases[] = {
        {"110", true},  {"115", true},  {"120", true}, {"208", true}, {"230", true},
        {"240", true},  {"277", true},  {"440", true}, {"460", true}, {"480", true},
        {"220", false}, {"100", false}, {"48", false}, {"0", false},  {"600", false},
    };
    for (const char* choice : {"38", "311"}) {
        for (const auto& c : cases) {
            SetUp();
            tui::Headless h;
            FillFields(h, {"1", c.Volts});
            EXPECT_FALSE(Run(h, choice));
            EXPECT_EQ(h.Beeps, c.Taken ? 0 : 1) << choice << " " << c.Volts;
            // A voltage taken moves the cursor on to field 3 in row 12; a refused one holds it in
            // row 10.
            EXPECT_EQ(tui::Scr().CursorRow(), c.Taken ? 12 : 10) << choice << " " << c.Volts;
        }
    }
}

TEST_F(ConversionScreen, EscClosesEveryWindowAndReturns) {
    for (const char* choice : {"37", "38", "310", "311"}) {
        SetUp();
        tui::Headless h;
        FillFields(h, {"1", "120"});
        // One Esc after F2 must be enough to leave, even with the form half filled.
        h.Key(key::F(2)).Key(key::Esc);
        EXPECT_TRUE(Run(h, choice)) << choice;
        EXPECT_EQ(tui::OpenWindowCount(), 0) << choice;
        EXPECT_FALSE(FormIsBuilt()) << choice;
    }
}

TEST_F(ConversionScreen, AnUnknownChoiceReturnsAtOnce) {
    tui::Headless h;
    EXPECT_TRUE(h.Run([] {
        // No key is queued, so a converter that opened a form here would wait and Run would give
        // false.
        std::string load = "36", motor = "39";
        RunLoadConversion(load);
        RunMotorConversion(motor);
    }));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
}

TEST_F(ConversionScreen, ReachedThroughTheGeneralEntry) {
    struct Case {
        const char* Choice;
        const char* Title;
    } cases[] = {
        {"37", "Amperes When Volts, VA And PF Are Known"},
        {"38", "VA When Volts, Amps & PF Are Known"},
        {"310", "MOTOR AMPS WHEN V, HP, PF & EFF ARE KNOWN"},
        {"311", "MOTOR HP WHEN V, VA, PF & EFF ARE KNOWN"},
    };
    for (const auto& c : cases) {
        SetUp();
        tui::Headless h;
        std::string choice = c.Choice;
        std::string title;
        h.Key(key::Esc);
        EXPECT_TRUE(h.Run([&] {
            RunGeneralCalculator(choice);
            // Read directly after the calculator returns, still inside Run. Capturing by reference
            // lets the test see afterwards that choice was emptied.
            title = tui::Scr().RowText(2);
        })) << c.Choice;
        EXPECT_NE(title.find(c.Title), std::string::npos) << c.Choice;
        EXPECT_EQ(choice, "") << c.Choice;
        EXPECT_EQ(tui::OpenWindowCount(), 0) << c.Choice;
    }
}
