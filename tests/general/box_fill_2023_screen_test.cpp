/*
 * Drives the box fill form on a headless screen and reads back what it draws. Tests queue their
 * keys on a Headless first, then run BoxFillCalculator and compare text at fixed rows and columns.
 * Run gives false when the keys run out with the form still open, which leaves the results on the
 * screen to be read, and true once Esc has left the form. Fields are reached by counting Enters,
 * so a field added to or moved in the form shifts the key sequences here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes/edition.h"
#include "general/general.h"
#include "shell/colours.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/edition_fixture.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace codes;
using namespace shell;
using tui::Headless;

namespace {

struct BoxFill2023Screen : Screen2023Test {};

// Sends field - 1 Enters, so it lands on the given field only from field 1; from anywhere else it
// moves on by that many fields. Fields 1-7 are the conductor sizes #18 to #6, 8 the yokes, 9-11
// hickeys, clamps and studs, 12 the grounds and 13 the box type.
void SkipTo(Headless& h, int field) {
    for (int i = 1; i < field; ++i) h.Key(key::Enter);
}

// 4 x #12 and five #12 grounding conductors.
void TypeFiveGrounds(Headless& h) {
    SkipTo(h, 4);
    h.Type("4").Key(key::Enter);
    SkipTo(h, 8);                                            // fields 5-11
    // The count opens a question for the size, which "12" answers; the cursor then stands in the
    // box type, field 13, where callers go on typing.
    h.Type("5").Key(key::Enter).Type("12").Key(key::Enter);  // grounds and their size
}

}  // namespace

TEST_F(BoxFill2023Screen, DrawsTheEditionLineAndTheForm) {
    Headless h;
    DrawCalculatorFrame();
    EXPECT_FALSE(h.Run(BoxFillCalculator));
    EXPECT_EQ(h.Text(2, 32, 17), "BOX FILL & SIZING");
    EXPECT_NE(h.Row(4).find("NEC 2023: 314.16(A), 314.16(B)"), std::string::npos) << h.Dump();
    EXPECT_EQ(h.Text(24, 22, 36), "ESC = Quit       F2 = View Box Table");
    const std::vector<FieldOnScreen> fields = {
        {6, 4, "Quantity of # 18:", 2},
        {12, 4, "Quantity of #  6:", 2},
        {7, 31, "How Many Device Yokes or Straps ..... [Qty]", 1},
        {8, 31, "Are there any Hickeys ............... [Y/N]", 1},
        {9, 31, "Are there any Cable Clamps .......... [Y/N]", 1},
        {10, 31, "Are there any Fixture Studs ......... [Y/N]", 1},
        {11, 31, "How Many Grounding Conductors ....... [Qty]", 2},
        {12, 31, "Box Type (blank = any) ........ [R/S/D/M/F]", 1},
    };
    ExpectFields(h, fields);
    EXPECT_NE(h.Row(14).find("R Round or Octagonal  S Square  D Device  M Masonry  F FS or FD"), std::string::npos);
    EXPECT_EQ(h.Text(17, 6, 61), "Cubic Inch Volume Required for All Device Yokes ........... :");
    EXPECT_EQ(h.Text(22, 6, 28), "Smallest Box That Holds It :");
}

TEST_F(BoxFill2023Screen, FiveGroundsCountOneAndAQuarterAllowances) {
    Headless h;
    TypeFiveGrounds(h);
    EXPECT_FALSE(h.Run(BoxFillCalculator));
    EXPECT_NE(h.Row(15).find("5 Grounding Conductors Count 1.25 Allowances of 2.25 Cu. In. (# 12)"), std::string::npos)
        << h.Dump();
    // Conductors are 4 x 2.25 = 9.00 and the grounds 1.25 x 2.25 = 2.8125. The total of 11.8125
    // shows as 11.81 and fits the 12.5 cu. in. box.
    EXPECT_EQ(h.Text(16, 69, 6), "  9.00");
    EXPECT_EQ(h.Text(19, 69, 6), "  2.81");  // 2.8125
    EXPECT_EQ(h.Text(21, 69, 6), " 11.81");
    EXPECT_EQ(h.Text(22, 35, 45), Pad("4 x 1 1/4 Round or Oct. (12.5 Cu. In.)", 45));
}

TEST_F(BoxFill2023Screen, ResultsFollowTheFields) {
    // Keys is a plain function pointer, so the lambdas below can't capture anything. Grounds and
    // Total include their leading blanks, as the screen text is compared over its full six
    // columns.
    struct Case {
        const char* Name;
        void (*Keys)(Headless&);
        const char* Grounds;  // row 19
        const char* Total;    // row 21
        const char* Box;      // row 22 from column 35
        const char* Line;     // row 15, centred
    };
    const Case cases[] = {
        {"empty field 1 left", [](Headless& h) { h.Key(key::Enter); }, "  0.00", "  0.00", "", ""},
        {"a device box asked for",
         [](Headless& h) {
             // The cursor is already in the box type here, so the letter needs no SkipTo.
             TypeFiveGrounds(h);
             h.Type("d").Key(key::Enter);
         },
         "  2.81", " 11.81", "3 x 2 x 2 1/2 Device (12.5 Cu. In.)", "5 Grounding Conductors Count 1.25"},
        {"one ground counts one allowance",
         [](Headless& h) {
             SkipTo(h, 12);
             h.Type("1").Key(key::Enter).Type("14").Key(key::Enter);
         },
         "  2.00", "  2.00", "3 x 2 x 1 1/2 Device (7.5 Cu. In.)",
         "1 Grounding Conductor Counts 1 Allowance of 2.00 Cu. In. (# 14)"},
        {"the count changed to 0 forgets the size",
         [](Headless& h) {
             TypeFiveGrounds(h);
             // Up goes back from the box type to the count, and Backspace removes the 5. With 0 no
             // size is asked for, and only the conductors' 9.00 is left.
             h.Key(key::Up).Keys({key::Backspace}).Type("0").Key(key::Enter);
         },
         "  0.00", "  9.00", "3 x 2 x 2 Device (10 Cu. In.)", ""},
        {"a cancelled size counts nothing",
         [](Headless& h) {
             SkipTo(h, 12);
             // Esc closes just the size question: the form's window is still open afterwards, and
             // six grounds without a size add nothing.
             h.Type("6").Key(key::Enter).Key(key::Esc);
         },
         "  0.00", "  0.00", "", ""},
        {"no device box holds 20 cu. in.",
         [](Headless& h) {
             SkipTo(h, 3);
             h.Type("10").Key(key::Enter);
             // Nine Enters from field 4 pass fields 4-12 and reach the box type.
             SkipTo(h, 10);
             h.Type("d").Key(key::Enter);
         },
         "  0.00", " 20.00", "None In The Box Table Is Large Enough", ""},
        {"yokes by the largest conductor on each, clamps by the largest in the box",
         [](Headless& h) {
             SkipTo(h, 3);
             h.Type("2").Key(key::Enter);
             // Four Enters from field 4 reach the yokes, which then ask for one size per device.
             // The total is 2 x 2.00 + 9.5 + 2.5 = 16.00.
             SkipTo(h, 5);
             h.Type("2").Key(key::Enter).Type("12").Key(key::Enter).Type("10").Key(key::Enter);  // 4.5 + 5
             h.Key(key::Enter).Type("y").Key(key::Enter);                                        // clamps: 2.5
         },
         "  0.00", " 16.00", "4 x 1 1/4 Square (18 Cu. In.)", ""},
    };
    for (const Case& c : cases) {
        // The case before ends with its form still open, so without this reset its window would
        // still be counted in the check for one open window.
        ResetScreenState();
        Headless h;
        c.Keys(h);
        EXPECT_FALSE(h.Run(BoxFillCalculator)) << c.Name;
        EXPECT_EQ(h.Text(19, 69, 6), c.Grounds) << c.Name;
        EXPECT_EQ(h.Text(21, 69, 6), c.Total) << c.Name;
        EXPECT_EQ(h.Text(22, 35, 45), Pad(c.Box, 45)) << c.Name;
        // An empty Line demands that the row is blank; searching for an empty string would succeed
        // on any row.
        if (*c.Line)
            EXPECT_NE(h.Row(15).find(c.Line), std::string::npos) << c.Name << "\n" << h.Dump();
        else
            EXPECT_EQ(h.Text(15, 2, 78), Pad("")) << c.Name;
        EXPECT_EQ(tui::OpenWindowCount(), 1) << c.Name;
    }
}

// The keys stop right after the count, so the question is still open as the second window and
// covers the results on rows 15 and 17. With two yokes the first question is for device 1.
TEST_F(BoxFill2023Screen, QuestionsOverTheResults) {
    const struct {
        int Field;
        const char* Typed;
        const char* Title;
        const char* Question;
    } cases[] = {
        {8, "2", "[ DEVICE # 1", "Size Of Largest Conductor Connected To This Device:"},
        {12, "5", "[ Equipment Ground Conductors ]", "Size Of Largest Equipment Ground Conductor In Box :"},
    };
    for (const auto& c : cases) {
        ResetScreenState();
        Headless h;
        SkipTo(h, c.Field);
        h.Type(c.Typed).Key(key::Enter);
        EXPECT_FALSE(h.Run(BoxFillCalculator));
        EXPECT_TRUE(tui::WindowIsOpen(2)) << c.Field;
        EXPECT_NE(h.Row(15).find(c.Title), std::string::npos) << h.Dump();
        EXPECT_EQ(h.Text(17, 11, static_cast<int>(std::string(c.Question).size())), c.Question);
    }
}

TEST_F(BoxFill2023Screen, BoxTypeTakesItsFiveLettersOnly) {
    Headless h;
    SkipTo(h, 13);
    h.Type("x").Key(key::Enter);
    EXPECT_FALSE(h.Run(BoxFillCalculator));
    EXPECT_EQ(h.Beeps, 1);
    // The refused letter beeps once, and the Enter after it doesn't move the cursor on.
    EXPECT_EQ(tui::Scr().CursorRow(), 12);  // still in the box type
}

TEST_F(BoxFill2023Screen, EscLeavesWithEveryWindowClosed) {
    Headless h;
    TypeFiveGrounds(h);
    // The size question has been answered by now, so this Esc reaches the form itself and ends the
    // run with no key left over.
    h.Key(key::Esc);
    EXPECT_TRUE(h.Run(BoxFillCalculator));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
    EXPECT_EQ(h.Pending(), 0u);
}
