/*
 * Drives the box fill calculator through queued keystrokes and checks what stands on the headless
 * screen: text, colours, cursor, windows and beeps. A test queues its keys on a Headless and then
 * passes BoxFillCalculator to Run, which gives false when the keys run out with the calculator
 * still waiting and true when the calculator returns. Screen, windows and colours are global, so a
 * test with several runs resets them in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "general/general.h"
#include "reference/qrtables.h"
#include "shell/colours.h"
#include "shell/form.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace reference;
using namespace shell;
using tui::Headless;

namespace {

// Row 20 is left out because it holds the dashed rule above the total.
const int ResultRows[] = {16, 17, 18, 19, 21};

struct BoxFillScreen : ScreenTest {
    // The five results as printed at column 69.
    static std::vector<std::string> Results(const Headless& h) {
        std::vector<std::string> out;
        // A normal result fills six columns; reading eleven also catches an overflow such as
        // %1782.00 and digits left over from a longer result.
        for (int row : ResultRows) out.push_back(h.Text(row, 69, 11));
        return out;
    }
};

// Keys that reach field n (1-based) from field 1 without typing anything.
void SkipTo(Headless& h, int field) {
    // The count is relative to the current field: SkipTo(h, 4) sent from field 5 presses Enter
    // three times and ends in field 8.
    for (int i = 1; i < field; ++i) h.Key(key::Enter);
}

// Keys for the worked box: 4 x #14, 2 x #12, one strap with #12 on it,
// cable clamps, a #14 equipment ground, no isolated ground.
void TypeWorkedBox(Headless& h) {
    SkipTo(h, 3);
    h.Type("4").Key(key::Enter).Type("2").Key(key::Enter);
    SkipTo(h, 4);                                            // fields 5-7
    // The 12 answers the pop-up that opens on leaving the strap count, so field 9 is reached only
    // after it.
    h.Type("1").Key(key::Enter).Type("12").Key(key::Enter);  // strap and its size
    h.Key(key::Enter);                                       // hickeys
    h.Type("y").Key(key::Enter);                             // cable clamps
    h.Key(key::Enter);                                       // fixture studs
    h.Type("y").Key(key::Enter).Type("14").Key(key::Enter);  // grounding and its size
    h.Type("n").Key(key::Enter);                             // isolated
}

}  // namespace

TEST_F(BoxFillScreen, DrawsTitleLabelsHelpAndForm) {
    Headless h;
    DrawCalculatorFrame();
    EXPECT_FALSE(h.Run(BoxFillCalculator));
    EXPECT_EQ(h.Text(2, 32, 17), "BOX FILL & SIZING");
    EXPECT_EQ(h.Fore(2, 32), 15);
    EXPECT_EQ(h.Text(16, 6, 61), "Cubic Inch Volume Required for Size 18 thru 6 Conductors .. :");
    EXPECT_EQ(h.Text(17, 6, 61), "Cubic Inch Volume Required for All Device Straps .......... :");
    EXPECT_EQ(h.Text(18, 6, 61), "Cubic Inch Volume Required for All Fittings ............... :");
    EXPECT_EQ(h.Text(19, 6, 61), "Cubic Inch Volume Required for All Grounding Conductors ... :");
    EXPECT_EQ(h.Text(20, 5, 71), " " + std::string(69, '-') + " ");
    EXPECT_EQ(h.Text(21, 6, 61), "Minimum Cubic Inch Capacity of Box To Be Used ............. :");
    EXPECT_EQ(h.Text(24, 22, 36), "ESC = Quit       F2 = View Box Table");
    // Before the form first returns the result area holds only the labels.
    for (const std::string& r : Results(h)) EXPECT_EQ(r, std::string(11, ' '));
    // Form window: inner rows 6-12, columns 3-78, single line, no shadow.
    EXPECT_EQ(h.At(5, 2).Ch, 0xDA);
    EXPECT_EQ(h.At(13, 79).Ch, 0xD9);
    // A shadow would darken this cell below the bottom border, so the plain screen colour shows
    // there is none.
    EXPECT_EQ(h.At(14, 4).Attr, tui::MakeAttr(Colours.ScreenFore, Colours.ScreenBack));
    // Row, label column, label, input width. The input starts one blank after the label, at 4 + 17
    // + 1 = 22 on the left and 31 + 43 + 1 = 75 on the right, the columns that later tests read.
    const std::vector<FieldOnScreen> fields = {
        {6, 4, "Quantity of # 18:", 2},
        {7, 4, "Quantity of # 16:", 2},
        {8, 4, "Quantity of # 14:", 2},
        {9, 4, "Quantity of # 12:", 2},
        {10, 4, "Quantity of # 10:", 2},
        {11, 4, "Quantity of #  8:", 2},
        {12, 4, "Quantity of #  6:", 2},
        {7, 31, "How Many Device Straps .............. [Qty]", 1},
        {8, 31, "Are there any Hickeys ............... [Y/N]", 1},
        {9, 31, "Are there any Cable Clamps .......... [Y/N]", 1},
        {10, 31, "Are there any Fixture Studs ......... [Y/N]", 1},
        {11, 31, "Are there any Grounding Conductors .. [Y/N]", 1},
        {12, 31, "Any Isolated Ground Conductors ...... [Y/N]", 1},
    };
    ExpectFields(h, fields);
    EXPECT_EQ(h.Text(6, 31, 43), std::string(43, ' '));  // row 1 on the right stays free
    // The cursor waits in field 1.
    EXPECT_EQ(tui::Scr().CursorRow(), 6);
    EXPECT_EQ(tui::Scr().CursorCol(), 22);
}

TEST_F(BoxFillScreen, ResultsAfterEveryField) {
    struct Case {
        const char* Name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*Keys)(Headless&);
        std::vector<std::string> Results;
    };
    // In the worked box the conductors give 4 x 2.00 + 2 x 2.25 = 12.50, the strap 2 x 2.25 =
    // 4.50, the clamps 2.25 and the ground 2.00, together 21.25.
    const Case cases[] = {
        {"empty field 1 left",
         [](Headless& h) { h.Key(key::Enter); },
         {"  0.00", "  0.00", "  0.00", "  0.00", "  0.00"}},
        {"worked box", TypeWorkedBox, {" 12.50", "  4.50", "  2.25", "  2.00", " 21.25"}},
        {"three fittings with #10 only",
         [](Headless& h) {
             // Three #10 give 7.50, and three fittings at the #10 allowance give 7.50 again. A
             // capital Y counts like y.
             SkipTo(h, 5);
             h.Type("3").Key(key::Enter);
             SkipTo(h, 4);
             h.Type("y").Key(key::Enter).Type("y").Key(key::Enter).Type("Y").Key(key::Enter);
         },
         {"  7.50", "  0.00", "  7.50", "  0.00", " 15.00"}},
        {"three fittings, no conductors",
         [](Headless& h) {
             // Without conductors there is no largest allowance, so the fittings add 0.
             SkipTo(h, 9);
             h.Type("y").Key(key::Enter).Type("y").Key(key::Enter).Type("y").Key(key::Enter);
         },
         {"  0.00", "  0.00", "  0.00", "  0.00", "  0.00"}},
        {"#6 with #14: a fitting counts 5.00",
         [](Headless& h) {
             // The conductors give 2 x 2.00 + 5.00 = 9.00. The fitting goes by the largest size
             // present, not the most numerous, hence 5.00.
             SkipTo(h, 3);
             h.Type("2").Key(key::Enter);
             SkipTo(h, 4);
             h.Type("1").Key(key::Enter);
             h.Key(key::Enter).Type("y").Key(key::Enter);  // strap count empty, hickeys
         },
         {"  9.00", "  0.00", "  5.00", "  0.00", " 14.00"}},
        {"too wide for the picture",
         [](Headless& h) {
             // The seven allowances add up to 18.00, and 99 x 18.00 = 1782.00 needs a fourth digit
             // before the point. It is printed in full behind a percent sign, not cut.
             for (int i = 0; i < 7; ++i) h.Type("99").Key(key::Enter);
         },
         {"%1782.00   ", "  0.00", "  0.00", "  0.00", "%1782.00   "}},
        {"back from too wide leaves nothing behind",
         [](Headless& h) {
             // 99 each of #10, #8 and #6 make 1039.50, which overflows to eight columns. Up goes
             // back to field 7, where 9 replaces 99: 247.50 + 297.00 + 45.00 = 589.50, and the two
             // columns after it must be blank again.
             SkipTo(h, 5);
             h.Type("99").Key(key::Enter).Type("99").Key(key::Enter).Type("99").Key(key::Enter);
             h.Key(key::Up).Keys({key::Backspace, key::Backspace}).Type("9").Key(key::Enter);
         },
         {"589.50", "  0.00", "  0.00", "  0.00", "589.50"}},
    };
    for (const Case& c : cases) {
        ResetScreenState();
        Colours = ColourSchemeColour;
        Headless h;
        c.Keys(h);
        EXPECT_FALSE(h.Run(BoxFillCalculator)) << c.Name;
        // Column 74 is the last one of a six-wide result printed from column 69.
        for (int row : ResultRows) EXPECT_EQ(h.At(row, 74).Attr, tui::MakeAttr(7, 1)) << c.Name << ", row " << row;
        std::vector<std::string> got = Results(h);
        for (size_t i = 0; i < got.size(); ++i) {
            std::string want = c.Results[i];
            // Padding to the width that Results reads makes any leftover character fail the
            // comparison.
            want.resize(11, ' ');
            EXPECT_EQ(got[i], want) << c.Name << ", row " << ResultRows[i];
        }
        EXPECT_EQ(tui::OpenWindowCount(), 1) << c.Name;  // the form alone
    }
}

TEST_F(BoxFillScreen, DeviceQuestionPopUp) {
    Colours = ColourSchemeColour;
    Headless h;
    SkipTo(h, 8);
    // Two straps mean two questions in a row; the single answer leaves the second one open when
    // the keys run out.
    h.Type("2").Key(key::Enter).Type("14").Key(key::Enter);
    EXPECT_FALSE(h.Run(BoxFillCalculator));
    // The second device is being asked, in window 2 over the result area.
    EXPECT_EQ(tui::OpenWindowCount(), 2);
    EXPECT_TRUE(tui::WindowIsOpen(2));
    EXPECT_NE(h.Row(15).find("[ DEVICE # 2"), std::string::npos) << h.Dump();
    EXPECT_EQ(h.Text(17, 11, 51), "Size Of Largest Conductor Connected To This Device:");
    EXPECT_EQ(h.Text(17, 63, 4), "[  ]");
    EXPECT_EQ(tui::Scr().CursorRow(), 17);
    EXPECT_EQ(tui::Scr().CursorCol(), 64);
    // Inner rows 16-18, columns 10-68: a single line with a shadow, in
    // white on black whatever the screen's colours.
    EXPECT_EQ(h.At(15, 9).Ch, 0xDA);
    EXPECT_EQ(h.At(19, 69).Ch, 0xD9);
    EXPECT_EQ(h.At(17, 11).Attr, 0x07);
    EXPECT_EQ(h.At(16, 68).Attr, 0x07);
    // The shadow reaches one row below and two columns right of the corner at row 19, column 69,
    // so column 72 is already outside it.
    EXPECT_EQ(h.At(20, 71).Attr, 0x08);
    EXPECT_EQ(h.At(20, 72).Attr, tui::MakeAttr(7, 1));
}

TEST_F(BoxFillScreen, GroundQuestionPopUps) {
    const struct {
        int Field;
        const char* Title;
        const char* Question;
    } cases[] = {
        {12, "[ Equipment Ground Conductors ]", "Size Of Largest Equipment Ground Conductor In Box :"},
        {13, "[ Isolated Ground Conductors ]", "Size Of Largest Isolated Ground Conductor In Box :"},
    };
    for (const auto& c : cases) {
        ResetScreenState();
        Headless h;
        // Enter on an empty field opens no question, so the first pop-up belongs to c.Field.
        SkipTo(h, c.Field);
        h.Type("y").Key(key::Enter);  // lower case asks too
        EXPECT_FALSE(h.Run(BoxFillCalculator));
        EXPECT_TRUE(tui::WindowIsOpen(2)) << c.Field;
        EXPECT_NE(h.Row(15).find(c.Title), std::string::npos) << h.Dump();
        EXPECT_EQ(h.Text(17, 11, static_cast<int>(std::string(c.Question).size())), c.Question);
    }
}

TEST_F(BoxFillScreen, SizeAnswersOutsideTheSevenBeep) {
    struct Case {
        const char* Name;
        std::vector<std::string> Answers;  // each followed by Enter; "\x1B" is Esc
        int Beeps;
        bool StillAsking;
        // Compared only once the question has closed, because the pop-up covers the start of the
        // result on row 17.
        const char* Straps;
    };
    // A rejected answer beeps once and so does a cancel, which makes two for 7 followed by 0. A
    // size taken counts double: 2 x 5.00 = 10.00 for #6, 2 x 3.00 = 6.00 for #8.
    const Case cases[] = {
        {"7 asked again", {"7"}, 1, true, ""},         {"7 then 6", {"7", "6"}, 1, false, " 10.00"},
        {"0 cancels", {"7", "0"}, 2, false, "  0.00"}, {"empty cancels", {""}, 1, false, "  0.00"},
        {"Esc cancels", {"\x1B"}, 1, false, "  0.00"}, {"letters asked again", {"ab", "8"}, 1, false, "  6.00"},
    };
    for (const Case& c : cases) {
        ResetScreenState();
        Headless h;
        SkipTo(h, 8);
        h.Type("1").Key(key::Enter);
        for (const std::string& a : c.Answers) {
            // Esc closes the question by itself; an Enter after it would go to the form.
            if (a == "\x1B")
                h.Key(key::Esc);
            else
                h.Type(a).Key(key::Enter);
        }
        EXPECT_FALSE(h.Run(BoxFillCalculator)) << c.Name;
        EXPECT_EQ(h.Beeps, c.Beeps) << c.Name;
        EXPECT_EQ(tui::WindowIsOpen(2), c.StillAsking) << c.Name;
        if (c.StillAsking) {
            EXPECT_EQ(h.Text(17, 63, 4), "[  ]") << c.Name;  // drawn empty again
        } else {
            EXPECT_EQ(h.Text(17, 69, 6), c.Straps) << c.Name;
            EXPECT_EQ(h.Text(7, 75, 1), "1") << c.Name;  // the count stays
        }
    }
}

TEST_F(BoxFillScreen, CancelForgetsEveryStrapAndAChangedCountAsksAgain) {
    Headless h;
    SkipTo(h, 8);
    h.Type("3").Key(key::Enter).Type("12").Key(key::Enter).Key(key::Esc);  // cancel at device 2
    h.Key(key::Up);                                                        // back to field 8 (field 9 left unchanged)
    h.Keys({key::Backspace}).Type("2").Key(key::Enter);                    // 3 -> 2 asks both again
    h.Type("14").Key(key::Enter).Type("10").Key(key::Enter);
    EXPECT_FALSE(h.Run(BoxFillCalculator));
    // The 12 given before the cancel must not count: the two new answers alone make 2 x (2.00 +
    // 2.50) = 9.00.
    EXPECT_EQ(h.Text(17, 69, 6), "  9.00");
    EXPECT_EQ(tui::OpenWindowCount(), 1);

    ResetScreenState();
    Headless h2;
    SkipTo(h2, 8);
    // Same start, but the count stays 3. Questions depend on a change of the field, so the three
    // straps still count 0.
    h2.Type("3").Key(key::Enter).Type("12").Key(key::Enter).Key(key::Esc);
    h2.Key(key::Up).Key(key::Enter);  // left unchanged: nothing asked
    EXPECT_FALSE(h2.Run(BoxFillCalculator));
    EXPECT_EQ(h2.Text(17, 69, 6), "  0.00");
    EXPECT_EQ(h2.Text(7, 75, 1), "3");
    EXPECT_FALSE(tui::WindowIsOpen(2));
}

TEST_F(BoxFillScreen, GroundsFollowTheirFields) {
    Headless h;
    SkipTo(h, 12);
    h.Type("y").Key(key::Enter).Type("10").Key(key::Enter);
    h.Type("Y").Key(key::Enter).Type("12").Key(key::Enter);
    // Enter in field 13 wrapped round to field 1, and Up wraps back. Passing field 13 unchanged
    // asks nothing, so both keys reach the form.
    h.Key(key::Up).Key(key::Up);  // field 1 -> 13 -> 12
    h.Key(key::Backspace).Type("n").Key(key::Enter);
    EXPECT_FALSE(h.Run(BoxFillCalculator));
    EXPECT_EQ(h.Text(19, 69, 6), "  2.25");  // the isolated part alone
    EXPECT_EQ(h.Text(21, 69, 6), "  2.25");

    // A cancelled ground question leaves nothing counted but keeps the Y.
    ResetScreenState();
    Headless h2;
    SkipTo(h2, 12);
    h2.Type("y").Key(key::Enter).Key(key::Esc);
    EXPECT_FALSE(h2.Run(BoxFillCalculator));
    EXPECT_EQ(h2.Text(19, 69, 6), "  0.00");
    EXPECT_EQ(h2.Text(11, 75, 1), "y");
    EXPECT_FALSE(tui::WindowIsOpen(2));
}

TEST_F(BoxFillScreen, FieldsRefuseWhatTheirTypeRefuses) {
    // Characters of the wrong kind are dropped silently, while one beyond the field width is
    // dropped with a beep. Shown is one character wider than the field, to catch anything written
    // past it.
    const struct {
        const char* Name;
        int Field;
        const char* Typed;
        int Row, Col;
        const char* Shown;
        int Beeps;
    } cases[] = {
        {"quantity takes digits only", 1, "a-.7", 6, 22, "7  ", 0},
        {"quantity at most two digits", 1, "123", 6, 22, "12 ", 1},
        {"strap count one digit", 8, "12", 7, 75, "1 ", 1},
        {"Y/N one letter", 9, "yn", 8, 75, "y ", 1},
    };
    for (const auto& c : cases) {
        ResetScreenState();
        Headless h;
        SkipTo(h, c.Field);
        h.Type(c.Typed);
        EXPECT_FALSE(h.Run(BoxFillCalculator)) << c.Name;
        EXPECT_EQ(h.Text(c.Row, c.Col, static_cast<int>(std::string(c.Shown).size())), c.Shown) << c.Name;
        EXPECT_EQ(h.Beeps, c.Beeps) << c.Name;
    }

    // A letter other than y or n is refused on leaving: beep, no move.
    ResetScreenState();
    Headless h;
    SkipTo(h, 10);
    h.Type("x").Key(key::Enter);
    EXPECT_FALSE(h.Run(BoxFillCalculator));
    EXPECT_EQ(h.Beeps, 1);
    EXPECT_EQ(tui::Scr().CursorRow(), 9);  // still in field 10
    EXPECT_EQ(h.Text(18, 69, 6), "  0.00");
}

TEST_F(BoxFillScreen, BoxTableOverTheFormLeavesItAsItWas) {
    // If the table does not wait, no Esc may be queued for it: that Esc would reach the form and
    // end the calculator.
    const bool waits = WaitsForAKey(BoxCapacitiesScreen);
    // The same keys ended by F3 (which only recomputes) and by F2 and
    // leaving the table must leave the very same screen.
    auto script = [](Headless& h) { h.Type("4").Key(key::Enter).Type("1"); };
    ResetScreenState();
    Headless plain;
    script(plain);
    // The 1 in field 2 was not confirmed by Enter, so F3 and F2 must both read it from the field
    // being edited: 4 x 1.50 + 1 x 1.75 = 7.75.
    plain.Key(key::F(3));
    EXPECT_FALSE(plain.Run(BoxFillCalculator));
    const std::string expected = plain.Dump();
    // The cursor belongs to the global screen, so it is saved before the next run moves it.
    const int row = tui::Scr().CursorRow(), col = tui::Scr().CursorCol();
    const std::vector<uint8_t> attrs = ScreenAttrs(plain);

    ResetScreenState();
    Headless h;
    script(h);
    h.Key(key::F(2));
    if (waits) h.Key(key::Esc);
    EXPECT_FALSE(h.Run(BoxFillCalculator));
    EXPECT_EQ(h.Dump(), expected);
    const std::vector<uint8_t> after = ScreenAttrs(h);
    EXPECT_EQ(after, attrs);
    EXPECT_EQ(tui::Scr().CursorRow(), row);
    EXPECT_EQ(tui::Scr().CursorCol(), col);
    EXPECT_EQ(h.Text(16, 69, 6), "  7.75");  // field 2 read back before the table

    // The form goes on in field 2 with its text: one more digit makes 12.
    ResetScreenState();
    Headless more;
    script(more);
    more.Key(key::F(2));
    if (waits) more.Key(key::Esc);
    // 4 x 1.50 + 12 x 1.75 = 27.00, which needs the old 1 and the cursor behind it to have
    // survived the table.
    more.Type("2").Key(key::Enter);
    EXPECT_FALSE(more.Run(BoxFillCalculator));
    EXPECT_EQ(more.Text(7, 22, 2), "12");
    EXPECT_EQ(more.Text(16, 69, 6), " 27.00");
}

TEST_F(BoxFillScreen, EscLeavesWithEveryWindowClosed) {
    Headless h;
    SkipTo(h, 8);
    // The 12 closes the strap question first, so Esc reaches the form and ends the calculator
    // instead of cancelling a pop-up.
    h.Type("1").Key(key::Enter).Type("12").Key(key::Enter).Key(key::Esc);
    EXPECT_TRUE(h.Run(BoxFillCalculator));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
    EXPECT_FALSE(FormIsBuilt());
    EXPECT_EQ(h.Pending(), 0u);
}
