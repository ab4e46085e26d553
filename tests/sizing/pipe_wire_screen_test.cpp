/*
 * Drives the interactive calculator on a headless screen with scripted keys and checks the
 * characters, colours and beeps that result. A test first queues its keys on a Headless, in the
 * order a user would press them, and then passes the calculator to Run; Run gives true when Esc
 * has closed the screen and false when the keys ran out first. The fixture's helpers queue the
 * picks and read the result slots back by row and column. A run that ends without Esc leaves its
 * windows open, so tests with several sessions clear up between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/colours.h"
#include "shell/form.h"
#include "sizing/conduit.h"
#include "sizing/selections.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/window.h"

using namespace shell;
using tui::Headless;

namespace {

// The helpers are static and keep no state: the picks only add keys to the Headless they are
// given, so the order of the calls is the order in which the calculator meets the inputs.
struct PipeWireScreen : ScreenTest {
    // A list pick: function key, the cursor moved from its start to the line, Enter.
    static void Pick(Headless& h, int fkey, int from, int line) {
        h.Key(key::F(fkey));
        // The start line has to be the one the list really opens on; with a wrong one the cursor
        // would stop on a different line and another entry would be taken.
        ChooseLine(h, from, line);
    }
    static void Circuit(Headless& h, int line) { Pick(h, 2, 1, line); }
    static void Wire(Headless& h, int line) { Pick(h, 3, 1, line); }
    // The ambient list starts on its second line.
    static void Ambient(Headless& h, int line) { Pick(h, 4, 2, line); }

    // The result slots the screen clears, as a map of what shows in them.
    struct Results {
        // Read fills these by position, so the order here and the order of its slots must change
        // together.
        std::string Ampacity, Ambient, Multiplier, Adjusted, Quantity, Size, Pipe, Dropped, AtLoad, Percent;
    };
    static Results Read(const Headless& h) {
        // The slots have fixed widths and keep their trailing blanks, which is why expectations go
        // through Pad: 10 cells for numbers, 13 for the wire and pipe sizes.
        return {h.Text(14, 37, 10), h.Text(16, 37, 10), h.Text(17, 37, 10), h.Text(19, 37, 10), h.Text(21, 19, 10),
                h.Text(21, 41, 13), h.Text(21, 66, 13), h.Text(15, 69, 10), h.Text(16, 69, 10), h.Text(17, 69, 10)};
    }
    static bool ResultsBlank(const Headless& h) {
        const Results r = Read(h);
        // A slot is blank only if it holds nothing but spaces, so a single character left over
        // from an earlier result is caught. A field added to Results has to be added here as well,
        // or its leftovers go unnoticed.
        for (const std::string* s : {&r.Ampacity, &r.Ambient, &r.Multiplier, &r.Adjusted, &r.Quantity, &r.Size, &r.Pipe,
                                     &r.Dropped, &r.AtLoad, &r.Percent})
            if (s->find_first_not_of(' ') != std::string::npos) return false;
        return true;
    }
    // The text inside a message box's inner area (with its title and the
    // key prompt on the frame lines), read row after row with runs of
    // blanks and line breaks taken as one blank: the box word-wraps.
    static std::string BoxText(const Headless& h, int top, int left, int bottom, int right) {
        // One row more at the top and bottom takes in the frame lines, and both columns are
        // included in the width: 20 to 57 makes 38.
        return FlatText(h, top - 1, bottom + 1, left, right - left + 1);
    }
    // Looking only inside the place of this box, instead of the whole screen, also checks that the
    // message appears where it should.
    static bool AmpsMessage(const Headless& h, const std::string& text) {
        return BoxText(h, 10, 20, 14, 57).find(text) != std::string::npos;
    }
    static bool WideMessage(const Headless& h, const std::string& text) {
        return BoxText(h, 15, 10, 20, 69).find(text) != std::string::npos;
    }
    // Looks through the plain dump, so it suits words that stand on one row; a phrase that may be
    // wrapped has to go through the box helpers.
    static bool Shows(const Headless& h, const std::string& text) { return h.Dump().find(text) != std::string::npos; }
    // The worked example's inputs.
    static void Example(Headless& h) {
        // The values go in the order of the form: drop limit in percent, amperes, source volts,
        // feet.
        FillFields(h, {"3", "40", "240", "100"});
        Circuit(h, 1);
        Wire(h, 7);
        Ambient(h, 3);
    }
};

}  // namespace

TEST_F(PipeWireScreen, FrameLabelsAndForm) {
    Headless h;
    // No keys are queued, so this is the bare screen before any input.
    EXPECT_FALSE(h.Run(PipeAndWireCalculator));
    EXPECT_EQ(h.Text(2, 30, 20), "PIPE & WIRE SELECTOR");
    EXPECT_EQ(h.Fore(2, 30), 15);
    // Frames are checked by their code page 437 characters: 0xC9 and 0xBC are corners of a double
    // frame, 0xBA is its side and 0xCC a side with a branch to the right.
    EXPECT_EQ(h.At(3, 1).Ch, 0xCC);
    EXPECT_EQ(h.At(10, 2).Ch, 0xC9);
    EXPECT_EQ(h.At(23, 79).Ch, 0xBC);
    EXPECT_EQ(h.At(23, 1).Ch, 0xBA);
    EXPECT_EQ(h.At(23, 80).Ch, 0xBA);
    EXPECT_EQ(h.Text(11, 4, 13), "CIRCUIT TYPE:");
    EXPECT_EQ(h.Text(12, 4, 13), "AMBIENT TEMP:");
    EXPECT_EQ(h.Text(12, 48, 10), "WIRE TYPE:");
    EXPECT_EQ(h.Text(13, 48, 22), "WIRE TEMP RATING USED:");
    EXPECT_EQ(h.Text(14, 4, 32), "WIRE AMPACITY (Table 310-16) . :");
    EXPECT_EQ(h.Text(15, 4, 17), "DERATING FACTORS:");
    EXPECT_EQ(h.Text(16, 4, 32), "Ambient Temperature .......... :");
    EXPECT_EQ(h.Text(17, 4, 32), "Current Carrying Conductors .. :");
    // One blank on each side of the 39 dashes makes the 41 cells, so the rule is checked not to
    // touch what stands beside it.
    EXPECT_EQ(h.Text(18, 3, 41), " " + std::string(39, '-') + " ");
    EXPECT_EQ(h.Text(19, 4, 32), "Adjusted Ampacity ............ :");
    EXPECT_EQ(h.Text(21, 4, 14), "WIRE QUANTITY:");
    EXPECT_EQ(h.Text(21, 30, 10), "WIRE SIZE:");
    EXPECT_EQ(h.Text(21, 55, 10), "PIPE SIZE:");
    EXPECT_EQ(h.Text(15, 48, 20), "Volts Dropped .... :");
    EXPECT_EQ(h.Text(16, 48, 20), "Volts at Load .... :");
    EXPECT_EQ(h.Text(17, 48, 20), "Percent Drop ..... :");
    EXPECT_EQ(h.Text(24, 8, 66), " ESC=Quit  F1=Help  F2=Circuit Type  F3=Wire Type  F4=Ambient Temp");
    // The form: single frame round rows 5-8, columns 3-78; boxes after the prompts.
    EXPECT_EQ(h.At(4, 2).Ch, 0xDA);
    EXPECT_EQ(h.At(9, 79).Ch, 0xD9);
    EXPECT_EQ(h.Text(5, 3, 63), "Maximum PERCENT Of Voltage Drop (0 = don't use voltdrop calc) :");
    EXPECT_EQ(h.Text(8, 3, 63), "Enter Length Of Wire Run in Feet ............................ :");
    // The prompts fill columns 3 to 65, so column 67 is the first cell of the entry box, told from
    // the prompt by its light background.
    EXPECT_EQ(h.Back(6, 67), 7);
    EXPECT_TRUE(ResultsBlank(h));
}

TEST_F(PipeWireScreen, WorkedExampleShowsTheDerivationAndEscLeavesCleanly) {
    Headless h;
    Example(h);
    EXPECT_FALSE(h.Run(PipeAndWireCalculator)) << h.Dump();
    const Results r = Read(h);
    // The column reads as a sum worked downwards: 50 A listed x .94 x 1.00 = 47.00 A, which
    // carries the 40 A load.
    EXPECT_EQ(r.Ampacity, Pad("    50", 10));
    EXPECT_EQ(r.Ambient, Pad("  0.94", 10));
    EXPECT_EQ(r.Multiplier, Pad("  1.00", 10));
    EXPECT_EQ(r.Adjusted, Pad(" 47.00", 10));
    EXPECT_EQ(r.Quantity, Pad(" 2 ", 10));
    EXPECT_EQ(r.Size, Pad("8 awg", 13));
    EXPECT_EQ(r.Pipe, Pad("1/2 Inch", 13));
    EXPECT_EQ(r.Dropped, Pad("  6.11", 10));
    // 240 V less the 6.112 V dropped is 233.888, and 6.112 / 240 is 2.547 %; each is rounded only
    // for display.
    EXPECT_EQ(r.AtLoad, Pad("233.89", 10));
    EXPECT_EQ(r.Percent, Pad("  2.55", 10));
    EXPECT_EQ(h.Text(11, 18, 61), Pad("Single Phase 2 Wire (2 phase conductors or phase & neutral)", 61));
    // The Fahrenheit ends are rounded to whole degrees: 31 C is 87.8 F and shows as 88, 35 C is 95
    // F exactly.
    EXPECT_EQ(h.Text(12, 18, 20), "31-35" + Deg + "C  =   88-95" + Deg + "F");
    EXPECT_EQ(h.Text(12, 59, 20), Pad("THWN Copper", 20));
    EXPECT_EQ(h.Text(13, 71, 8), Pad(" 75" + Deg + "C", 8));
    EXPECT_EQ(h.Beeps, 0);
    EXPECT_EQ(h.Fore(14, 40), Colours.ScreenFore);
    EXPECT_EQ(h.Back(14, 40), Colours.ScreenBack);
    // This run ended without Esc, so its windows are still open and would be counted in the next
    // session.
    CloseWindowsAndForm();

    Headless again;
    Example(again);
    again.Key(key::Esc);
    EXPECT_TRUE(again.Run(PipeAndWireCalculator));
    // After Esc the calculator has closed its windows itself; the check comes before the clean-up
    // call, which would hide a window left behind.
    EXPECT_EQ(tui::OpenWindowCount(), 0);
    EXPECT_EQ(again.Beeps, 0);
    CloseWindowsAndForm();

    // The next run starts with everything empty.
    Headless next;
    // Only an empty script shows whether the circuit and the amperes of the session before were
    // really forgotten.
    EXPECT_FALSE(next.Run(PipeAndWireCalculator));
    EXPECT_EQ(next.Text(11, 18, 20), std::string(20, ' '));
    EXPECT_EQ(next.Text(6, 67, 6), std::string(6, ' '));
    EXPECT_TRUE(ResultsBlank(next));
}

// Values equal in decimal pass on screen: 47 A on 50 A x .94 takes 8 AWG,
// and 2.44 V dropped within 1 % of 244 V takes 1/0.
TEST_F(PipeWireScreen, EqualityPassesBothTests) {
    Headless h;
    FillFields(h, {"0", "47", "240", "100"});
    Circuit(h, 1);
    Wire(h, 7);
    Ambient(h, 3);
    EXPECT_FALSE(h.Run(PipeAndWireCalculator)) << h.Dump();
    EXPECT_EQ(Read(h).Adjusted, Pad(" 47.00", 10));
    EXPECT_EQ(Read(h).Size, Pad("8 awg", 13));
    // Without this the second half would start on the windows and inputs of the first.
    ResetScreenState();

    Headless drop;
    FillFields(drop, {"1", "100", "244", "100"});
    Circuit(drop, 1);
    Wire(drop, 7);
    Ambient(drop, 2);
    EXPECT_FALSE(drop.Run(PipeAndWireCalculator)) << drop.Dump();
    const Results r = Read(drop);
    EXPECT_EQ(r.Size, Pad("1/0 awg", 13));
    EXPECT_EQ(r.Dropped, Pad("  2.44", 10));
    EXPECT_EQ(r.Percent, Pad("  1.00", 10));
    EXPECT_EQ(drop.Beeps, 0);
}

TEST_F(PipeWireScreen, DrawsInTheScreenColoursAndTheFormInWhiteOnBlack) {
    // The scheme has to be set before the run, since the screen takes its colours while it is
    // being drawn.
    Colours = ColourSchemeColour;
    Headless h;
    Example(h);
    EXPECT_FALSE(h.Run(PipeAndWireCalculator));
    struct Cell {
        int Row, Col, Fore, Back;
    };
    // Light grey 7 on blue 1 is expected across the screen, with 15 for the title. The last two
    // cells belong to the form, which stays on black: 7 on 0 for a prompt, reversed to 0 on 7 in
    // the entry box.
    const Cell cells[] = {
        {1, 1, 7, 1},   {2, 30, 15, 1}, {10, 2, 7, 1},  {23, 1, 7, 1},  {11, 4, 7, 1},  {11, 18, 7, 1},
        {12, 59, 7, 1}, {13, 72, 7, 1}, {14, 42, 7, 1}, {19, 40, 7, 1}, {21, 41, 7, 1}, {21, 66, 7, 1},
        {17, 70, 7, 1}, {24, 10, 7, 1}, {5, 3, 7, 0},   {6, 67, 0, 7},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(h.Fore(c.Row, c.Col), c.Fore) << c.Row << "," << c.Col;
        EXPECT_EQ(h.Back(c.Row, c.Col), c.Back) << c.Row << "," << c.Col;
    }
}

TEST_F(PipeWireScreen, LoadAboveSevenHundredFiftyAmperesIsRefused) {
    {
        // 750 A itself is taken: 2000 kcmil at 90 C carries it.
        Headless h;
        FillFields(h, {"0", "750", "240", "100"});
        Circuit(h, 1);
        Wire(h, 13);
        Ambient(h, 2);
        EXPECT_FALSE(h.Run(PipeAndWireCalculator));
        EXPECT_EQ(h.Beeps, 0);
        EXPECT_EQ(Read(h).Size, Pad("2000 kcmil", 13));
    }
    CloseWindowsAndForm();
    {
        Headless h;
        FillFields(h, {"0", "", "", ""});
        // After the four fields the cursor is back in the first one, so a single Down reaches the
        // amperes.
        h.Key(key::Down).Type("750.5").Key(key::Enter);
        EXPECT_FALSE(h.Run(PipeAndWireCalculator));
        EXPECT_EQ(h.Beeps, 1);
        EXPECT_TRUE(Shows(h, "ERROR"));
        EXPECT_TRUE(AmpsMessage(h, "ERROR"));
        EXPECT_TRUE(AmpsMessage(h, "exceeds the maximum allowed by the program (750 Amperes). Press Any Key"));
    }
    CloseWindowsAndForm();
    {
        // After the message the number stays in the box but the field counts
        // as empty: nothing is calculated, until the field is left again,
        // which repeats the message.
        Headless h;
        Circuit(h, 1);
        Wire(h, 13);
        Ambient(h, 2);
        h.Type("0").Key(key::Enter);
        // Enter leaves the field and brings up the message; the blank after it only dismisses the
        // box and is not typed into the next field.
        h.Type("750.5").Key(key::Enter).Key(' ');
        h.Type("240").Key(key::Enter);
        h.Type("100").Key(key::Enter);
        EXPECT_FALSE(h.Run(PipeAndWireCalculator));
        // Passing through the volts and the feet does not raise the message again, although all
        // other inputs are now complete.
        EXPECT_EQ(h.Beeps, 1);
        EXPECT_EQ(h.Text(6, 67, 6), "750.5 ");
        EXPECT_TRUE(ResultsBlank(h));
        EXPECT_FALSE(Shows(h, "ERROR"));
        EXPECT_EQ(tui::OpenWindowCount(), 1);
    }
    CloseWindowsAndForm();
    {
        Headless h;
        Circuit(h, 1);
        Wire(h, 13);
        Ambient(h, 2);
        h.Type("0").Key(key::Enter);
        h.Type("750.5").Key(key::Enter).Key(' ');
        // Dismissing the message left the cursor on the volts, so Up returns to the amperes and
        // Enter leaves them with the refused number unchanged.
        h.Key(key::Up).Key(key::Enter);
        EXPECT_FALSE(h.Run(PipeAndWireCalculator));
        EXPECT_EQ(h.Beeps, 2);
        EXPECT_TRUE(AmpsMessage(h, "(750 Amperes)."));
    }
}

TEST_F(PipeWireScreen, WireTooCoolForTheAmbientIsRefused) {
    // The list picks come last, so the ambient completes the inputs and its Enter is the key that
    // brings up the message.
    const auto tooHot = [](Headless& h) {
        FillFields(h, {"0", "40", "240", "100"});
        Circuit(h, 1);
        Wire(h, 7);      // 75 C
        Ambient(h, 10);  // 71-80 C
    };
    {
        Headless h;
        tooHot(h);
        EXPECT_FALSE(h.Run(PipeAndWireCalculator));
        EXPECT_EQ(h.Beeps, 1);
        EXPECT_TRUE(Shows(h, "ERROR"));
        EXPECT_TRUE(WideMessage(h, "exceeds the selected conductor's maximum temperature rating. You must select"));
    }
    CloseWindowsAndForm();
    {
        Headless h;
        tooHot(h);
        h.Key(' ');
        EXPECT_FALSE(h.Run(PipeAndWireCalculator));
        // The refused combination must not leave a size or an ampacity behind once the box is
        // gone.
        EXPECT_TRUE(ResultsBlank(h));
        EXPECT_FALSE(Shows(h, "ERROR"));
    }
    CloseWindowsAndForm();
    {
        // A wire with a higher rating then calculates at once.
        Headless h;
        tooHot(h);
        h.Key(' ');
        Wire(h, 6);     // 90 C
        Ambient(h, 9);  // 61-70 C: factor .58
        EXPECT_FALSE(h.Run(PipeAndWireCalculator));
        EXPECT_EQ(h.Beeps, 1);  // 90 C wire may be used even at 71-80 C
        EXPECT_EQ(h.Text(16, 37, 6), "  0.58");
        EXPECT_EQ(h.Text(21, 41, 6), "6 awg ");  // 75 x .58 = 43.5 carries 40 A
    }
    CloseWindowsAndForm();
    {
        // Esc returns the form once more: the conditions still fail, so the
        // message comes back before the screen closes.
        Headless h;
        tooHot(h);
        h.Key(' ').Key(key::Esc);
        EXPECT_FALSE(h.Run(PipeAndWireCalculator));
        EXPECT_EQ(h.Beeps, 2);
        EXPECT_TRUE(WideMessage(h, "maximum temperature rating."));
        CloseWindowsAndForm();

        Headless out;
        tooHot(out);
        // The blank after Esc dismisses the repeated message, and only then does the screen close:
        // Run gives true and no window is left.
        out.Key(' ').Key(key::Esc).Key(' ');
        EXPECT_TRUE(out.Run(PipeAndWireCalculator));
        EXPECT_EQ(out.Beeps, 2);
        EXPECT_EQ(tui::OpenWindowCount(), 0);
    }
}

TEST_F(PipeWireScreen, NoSizeMessageRepeatsUntilASizeIsFound) {
    // The lists are picked before the fields are filled, so here the last Enter in the form starts
    // the calculation.
    Headless h;
    Circuit(h, 3);  // from a 4 wire Y system: .8
    Wire(h, 13);    // XHHW copper 90 C
    Ambient(h, 2);
    // The largest size lists 750 A, and 750 x .8 = 600 A, so 601 A is one ampere more than can be
    // carried.
    FillFields(h, {"0", "601", "240", "100"});
    h.Key(' ');                  // dismisses the message after the last field
    h.Key(key::Enter).Key(' ');  // field 1 left again: the message comes back
    // The cursor has moved on from field 1 to the amperes; three Backspaces take away the 601.
    h.Keys({key::Backspace, key::Backspace, key::Backspace});
    h.Type("600").Key(key::Enter);
    EXPECT_FALSE(h.Run(PipeAndWireCalculator)) << h.Dump();
    // One beep for each of the two messages; 600 A meets the adjusted ampacity exactly and adds no
    // third.
    EXPECT_EQ(h.Beeps, 2);
    EXPECT_FALSE(Shows(h, "ERROR"));
    const Results r = Read(h);
    EXPECT_EQ(r.Size, Pad("2000 kcmil", 13));
    EXPECT_EQ(r.Adjusted, Pad("600.00", 10));
    EXPECT_EQ(r.Quantity, Pad(" 3 ", 10));
    EXPECT_EQ(r.Pipe, Pad("5 Inch", 13));
    CloseWindowsAndForm();

    Headless shown;
    Circuit(shown, 3);
    Wire(shown, 13);
    Ambient(shown, 2);
    FillFields(shown, {"0", "601", "240", "100"});
    // The script stops with the message still open, so that its words can be read.
    EXPECT_FALSE(shown.Run(PipeAndWireCalculator));
    EXPECT_TRUE(WideMessage(shown, "ERROR"));
    EXPECT_TRUE(WideMessage(shown, "exceeds the largest conductor supported by the program (2000 kcmil)."));
}

TEST_F(PipeWireScreen, SizeNotMadeInTheInsulationSaysSoOnThePipeLine) {
    Headless h;
    FillFields(h, {"0", "600", "240", "100"});
    Circuit(h, 1);
    Wire(h, 7);
    Ambient(h, 2);
    EXPECT_FALSE(h.Run(PipeAndWireCalculator));
    // A missing pipe size is not treated as an error: the wire size stands and no message
    // interrupts the user.
    EXPECT_EQ(h.Beeps, 0);
    const Results r = Read(h);
    EXPECT_EQ(r.Size, Pad("1500 kcmil", 13));
    EXPECT_EQ(r.Pipe, Pad("Not in THWN", 13));
    EXPECT_EQ(h.At(21, 79).Ch, 0xBA);  // the box side stays whole
}

TEST_F(PipeWireScreen, MissingInputsClearTheResultsSilently) {
    Headless h;
    Example(h);
    // Leaving the list by Esc takes back the earlier choice instead of keeping it, so one input is
    // missing again.
    h.Keys({key::F(4), key::Esc});  // the ambient withdrawn
    EXPECT_FALSE(h.Run(PipeAndWireCalculator));
    EXPECT_EQ(h.Beeps, 0);
    EXPECT_TRUE(ResultsBlank(h));
    EXPECT_EQ(h.Text(12, 18, 20), std::string(20, ' '));
    EXPECT_EQ(tui::OpenWindowCount(), 1);  // only the form
    CloseWindowsAndForm();

    Headless field;
    Example(field);
    // Up from the first field goes round to the last, the length, and three Backspaces empty its
    // 100.
    field.Keys({key::Up, key::Backspace, key::Backspace, key::Backspace, key::Enter});  // length emptied
    EXPECT_FALSE(field.Run(PipeAndWireCalculator));
    EXPECT_EQ(field.Beeps, 0);
    EXPECT_TRUE(ResultsBlank(field));
}

TEST_F(PipeWireScreen, DropLimitZeroLeavesTheDropLinesBlank) {
    Headless h;
    FillFields(h, {"0", "40", "240", "100"});
    Circuit(h, 2);
    Wire(h, 7);
    Ambient(h, 3);
    EXPECT_FALSE(h.Run(PipeAndWireCalculator));
    const Results r = Read(h);
    EXPECT_EQ(r.Size, Pad("8 awg", 13));
    EXPECT_EQ(r.Quantity, Pad(" 3 ", 10));
    // A limit of 0 leaves the three drop slots empty instead of showing 0.00, which would read as
    // a calculated drop.
    EXPECT_EQ(r.Dropped, std::string(10, ' '));
    EXPECT_EQ(r.AtLoad, std::string(10, ' '));
    EXPECT_EQ(r.Percent, std::string(10, ' '));
}

TEST_F(PipeWireScreen, NoSourceVoltageShowsWordsNotADivision) {
    Headless h;
    // With 0 V the limit allows 3 % of 0 = 0 V, so a size is found only because a length of 0 ft
    // also drops 0 V.
    FillFields(h, {"3", "40", "0", "0"});
    Circuit(h, 1);
    Wire(h, 7);
    Ambient(h, 2);
    EXPECT_FALSE(h.Run(PipeAndWireCalculator));
    EXPECT_EQ(h.Beeps, 0);
    const Results r = Read(h);
    EXPECT_EQ(r.Size, Pad("8 awg", 13));
    EXPECT_EQ(r.Dropped, Pad("  0.00", 10));
    EXPECT_EQ(r.AtLoad, Pad("  0.00", 10));
    // The percentage would be 0 / 0 here, so words take its place.
    EXPECT_EQ(r.Percent, Pad("No Source", 10));
}

TEST_F(PipeWireScreen, HelpKeyShowsTheTemperatureLimitsAndPutsTheScreenBack) {
    Headless h;
    Example(h);
    EXPECT_FALSE(h.Run(PipeAndWireCalculator));
    // The dump of a run without help is the yardstick for the one that opens help and closes it
    // again.
    const std::string before = h.Dump();
    CloseWindowsAndForm();

    Headless help;
    Example(help);
    help.Key(key::F(1));
    EXPECT_FALSE(help.Run(PipeAndWireCalculator));
    EXPECT_TRUE(Shows(help, "CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS"));
    CloseWindowsAndForm();

    Headless back;
    Example(back);
    back.Keys({key::F(1), key::Esc});
    // Esc closed only the help: Run still gives false, so the calculator itself was not left.
    EXPECT_FALSE(back.Run(PipeAndWireCalculator));
    EXPECT_EQ(back.Dump(), before);
    CloseWindowsAndForm();

    // The form goes on in field 1: a new limit recomputes at once.
    Headless more;
    Example(more);
    // Backspace removes the 3 of the drop limit and 0 replaces it, which switches the drop
    // calculation off; the wire size, decided by ampacity, stays.
    more.Keys({key::F(1), key::Esc, key::Backspace});
    more.Type("0").Key(key::Enter);
    EXPECT_FALSE(more.Run(PipeAndWireCalculator));
    EXPECT_EQ(more.Text(15, 69, 10), std::string(10, ' '));
    EXPECT_EQ(more.Text(21, 41, 5), "8 awg");
}

// 3/0 drops 10.80000252 V, a hair above 9 % of 120 V: 4/0 and 2 inch.
TEST_F(PipeWireScreen, DropAHairAboveTheLimitTakesTheNextSize) {
    Headless h;
    // To seven digits the drop is 10.8 V and would pass, so the typed figures have to reach the
    // comparison without being rounded.
    FillFields(h, {"9", "107.3", "120", "657"});
    Circuit(h, 1);
    Wire(h, 7);
    Ambient(h, 2);
    EXPECT_FALSE(h.Run(PipeAndWireCalculator)) << h.Dump();
    const Results r = Read(h);
    EXPECT_EQ(r.Size, Pad("4/0 awg", 13));
    EXPECT_EQ(r.Pipe, Pad("2 Inch", 13));
    EXPECT_EQ(h.Beeps, 0);
}
