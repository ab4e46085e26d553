/*
 * Drives the 2023-edition voltage drop screen with scripted keystrokes and checks the characters
 * it leaves on a headless display. Keys are queued on a Headless first; Run then plays them into
 * RunVoltageDrop, and the checks read the screen by row and column. The fixture selects the 2023
 * tables before each test and restores the built-in ones afterwards. Form and windows outlive a
 * run, so a test that runs the calculator again closes them in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes/edition.h"
#include "sizing/conduit.h"
#include "tests/support/edition_fixture.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/window.h"

using namespace codes;
using namespace sizing;
using tui::Headless;

namespace {

struct VoltageDrop2023Screen : Screen2023Test {
    // The eight fields in order; an empty power factor keeps the 85 shown.
    static void Fill(Headless& h, const std::vector<std::string>& entries) {
        for (size_t i = 0; i < entries.size(); ++i) {
            // The power factor is entry 6 and already holds "85", so two Backspaces must clear it
            // or "90" would be added to the old digits. An empty entry skips this, and its Enter
            // accepts the 85.
            if (i == 6 && !entries[i].empty()) h.Keys({key::Backspace, key::Backspace});
            h.Type(entries[i]).Key(key::Enter);
        }
    }
};

TEST_F(VoltageDrop2023Screen, EightFieldsAndTheResultBoxFitTheScreen) {
    Headless h;
    // Run gives false here because the keys run out without an Esc to leave the calculator.
    EXPECT_FALSE(h.Run(RunVoltageDrop));
    EXPECT_EQ(h.Text(2, 16, 48), "VOLTAGE DROP CALCULATION - SINGLE OR THREE PHASE");
    const struct {
        const char* Prompt;
        int Width;
    } fields[] = {
        {"Enter Length Of Run in FEET ........... :", 5}, {"Enter The Source Voltage .............. :", 3},
        {"Enter Amperage of Load ................ :", 5}, {"Enter Wire Size [18 - 4/0, 250 to 2000] :", 4},
        {"Enter [C] Copper or [A] Aluminum ...... :", 1}, {"Phases (1 or 3) ....................... :", 1},
        {"Power factor (%) ...................... :", 5}, {"Raceway [P]VC [A]luminum [S]teel ...... :", 1},
    };
    for (int i = 0; i < 8; ++i) ExpectField(h, 5 + i, 17, fields[i].Prompt, fields[i].Width);
    // Row 11 is the seventh field: 5 + 6.
    EXPECT_EQ(h.Text(11, 59, 2), "85");  // the power factor's default
    EXPECT_EQ(h.Text(15, 6, 20), "Impedance (Ze) ... :");
    EXPECT_EQ(h.Text(18, 6, 20), "Percent Drop ..... :");
    // The double-line corners pin the result box to rows 14-22, columns 4-77.
    EXPECT_EQ(h.At(14, 4).Ch, 0xC9);
    EXPECT_EQ(h.At(22, 77).Ch, 0xBC);
    EXPECT_EQ(h.Text(24, 36, 10), "ESC = Quit");
}

TEST_F(VoltageDrop2023Screen, ShowsZeTheDropAndTheTableUsed) {
    struct Case {
        std::vector<std::string> Entries;  // feet, volts, amps, size, metal, phases, PF, raceway
        const char *Ze, *Dropped, *AtLoad, *Percent, *Derivation, *Edition;
    };
    // First case: Ze = 0.10 x 0.85 + 0.054 x 0.5268 = 0.1134, and three phase drops 1.732 x 65 x
    // 0.1134 = 12.77 V over 1000 ft. Single phase takes 2 in place of 1.732, giving 14.75 V. The
    // last case ignores the 90 typed and uses the DC resistance alone: 2 x 100 x 0.0103 = 2.06 V.
    const Case cases[] = {
        {{"1000", "480", "65", "2/0", "C", "3", "", "S"},
         "  0.1134 Ohms per 1000 ft",
         "  12.77 Volts",
         " 467.23 Volts",
         "   2.66 Percent",
         "Ze = R 0.10 x PF 0.8500 + XL 0.054 x sin 0.5268",
         "NEC 2023: Ch. 9 T9"},
        {{"1000", "480", "65", "2/0", "c", "1", "", "s"},
         "  0.1134 Ohms per 1000 ft",
         "  14.75 Volts",
         " 465.25 Volts",
         "   3.07 Percent",
         "Ze = R 0.10 x PF 0.8500 + XL 0.054 x sin 0.5268",
         "NEC 2023: Ch. 9 T9"},
        {{"250", "480", "230", "4/0", "C", "3", "", "A"},
         "  0.0785 Ohms per 1000 ft",
         "   7.82 Volts",
         " 472.18 Volts",
         "   1.63 Percent",
         "Ze = R 0.067 x PF 0.8500 + XL 0.041 x sin 0.5268",
         "NEC 2023: Ch. 9 T9"},
        {{"1000", "240", "100", "1250", "C", "1", "90", "P"},
         "  0.0103 Ohms per 1000 ft",
         "   2.06 Volts",
         " 237.94 Volts",
         "   0.86 Percent",
         "Not in Ch. 9 T9: DC resistance 0.0103 at PF 100 %",
         "NEC 2023: Ch. 9 T8"},
    };
    for (const Case& c : cases) {
        // The previous case ended without Esc, so its form must go before this one starts.
        CloseWindowsAndForm();
        Headless h;
        Fill(h, c.Entries);
        EXPECT_FALSE(h.Run(RunVoltageDrop));
        const std::string what = c.Entries[3] + " " + c.Entries[5] + " phase";
        EXPECT_EQ(h.Text(15, 28, 25), c.Ze) << what << "\n" << h.Dump();
        EXPECT_EQ(h.Text(16, 27, 13), c.Dropped) << what;
        EXPECT_EQ(h.Text(17, 27, 13), c.AtLoad) << what;
        EXPECT_EQ(h.Text(18, 27, 15), c.Percent) << what;
        // Comparing the full 70 columns also catches stray text behind a shorter line.
        EXPECT_EQ(h.Text(20, 6, 70), Pad(c.Derivation, 70)) << what;
        EXPECT_EQ(h.Text(21, 6, 70), Pad(c.Edition, 70)) << what;
        EXPECT_EQ(h.Beeps, 0) << what;
    }
}

// A power factor of 0 is refused once with a message, and the old results
// go; corrected, the drop is shown.
TEST_F(VoltageDrop2023Screen, RefusesAPowerFactorOutsideItsRange) {
    Headless h;
    // A valid first entry puts results on the screen, so the blanks checked below prove they were
    // erased.
    Fill(h, {"1000", "480", "65", "2/0", "C", "3", "", "S"});
    // The last Enter went round to the first field: up to the power
    // factor, 0, then on through the raceway field.
    h.Keys({key::Up, key::Up, key::Backspace, key::Backspace}).Type("0").Key(key::Enter);
    h.Key(key::Enter);  // the message's key
    h.Key(key::Enter);  // the raceway field again: no second message
    EXPECT_FALSE(h.Run(RunVoltageDrop));
    EXPECT_EQ(h.Beeps, 1);
    EXPECT_EQ(h.Text(16, 27, 13), std::string(13, ' '));
    EXPECT_EQ(h.Text(21, 6, 20), std::string(20, ' '));

    CloseWindowsAndForm();
    Headless fixed;
    // 101 is just past the upper end, as 0 was past the lower.
    Fill(fixed, {"1000", "480", "65", "2/0", "C", "3", "101", "S"});
    fixed.Key(key::Enter);  // the message
    // Three Backspaces remove "101". The Enter that leaves the power factor recomputes at once, so
    // the raceway needs no second Enter.
    fixed.Keys({key::Up, key::Up, key::Backspace, key::Backspace, key::Backspace}).Type("85").Key(key::Enter);
    EXPECT_FALSE(fixed.Run(RunVoltageDrop));
    // The one beep belongs to the refused 101; the corrected 85 adds none.
    EXPECT_EQ(fixed.Beeps, 1);
    EXPECT_EQ(fixed.Text(16, 27, 13), "  12.77 Volts") << fixed.Dump();
}

}  // namespace
