/*
 * Drives the straight pull and angle pull screens with queued keys and checks their layout,
 * results and key handling. A test queues its keys first, runs the calculator on them, then reads
 * characters, attributes and open windows from what is left on the screen. Run returns false when
 * the keys run out while the screen still waits, and true when the screen has ended, as after Esc.
 * Tests with several runs call ResetScreenState between them, because the screen and its windows
 * are shared.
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

struct PullBoxScreen : ScreenTest {};

// The text of a row inside the frame without its surrounding blanks, and
// the column where it starts.
struct RowText {
    std::string Text;
    int Column;
};
// Reads columns 2 to 79, which leaves out the frame. Adding 2 turns the 0-based offset in the
// string into a screen column, so text at offset 0 stands in column 2. A blank row gives an empty
// text and column 0, which is no place on the screen.
RowText Inside(const Headless& h, int row) {
    const std::string inner = h.Text(row, 2, 78);
    const size_t first = inner.find_first_not_of(' ');
    if (first == std::string::npos) return {"", 0};
    const size_t last = inner.find_last_not_of(' ');
    return {inner.substr(first, last - first + 1), static_cast<int>(first) + 2};
}

// Everything the screen shows: characters, colours and the cursor.
struct Snapshot {
    std::string Text;
    std::vector<uint8_t> Attrs;
    int Row, Col;
    bool Visible;
    bool operator==(const Snapshot& o) const {
        return Text == o.Text && Attrs == o.Attrs && Row == o.Row && Col == o.Col && Visible == o.Visible;
    }
};
// The cursor comes from tui::Scr() and not from h, so a snapshot must be taken before the next
// reset or run changes that screen.
Snapshot Take(const Headless& h) {
    return {h.Dump(), ScreenAttrs(h), tui::Scr().CursorRow(), tui::Scr().CursorCol(), tui::Scr().CursorVisible()};
}

void PickItem(Headless& h, int item) { ChooseLine(h, 1, item); }

}  // namespace

TEST_F(PullBoxScreen, StraightPullList) {
    Headless h;
    DrawCalculatorFrame();
    EXPECT_FALSE(h.Run(StraightPullCalculator));
    EXPECT_EQ(Inside(h, 2).Text, "JUNCTION, PULL BOX CALCULATION - STRAIGHT PULL");
    EXPECT_EQ(h.Fore(2, Inside(h, 2).Column), 15);
    EXPECT_EQ(h.Text(20, 18, 45), "Select Largest Conduit in one end of the box.");
    EXPECT_EQ(Inside(h, 24).Text, "Press ARROW keys To Move Selection Bar     ENTER To Select     ESC To Quit");
    // Double frame from row 6, column 33; the ten sizes in rows 7-16 from column 34.
    EXPECT_EQ(h.At(6, 33).Ch, 0xC9);
    EXPECT_EQ(h.At(17, 41).Ch, 0xBC);
    const char* const sizes[] = {"1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "3 1/2", "4"};
    for (int i = 0; i < 10; ++i) {
        // Items are padded to the seven columns inside the list frame, 34 to 40, so the check
        // covers the blanks round the text too.
        std::string item = std::string(" ") + sizes[i];
        item.resize(7, ' ');
        EXPECT_EQ(h.Text(7 + i, 34, 7), item) << "item " << i + 1;
    }
    // The list opens with the bar, attribute 0x70, on the first item, while the last one has the
    // plain 0x07.
    EXPECT_EQ(h.At(7, 34).Attr, 0x70);
    EXPECT_EQ(h.At(16, 34).Attr, 0x07);
}

TEST_F(PullBoxScreen, StraightPullResults) {
    // The lengths are eight times the trade size: 8 x 1.25 = 10, 8 x 4 = 32, 8 x 0.5 = 4 and 8 x
    // 2.5 = 20. The first and the last item of the list are among them.
    const struct {
        int Item;
        const char* Size;
        const char* Length;
    } cases[] = {{4, "1 1/4", "10"}, {10, "4", "32"}, {1, "1/2", "4"}, {7, "2 1/2", "20"}};
    for (const auto& c : cases) {
        ResetScreenState();
        Headless h;
        DrawCalculatorFrame();
        PickItem(h, c.Item);
        EXPECT_FALSE(h.Run(StraightPullCalculator));
        const std::string row19 = std::string("Largest Trade Size Conduit In End Of Box = ") + c.Size + " Inch";
        const std::string row22 = std::string("Minimum Box Length For Straight Pull = ") + c.Length + " Inches.";
        EXPECT_EQ(Inside(h, 19).Text, row19);
        EXPECT_EQ(Inside(h, 20).Text, "Minimum Length Of Box = 8 Times Diameter Of Largest Raceway.");
        EXPECT_EQ(Inside(h, 21).Text, "");
        EXPECT_EQ(Inside(h, 22).Text, row22);
        EXPECT_EQ(Inside(h, 24).Text, "ESC = Quit   ENTER = Another Calc   F2 = View Standard Boxes");
        EXPECT_EQ(h.Text(24, 10, 10), "ESC = Quit");  // 60 characters: 10.5 rounds to 10
        EXPECT_EQ(Inside(h, 2).Text, "JUNCTION, PULL BOX CALCULATION - STRAIGHT PULL");
        EXPECT_TRUE(tui::WindowIsOpen(1)) << "the list stays on the screen";
    }
}

TEST_F(PullBoxScreen, StraightPullWaitsForItsThreeKeys) {
    Headless shown;
    DrawCalculatorFrame();
    PickItem(shown, 4);
    EXPECT_FALSE(shown.Run(StraightPullCalculator));
    const Snapshot result = Take(shown);

    // Other keys, "<" (which shares F2's code) among them, change nothing.
    ResetScreenState();
    Headless other;
    DrawCalculatorFrame();
    PickItem(other, 4);
    other.Keys({'x', '<', ';', key::Left, key::Up, key::F(3), key::Space, key::PgDn});
    EXPECT_FALSE(other.Run(StraightPullCalculator));
    EXPECT_TRUE(Take(other) == result);
    // An empty queue shows that the screen read all eight keys and ignored them. Without this
    // check the equal snapshot could also come from keys that were never read.
    EXPECT_EQ(other.Pending(), 0u);

    // F2 shows the standard boxes and puts the result screen back.
    const bool waits = WaitsForAKey(PullBoxSizesScreen);
    ResetScreenState();
    Headless f2;
    DrawCalculatorFrame();
    PickItem(f2, 4);
    f2.Key(key::F(2));
    if (waits) f2.Key(key::Esc);
    EXPECT_FALSE(f2.Run(StraightPullCalculator));
    EXPECT_TRUE(Take(f2) == result);

    // Esc leaves with every window closed.
    ResetScreenState();
    Headless esc;
    PickItem(esc, 4);
    esc.Key(key::Esc);
    EXPECT_TRUE(esc.Run(StraightPullCalculator));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
}

TEST_F(PullBoxScreen, StraightPullAnotherCalculation) {
    Headless h;
    DrawCalculatorFrame();
    PickItem(h, 4);
    h.Key(key::Enter);
    EXPECT_FALSE(h.Run(StraightPullCalculator));
    // The list anew with the cursor on the first item, the result gone.
    EXPECT_EQ(tui::OpenWindowCount(), 1);
    EXPECT_EQ(h.At(7, 34).Attr, 0x70);
    // Row 10 holds 1 1/4, the item chosen before; the bar must not stay there.
    EXPECT_EQ(h.At(10, 34).Attr, 0x07);
    EXPECT_EQ(Inside(h, 19).Text, "");
    EXPECT_EQ(Inside(h, 22).Text, "");
    // Row 20 is used twice: the result prints the 8 times rule there, and the new list has to
    // bring the prompt back.
    EXPECT_EQ(Inside(h, 20).Text, "Select Largest Conduit in one end of the box.");
    EXPECT_EQ(Inside(h, 24).Text, "Press ARROW keys To Move Selection Bar     ENTER To Select     ESC To Quit");

    ResetScreenState();
    Headless again;
    PickItem(again, 4);
    again.Key(key::Enter);
    PickItem(again, 10);
    again.Key(key::Esc);
    EXPECT_TRUE(again.Run(StraightPullCalculator));
    // The result can still be read after the screen has ended: Esc closes the windows but leaves
    // the printed rows standing.
    EXPECT_EQ(Inside(again, 22).Text, "Minimum Box Length For Straight Pull = 32 Inches.");
    EXPECT_EQ(tui::OpenWindowCount(), 0);
}

TEST_F(PullBoxScreen, StraightPullEscInTheListLeaves) {
    Headless h;
    h.Key(key::Esc);
    EXPECT_TRUE(h.Run(StraightPullCalculator));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
}

TEST_F(PullBoxScreen, AnglePullScreen) {
    Headless h;
    DrawCalculatorFrame();
    EXPECT_FALSE(h.Run(AnglePullCalculator));
    EXPECT_EQ(Inside(h, 2).Text, "JUNCTION, PULL BOX CALCULATION - ANGLE OR U PULL");
    EXPECT_EQ(h.Text(20, 22, 28), "Minimum Box Size In Inches :");
    EXPECT_EQ(Inside(h, 22).Text, "Enter The Quantity Of Each Size Conduit On One Side Of Box.");
    EXPECT_EQ(Inside(h, 24).Text, "ESC = Quit     F2 = View Standard Pull & Junction Boxes");
    // Form: inner rows 7-16, columns 32-46, double line.
    EXPECT_EQ(h.At(6, 31).Ch, 0xC9);
    EXPECT_EQ(h.At(17, 47).Ch, 0xBC);
    const char* const prompts[] = {"1/2 --- :", "3/4 --- :", "1 ----- :", "1 1/4 - :", "1 1/2 - :",
                                   "2 ----- :", "2 1/2 - :", "3 ----- :", "3 1/2 - :", "4 ----- :"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.Text(7 + i, 33, 9), prompts[i]);
        // The entry box takes columns 43 to 45, so the columns on either side must not have its
        // attribute.
        EXPECT_NE(h.At(7 + i, 42).Attr, 0x70);
        EXPECT_EQ(h.At(7 + i, 43).Attr, 0x70);
        EXPECT_EQ(h.At(7 + i, 45).Attr, 0x70);
        EXPECT_NE(h.At(7 + i, 46).Attr, 0x70);
    }
    // With no count entered the place after the label stays blank; no size of 0 is shown.
    EXPECT_EQ(h.Text(20, 51, 25), std::string(25, ' '));
}

TEST_F(PullBoxScreen, AnglePullResults) {
    // The size is six times the largest conduit plus the sizes of the others. Two 2-inch and one 1
    // 1/2-inch give 12 + 2 + 1.5 = 15.5, and three 1-inch give 6 + 1 + 1 = 8. A field left empty
    // or holding zeros adds nothing, and with no conduit at all the result is blank.
    const struct {
        const char* Name;
        // The field numbers must ascend. The loop that types them only moves forward, so a lower
        // number after a higher one would put its text in the wrong field.
        std::vector<std::pair<int, const char*>> Counts;  // field, text
        const char* Shown;
    } cases[] = {
        {"one 4-inch", {{10, "1"}}, " 24 x 24 "},
        {"two 2-inch and one 1 1/2-inch", {{5, "1"}, {6, "2"}}, " 15.5 x 15.5 "},
        {"three 1-inch", {{3, "3"}}, " 8 x 8 "},
        {"zero counts nothing", {{1, "0"}, {4, "00"}}, ""},
        {"every field empty", {{10, ""}}, ""},
        {"all 99",
         {{1, "99"},
          {2, "99"},
          {3, "99"},
          {4, "99"},
          {5, "99"},
          {6, "99"},
          {7, "99"},
          {8, "99"},
          {9, "99"},
          {10, "99"}},
         " 2000 x 2000 "},
    };
    for (const auto& c : cases) {
        ResetScreenState();
        Colours = ColourSchemeColour;
        Headless h;
        int field = 1;
        for (const auto& [target, text] : c.Counts) {
            // Enter passes a field without typing. The Enter after the text moves on as well,
            // hence the extra count below: for fields 5 and 6 that is four Enters, the first
            // count, Enter, and the second count at once.
            for (; field < target; ++field) h.Key(key::Enter);
            h.Type(text).Key(key::Enter);
            ++field;
        }
        EXPECT_FALSE(h.Run(AnglePullCalculator)) << c.Name;
        // Padding to the full 25 columns makes the comparison cover the blanks after a short
        // result, and the whole place when nothing is shown.
        std::string want = c.Shown;
        want.resize(25, ' ');
        EXPECT_EQ(h.Text(20, 51, 25), want) << c.Name;
        // This is checked for blank results too, so blanking must also keep the screen colours.
        EXPECT_EQ(h.At(20, 52).Attr, tui::MakeAttr(7, 1)) << c.Name;
    }
}

TEST_F(PullBoxScreen, AnglePullClearingTheLastCountBlanksTheResult) {
    Headless h;
    h.Key(key::Enter).Key(key::Enter).Type("12").Key(key::Enter);
    // Twelve 1-inch conduits give 6 + 11 = 17. Up goes back to that field and two Backspaces empty
    // it, so the size must go with the count.
    h.Key(key::Up).Keys({key::Backspace, key::Backspace}).Key(key::Enter);
    EXPECT_FALSE(h.Run(AnglePullCalculator));
    EXPECT_EQ(h.Text(20, 51, 25), std::string(25, ' '));

    // A shorter result leaves no characters of a longer one.
    ResetScreenState();
    Headless h2;
    h2.Key(key::Enter).Key(key::Enter).Type("12").Key(key::Enter);
    // The count falls from 12 to 1 and the size from 17 to 6, which is one character shorter on
    // each side of the x.
    h2.Key(key::Up).Keys({key::Backspace, key::Backspace}).Type("1").Key(key::Enter);
    EXPECT_FALSE(h2.Run(AnglePullCalculator));
    EXPECT_EQ(h2.Text(20, 51, 25), " 6 x 6" + std::string(19, ' '));
}

TEST_F(PullBoxScreen, AnglePullRefusesWhatIsNoCount) {
    Headless h;
    // The letter, the point and the minus are dropped without a beep. The digits 1 and 2 fill the
    // field, so the 3 is refused with one.
    h.Type("a.-1").Type("23");
    EXPECT_FALSE(h.Run(AnglePullCalculator));
    EXPECT_EQ(h.Text(7, 43, 3), "12 ");
    EXPECT_EQ(h.Beeps, 1);  // the third digit
}

TEST_F(PullBoxScreen, AnglePullStandardBoxesLeaveTheFormAsItWas) {
    const bool waits = WaitsForAKey(PullBoxSizesScreen);
    // Three 1-inch conduits are entered, then a 1 is typed in the 1 1/4 field without Enter, so
    // the function key arrives in the middle of an entry.
    auto script = [](Headless& h) { h.Key(key::Enter).Key(key::Enter).Type("3").Key(key::Enter).Type("1"); };
    Headless plain;
    DrawCalculatorFrame();
    script(plain);
    // F3 takes the place of F2 in this reference run, so that the unfinished entry is followed by
    // a function key in both. The size counts that entry: 6 x 1.25 + 3 = 10.5.
    plain.Key(key::F(3));
    EXPECT_FALSE(plain.Run(AnglePullCalculator));
    const Snapshot expected = Take(plain);
    EXPECT_EQ(plain.Text(20, 51, 13), " 10.5 x 10.5 ");

    ResetScreenState();
    Headless h;
    DrawCalculatorFrame();
    script(h);
    h.Key(key::F(2));
    if (waits) h.Key(key::Esc);
    EXPECT_FALSE(h.Run(AnglePullCalculator));
    EXPECT_TRUE(Take(h) == expected) << h.Dump();

    ResetScreenState();
    Headless esc;
    script(esc);
    esc.Key(key::F(2));
    if (waits) esc.Key(key::Esc);
    // This Esc is for the form itself; the one before it, where sent, closes the box screen.
    esc.Key(key::Esc);
    EXPECT_TRUE(esc.Run(AnglePullCalculator));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
}
