/*
 * Tests the motor circuit calculator that asks for four nameplate values, power factor among them,
 * and takes the rest from the lists under F2 to F9. Keys are queued on a Headless, Run plays them
 * through MotorCircuitCalculator, and the screen is read back by row and column. Run gives false
 * when the keys end with the screen open, true once Esc has closed it. Results need the fields and
 * the selections, so the result tests build on Nameplate and Lists and then vary a key or two.
 * ResetScreenState separates two runs in one test, because windows left open by the first would
 * remain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/colours.h"
#include "shell/form.h"
#include "sizing/conduit.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/window.h"

using namespace shell;
using tui::Headless;

namespace {

struct MotorScreen : ScreenTest {
    // The four nameplate fields from field 1 (field 1 is current again after).
    static void Nameplate(Headless& h, const char* amps, const char* serviceFactor, const char* rise,
                          const char* powerFactor) {
        FillFields(h, {amps, serviceFactor, rise, powerFactor});
    }
    // Function key n, the cursor moved down from line `from` to `line`, Enter.
    static void Pick(Headless& h, int fkey, int line, int from = 1) {
        // `from` has to be the line the list opens on, 1 for the lists used here except F8. A
        // wrong value moves the cursor too far or not far enough and chooses another line.
        h.Key(key::F(fkey));
        ChooseLine(h, from, line);
    }
    // Every list of the worked example except those named by their key.
    static void Lists(Headless& h, std::initializer_list<int> skip = {}) {
        const auto skipped = [&](int k) {
            for (int s : skip)
                if (s == k) return true;
            return false;
        };
        const std::pair<int, int> picks[] = {{2, 1}, {3, 1}, {4, 6}, {5, 10}, {6, 2}, {7, 7}, {9, 4}};
        for (auto [fkey, line] : picks)
            if (!skipped(fkey)) Pick(h, fkey, line);
        if (!skipped(8)) Pick(h, 8, 2, 2);  // the ambient list starts on 26-30 C
    }
    static void Example(Headless& h) {
        // 27 A is the nameplate current and feeds the overload line; the conductor is sized from
        // the 28 A the table gives for 5 HP at 230 V. The two differ, so a mix-up would show in
        // the results.
        Nameplate(h, "27", "1.15", "40", "80");
        Lists(h);
    }
    // The labels stay on screen when the results are cleared, so the value cells are checked and
    // not whole rows: two columns on rows 14 to 18, one wide cell on rows 19 to 21.
    static bool ResultsBlank(const Headless& h) {
        for (int row = 14; row <= 18; ++row)
            if (h.Text(row, 32, 10) != std::string(10, ' ') || h.Text(row, 72, 8) != std::string(8, ' ')) return false;
        for (int row = 19; row <= 21; ++row)
            if (h.Text(row, 26, 54) != std::string(54, ' ')) return false;
        return true;
    }
    // The message box text, with runs of blanks and line breaks as one blank.
    static std::string MessageText(const Headless& h) { return FlatText(h, 14, 21, 10, 60); }
};

}  // namespace

TEST_F(MotorScreen, FrameLabelsAndForm) {
    Headless h;
    EXPECT_FALSE(h.Run(MotorCircuitCalculator));
    EXPECT_NE(h.Row(2).find("MOTOR CIRCUIT SPECIFICATION"), std::string::npos);
    EXPECT_EQ(h.Fore(2, 40), 15);
    // Rows 3 and 22 divide the screen; 0xCC and 0xB9 join their double line to the side borders,
    // where a plain border character would leave a gap.
    for (int row : {3, 22}) {
        EXPECT_EQ(h.At(row, 1).Ch, 0xCC);
        EXPECT_EQ(h.Text(row, 2, 78), std::string(78, '\xCD'));
        EXPECT_EQ(h.At(row, 80).Ch, 0xB9);
    }
    EXPECT_NE(h.Row(23).find("ESC=Quit  F1=Help   F2=Motor Type  F3=Start Method  F4=Voltage  F5=HP"),
              std::string::npos);
    EXPECT_NE(h.Row(24).find("F6=Code Ltr.  F7=Wire Type  F8=Ambient Temp  F9=Overcurrent Type"), std::string::npos);
    EXPECT_EQ(h.At(8, 2).Ch, 0xDA);
    EXPECT_EQ(h.At(8, 79).Ch, 0xBF);
    EXPECT_EQ(h.At(13, 2).Ch, 0xC0);
    EXPECT_EQ(h.At(13, 79).Ch, 0xD9);
    EXPECT_EQ(h.At(10, 2).Ch, 0xB3);
    struct Label {
        int Row, Col;
        const char* Text;
    };
    // clang-format off
    const Label labels[] = {
        {9, 4, "MOTOR TYPE:"},          {9, 38, "START METHOD:"},
        {10, 4, "PHASE: 1"},            {10, 17, "VOLTAGE:"},
        {10, 36, "HP:"},                {10, 50, "CODE LETTER:"},
        {11, 4, "WIRE TYPE:"},          {11, 34, "OVERCURRENT TYPE:"},
        {12, 4, "WIRE TEMP RATING USED:"}, {12, 34, "AMBIENT TEMP:"},
        {14, 3, "Full Load Amperage x 125% . :"}, {15, 3, "Correction Multipliers:"},
        {16, 3, "Ambient Temperature ....... :"}, {17, 3, "Power Factor .............. :"},
        {18, 3, "WIRE AMPACITY REQUIRED .... :"}, {14, 43, "Wire Ampacity (Table 310-16):"},
        {15, 43, "Derating Factors:"},    {16, 43, "Ambient Temperature ....... :"},
        {17, 43, "ADJUSTED AMPACITY ......... :"}, {19, 3, "CONDUCTOR SIZE ...... :"},
        {20, 3, "OVERLOAD PROTECTION . :"}, {21, 3, "OVERCURRENT PROTECTION:"},
    };
    // clang-format on
    for (const Label& l : labels) EXPECT_EQ(h.Text(l.Row, l.Col, static_cast<int>(std::string(l.Text).size())), l.Text);
    // The form: single frame round rows 5-6, columns 3-78.
    EXPECT_EQ(h.At(4, 2).Ch, 0xDA);
    EXPECT_EQ(h.At(7, 79).Ch, 0xD9);
    EXPECT_EQ(h.Text(5, 4, 31), "Nameplate Full Load Amperage. :");
    EXPECT_EQ(h.Text(5, 43, 31), "Nameplate Temperature Rise(" + Deg + "C):");
    EXPECT_EQ(h.Text(6, 43, 31), "Percent Motor Power Factor .. :");
    // Background 7 marks the input boxes. Column 36 is one blank after the 31-character prompt at
    // column 4, and column 78 is the last cell before the form's frame.
    EXPECT_EQ(h.Back(5, 36), 7);
    EXPECT_EQ(h.Back(6, 78), 7);
    EXPECT_TRUE(ResultsBlank(h));
}

TEST_F(MotorScreen, WorkedExampleShowsEveryFactorAndEscLeavesCleanly) {
    Headless h;
    // 28 A x 1.25 = 35.00 A. At 26-30 C the ambient multiplier is 1.00, and a power factor of 80 %
    // gives 1 / 0.80 = 1.25, so the wire must carry 43.75 A and 8 AWG with 50 A is chosen. The
    // overload is 27 A x 1.25 = 33.75 A.
    Example(h);
    EXPECT_FALSE(h.Run(MotorCircuitCalculator)) << h.Dump();
    EXPECT_EQ(h.Beeps, 0);
    struct Slot {
        int Row, Col;
        std::string Text;
    };
    // clang-format off
    const Slot slots[] = {
        {14, 32, "  35.00"}, {16, 32, "   1.00"}, {17, 32, "   1.25"}, {18, 32, "  43.75"},
        {14, 72, "  50.00"}, {16, 72, "   1.00"}, {17, 72, "  50.00"},
        {19, 27, Pad("   8  Awg.", 53)},
        {20, 27, Pad(" 27 Amps x 125 % =  33.75 Amps", 53)},
        {21, 27, Pad("  87.50 Amps:   Next Std. Size = 90 Amps", 53)},
        // The selections beside their labels.
        {9, 16, Pad("Squirrel Cage", 13)}, {9, 52, Pad("Full Voltage", 15)}, {10, 26, "230"},
        {10, 40, Pad("5", 5)}, {10, 63, Pad("F To V", 14)}, {11, 15, "THWN Copper  "},
        {11, 52, Pad("Inverse Time Cct. Breaker", 26)}, {12, 26, " 75" + Deg + "C"},
        {12, 48, Pad("26-30" + Deg + "C  =   79-86" + Deg + "F", 29)},
    };
    // clang-format on
    for (const Slot& s : slots)
        EXPECT_EQ(h.Text(s.Row, s.Col, static_cast<int>(s.Text.size())), s.Text) << s.Row << "," << s.Col;
    EXPECT_EQ(h.Fore(21, 30), Colours.ScreenFore);
    ResetScreenState();

    // The same keys with Esc at the end: finished results must not hold the screen open, raise a
    // message or leave a window behind.
    Headless esc;
    Example(esc);
    esc.Key(key::Esc);
    EXPECT_TRUE(esc.Run(MotorCircuitCalculator));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
    EXPECT_EQ(esc.Beeps, 0);
}

// 7.5 HP at 115 V (80 A) with power factor 75 on aluminum THHN at 51-55 C
// needs exactly 175.00 A, and 3/0 is listed at 175.
TEST_F(MotorScreen, RequiredAmpacityEqualToTheListedOneTakesThatSize) {
    Headless h;
    // 80 A x 1.25 is 100 A before the ambient and power factor multipliers raise it to 175.00 A.
    // If the size search asked for more than the need, or rounding added a trace to it, 3/0 would
    // be passed over for a larger size.
    Nameplate(h, "80", "1.15", "40", "75");
    for (auto [fkey, line] :
         std::initializer_list<std::pair<int, int>>{{2, 1}, {3, 1}, {4, 2}, {5, 11}, {6, 2}, {7, 16}, {9, 4}})
        Pick(h, fkey, line);
    Pick(h, 8, 7, 2);
    EXPECT_FALSE(h.Run(MotorCircuitCalculator)) << h.Dump();
    EXPECT_EQ(h.Text(18, 32, 7), " 175.00");
    EXPECT_EQ(h.Text(14, 72, 7), " 175.00");
    EXPECT_EQ(h.Text(19, 27, 10), " 3/0  Awg.");
    EXPECT_EQ(h.Beeps, 0);
}

// The same 2.9 A x 1.25 = 3.625 reaches row 14 (table current), row 18
// (required ampacity, kept as a single) and row 20 (nameplate) by different
// binary paths; all print 3.63.
TEST_F(MotorScreen, EqualQuantitiesPrintEqual) {
    Headless h;
    // A power factor of 100 and the 26-30 C range keep both multipliers at 1.00, so rows 14 and 18
    // stand for the same amount. 3.625 lies halfway between two printable values, where a tiny
    // binary error would decide between 3.62 and 3.63.
    Nameplate(h, "2.9", "1.15", "40", "100");
    for (auto [fkey, line] :
         std::initializer_list<std::pair<int, int>>{{2, 1}, {3, 1}, {4, 6}, {5, 2}, {6, 2}, {7, 7}, {9, 4}})
        Pick(h, fkey, line);
    Pick(h, 8, 2, 2);
    EXPECT_FALSE(h.Run(MotorCircuitCalculator)) << h.Dump();
    EXPECT_EQ(h.Text(14, 32, 7), "   3.63");
    EXPECT_EQ(h.Text(18, 32, 7), "   3.63");
    EXPECT_EQ(h.Text(20, 27, 30), " 2.9 Amps x 125 % =   3.63 Amp");
}

TEST_F(MotorScreen, DrawsInTheScreenColoursAndTheFormInWhiteOnBlack) {
    // The scheme has to be set before Run, since the colours are applied as the screen is drawn.
    Colours = ColourSchemeColour;
    Headless h;
    Example(h);
    EXPECT_FALSE(h.Run(MotorCircuitCalculator));
    struct Cell {
        int Row, Col, Fore, Back;
    };
    // clang-format off
    const Cell cells[] = {
        {1, 1, 7, 1},   {2, 40, 15, 1}, {3, 40, 7, 1},  {22, 40, 7, 1}, {8, 2, 7, 1},   {9, 4, 7, 1},
        {9, 16, 7, 1},  {12, 48, 7, 1}, {14, 36, 7, 1}, {17, 76, 7, 1}, {21, 30, 7, 1}, {23, 10, 7, 1},
        {5, 4, 7, 0},   {5, 36, 0, 7},
    };
    // clang-format on
    for (const Cell& c : cells) {
        EXPECT_EQ(h.Fore(c.Row, c.Col), c.Fore) << c.Row << "," << c.Col;
        EXPECT_EQ(h.Back(c.Row, c.Col), c.Back) << c.Row << "," << c.Col;
    }
}

TEST_F(MotorScreen, ListShortTexts) {
    // The screen shows a shorter text than the list line it comes from: the F5 list has ".17
    // (1/6)", the slot beside its label "1/6".
    struct Case {
        int Fkey, Line, Row, Col, Width;
        const char* Text;
    };
    // clang-format off
    const Case cases[] = {
        {2, 2, 9, 16, 13, "Wound Rotor"},     {3, 4, 9, 52, 15, "Autotransformer"},
        {3, 2, 9, 52, 15, "Resistor"},        {4, 1, 10, 26, 3, "110"},
        {4, 4, 10, 26, 3, "208"},             {5, 1, 10, 40, 5, "1/6"},
        {5, 3, 10, 40, 5, "1/3"},             {5, 5, 10, 40, 5, "3/4"},
        {5, 6, 10, 40, 5, "1"},               {5, 7, 10, 40, 5, "1.5"},
        {5, 12, 10, 40, 5, "10"},             {6, 3, 10, 63, 14, "B To E"},
        {6, 1, 10, 63, 14, "No Code Letter"}, {9, 1, 11, 52, 26, "Non Timedelay Fuse"},
        {9, 3, 11, 52, 26, "Instantaneous Trip Breaker"},
    };
    // clang-format on
    for (const Case& c : cases) {
        ResetScreenState();
        Headless h;
        Pick(h, c.Fkey, c.Line);
        EXPECT_FALSE(h.Run(MotorCircuitCalculator));
        EXPECT_EQ(h.Text(c.Row, c.Col, c.Width), Pad(c.Text, c.Width)) << "F" << c.Fkey << " line " << c.Line;
        EXPECT_EQ(tui::OpenWindowCount(), 1);  // the list has gone, the form stays
    }
}

TEST_F(MotorScreen, ListsOpenAtTheirRows) {
    struct Case {
        int Fkey, FrameRow, Items;
        const char* Title;
    };
    // clang-format off
    const Case cases[] = {
        {2, 16, 2, "Select Motor Type"}, {3, 15, 4, "Select Start Method"}, {4, 15, 7, "Select Volts"},
        {5, 9, 12, "Select HP"},         {6, 15, 4, "Code Letter"},         {9, 15, 4, "Overcurrent Type"},
        {7, 3, 21, "Wire Type"},         {8, 11, 10, "Select Ambient Temperature"},
    };
    // clang-format on
    for (const Case& c : cases) {
        ResetScreenState();
        Headless h;
        h.Key(key::F(c.Fkey));
        EXPECT_FALSE(h.Run(MotorCircuitCalculator));
        EXPECT_NE(h.Row(c.FrameRow).find(c.Title), std::string::npos) << c.Title;
        // The bottom border comes right after the items: the F2 list has its title on row 16, two
        // items below it and its corner on row 19.
        EXPECT_NE(h.Row(c.FrameRow + c.Items + 1).find('\xD9'), std::string::npos) << c.Title;
        EXPECT_EQ(tui::OpenWindowCount(), 2);
    }
}

TEST_F(MotorScreen, OwnListsShowTheirLinesAsWritten) {
    struct Case {
        int Fkey, FrameRow;
        std::vector<std::string> Lines;
    };
    // clang-format off
    const Case cases[] = {
        {2, 16, {"  Squirrel Cage  ", "  Wound Rotor"}},
        {3, 15, {"  Full Voltage", "  Resistor", "  Reactor", "  Autotransformer  "}},
        {4, 15, {"     110     ", "     115", "     120", "     208", "     220", "     230", "     240"}},
        {5, 9,
         {" .17 (1/6)", " .25 (1/4)", " .3  (1/3)", " .5  (1/2)", " .75 (3/4)", " 1         ", " 1.5", " 2", " 3",
          " 5", " 7.5", " 10"}},
        {6, 15, {"No Code Letter", "F To V", "B To E", "A"}},
        {9, 15, {"Non Timedelay Fuse", "Time Delay Fuse", "Instantaneous Trip Breaker", "Inverse Time Cct. Breaker"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        ResetScreenState();
        Headless h;
        h.Key(key::F(c.Fkey));
        EXPECT_FALSE(h.Run(MotorCircuitCalculator));
        // A list is as wide as its longest line with one blank on either side. For F3 that line is
        // Autotransformer, 19 characters with its own blanks, so 21 cells lie between the borders.
        size_t longest = 0;
        for (const std::string& l : c.Lines) longest = std::max(longest, l.size());
        // The trailing blanks of a line count towards the window's width.
        const std::string top = h.Row(c.FrameRow);
        // find counts from 0 and screen columns from 1, hence the + 1.
        const int left = static_cast<int>(top.find('\xDA')) + 1, right = static_cast<int>(top.find('\xBF')) + 1;
        EXPECT_EQ(right - left - 1, static_cast<int>(longest) + 2) << "F" << c.Fkey;
        for (size_t i = 0; i < c.Lines.size(); ++i)
            EXPECT_EQ(h.Text(c.FrameRow + 1 + static_cast<int>(i), left + 1, right - left - 1),
                      " " + Pad(c.Lines[i], longest) + " ")
                << "F" << c.Fkey << " line " << i + 1;
        EXPECT_EQ(h.Back(c.FrameRow + 1, left + 1), 7);  // the cursor on line 1
        EXPECT_EQ(h.Back(c.FrameRow + 2, left + 1), 0);
    }
}

TEST_F(MotorScreen, WoundRotorHasNoCodeLetterToChoose) {
    Headless h;
    Nameplate(h, "27", "1.15", "40", "80");
    // Leaves F2 and F6 out so that the code letter can be chosen first and the motor type
    // afterwards, the order in which an earlier letter has to be replaced.
    Lists(h, {2, 6});
    Pick(h, 6, 3);     // B To E for a squirrel cage, before the motor type is chosen
    Pick(h, 2, 2);     // Wound Rotor
    h.Key(key::F(6));  // no list: the code letter stays "No Code Letter"
    EXPECT_FALSE(h.Run(MotorCircuitCalculator)) << h.Dump();
    EXPECT_EQ(tui::OpenWindowCount(), 1);
    EXPECT_EQ(h.Text(9, 16, 13), Pad("Wound Rotor", 13));
    EXPECT_EQ(h.Text(10, 63, 14), "No Code Letter");
    // A wound rotor's inverse time breaker: 28 x 1.25 x 1.5 = 52.5, next 60.
    EXPECT_EQ(h.Text(21, 27, 40), "  52.50 Amps:   Next Std. Size = 60 Amps");
    ResetScreenState();

    Headless b;
    Lists(b, {6});
    Pick(b, 2, 2);
    b.Key(key::F(6)).Key(key::Down);  // the Down would move a list; there is none
    EXPECT_FALSE(b.Run(MotorCircuitCalculator));
    EXPECT_EQ(b.Text(10, 63, 14), "No Code Letter");
}

TEST_F(MotorScreen, EscInAListClearsThatSelectionAndTheResults) {
    Headless h;
    Example(h);
    // Esc goes to the open list and not to the form, so the screen stays up and Run gives false.
    h.Keys({key::F(4), key::Esc});
    EXPECT_FALSE(h.Run(MotorCircuitCalculator));
    EXPECT_EQ(h.Beeps, 0);
    EXPECT_EQ(h.Text(10, 26, 3), "   ");
    EXPECT_TRUE(ResultsBlank(h));
    EXPECT_EQ(h.Text(9, 16, 13), Pad("Squirrel Cage", 13));  // the others stay
    ResetScreenState();

    // Choosing again brings the results back.
    Headless again;
    Example(again);
    again.Keys({key::F(4), key::Esc});
    Pick(again, 4, 6);
    EXPECT_FALSE(again.Run(MotorCircuitCalculator));
    EXPECT_EQ(again.Text(18, 32, 7), "  43.75");
}

TEST_F(MotorScreen, MissingFieldClearsTheResultsSilently) {
    Headless h;
    Example(h);
    // Field 1 is current after Example, so Down goes to the service factor and four Backspaces
    // remove 1.15. Enter then returns the form with that field empty, which blanks the results
    // without a message.
    h.Keys({key::Down, key::Backspace, key::Backspace, key::Backspace, key::Backspace, key::Enter});
    EXPECT_FALSE(h.Run(MotorCircuitCalculator));
    EXPECT_EQ(h.Beeps, 0);
    EXPECT_TRUE(ResultsBlank(h));
}

TEST_F(MotorScreen, WireTooCoolForTheAmbientIsRefused) {
    // TW is a 60 C wire and the chosen range starts above that. F8 is picked last, so the message
    // comes up when the keys of this helper have been played, and the next key queued by a test
    // answers it.
    const auto tooHot = [](Headless& h) {
        Nameplate(h, "27", "1.15", "40", "80");
        Lists(h, {7, 8});
        Pick(h, 7, 1);     // TW copper 60 C
        Pick(h, 8, 9, 2);  // 61-70 C
    };
    {
        Headless h;
        tooHot(h);
        EXPECT_FALSE(h.Run(MotorCircuitCalculator));
        EXPECT_EQ(h.Beeps, 1);
        EXPECT_NE(MessageText(h).find("ERROR"), std::string::npos);
        EXPECT_NE(MessageText(h).find("exceeds the selected conductor's maximum temperature rating. You must"),
                  std::string::npos)
            << MessageText(h);
    }
    ResetScreenState();
    {
        Headless h;
        tooHot(h);
        h.Key(' ');
        EXPECT_FALSE(h.Run(MotorCircuitCalculator));
        EXPECT_TRUE(ResultsBlank(h));
        EXPECT_EQ(tui::OpenWindowCount(), 1);
    }
    ResetScreenState();
    {
        // Each return of the form repeats the message, until the wire suits.
        Headless h;
        tooHot(h);
        // The first blank closes the message, Enter returns the form and brings it up again, and
        // the second blank closes that one, so F7 reaches the form. That makes the two beeps.
        h.Key(' ').Key(key::Enter).Key(' ');
        Pick(h, 7, 6);  // THHN copper 90 C: .58 at 61-70 C
        EXPECT_FALSE(h.Run(MotorCircuitCalculator));
        EXPECT_EQ(h.Beeps, 2);
        EXPECT_EQ(h.Text(16, 72, 7), "   0.58");
        // The multiplier is the reciprocal of the derating factor: 1 / 0.58 = 1.72.
        EXPECT_EQ(h.Text(16, 32, 7), "   1.72");
    }
    ResetScreenState();
    {
        // Esc too returns the form: the message comes back before the
        // screen closes.
        Headless h;
        tooHot(h);
        // The blank has closed the first message, so Esc reaches the form. With no key left for
        // the second message, Run ends while it is showing and gives false.
        h.Key(' ').Key(key::Esc);
        EXPECT_FALSE(h.Run(MotorCircuitCalculator));
        EXPECT_EQ(h.Beeps, 2);
        EXPECT_NE(MessageText(h).find("maximum temperature rating."), std::string::npos);
        ResetScreenState();

        Headless out;
        tooHot(out);
        // The last blank dismisses the repeated message, after which the screen closes without a
        // second Esc.
        out.Key(' ').Key(key::Esc).Key(' ');
        EXPECT_TRUE(out.Run(MotorCircuitCalculator));
        EXPECT_EQ(out.Beeps, 2);
        EXPECT_EQ(tui::OpenWindowCount(), 0);
    }
}

TEST_F(MotorScreen, HelpKeyShowsTheTemperatureLimitsAndPutsTheScreenBack) {
    Headless h;
    Example(h);
    EXPECT_FALSE(h.Run(MotorCircuitCalculator));
    // The finished screen serves as the pattern: once help is closed, the whole dump must match
    // it.
    const std::string before = h.Dump();
    ResetScreenState();

    Headless help;
    Example(help);
    help.Key(key::F(1));
    EXPECT_FALSE(help.Run(MotorCircuitCalculator));
    EXPECT_NE(help.Dump().find("CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS"), std::string::npos);
    ResetScreenState();

    Headless back;
    Example(back);
    // Esc closes the help and not the calculator, so Run still gives false.
    back.Keys({key::F(1), key::Esc});
    EXPECT_FALSE(back.Run(MotorCircuitCalculator));
    EXPECT_EQ(back.Dump(), before);
    ResetScreenState();

    // The form goes on in field 1.
    Headless more;
    Example(more);
    // Two Backspaces take out the 27 with no move between fields first, so the new value shows in
    // the overload line: 30 A x 1.25 = 37.50 A.
    more.Keys({key::F(1), key::Esc, key::Backspace, key::Backspace});
    more.Type("30").Key(key::Enter);
    EXPECT_FALSE(more.Run(MotorCircuitCalculator));
    EXPECT_EQ(more.Text(20, 27, 30), " 30 Amps x 125 % =  37.50 Amps");
}
