/*
 * Checks that the two pull box screens give the same answers with the 2023 edition as with the
 * built-in rules, and that row 4 names the code section in the 2023 case alone. The first test
 * compares the rule rows with the trade size table, without a screen. The others queue keys on a
 * Headless, run a calculator on them and read rows of the screen it leaves.
 */
#include <gtest/gtest.h>

#include <string>

#include "codes/edition.h"
#include "codes/nec2023.h"
#include "general/general.h"
#include "general/pull_box.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/edition_fixture.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"

using namespace codes;
using namespace general;
using namespace shell;
using tui::Headless;

namespace {

struct PullBox2023Screen : ScreenTest {};

// Strips blanks from both ends. A row of blanks gives an empty string, which is how the built-in
// cases below say that row 4 stays empty.
std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The 2023 screens keep the built-in arithmetic: 314.28(A)(1) and (A)(2)
// still take 8 and 6 times the trade size.
TEST(PullBox2023, TheRulesMultipliersAreTheScreensArithmetic) {
    const nec2023::Rule314_28Row* straight = nec2023::FindPullBoxRule("straight_pull");
    const nec2023::Rule314_28Row* angle = nec2023::FindPullBoxRule("angle_or_u_pull_or_splice");
    ASSERT_NE(straight, nullptr);
    ASSERT_NE(angle, nullptr);
    // An angle pull adds the other raceways to six times the largest; a straight pull takes the
    // largest alone.
    EXPECT_EQ(straight->PlusSumOfOthers, YesNo::No);
    EXPECT_EQ(angle->PlusSumOfOthers, YesNo::Yes);
    // StraightLength is text and the other values are Singles, so both are turned into Exact and
    // compared without rounding: 8 x 1.25 must be exactly 10.
    for (const TradeSize& t : TradeSizeTable) {
        const Exact inches = Exact::OfSingle(t.Inches);
        EXPECT_EQ(Exact::Parse(t.StraightLength), straight->Multiplier.ExactValue() * inches) << t.Text;
        EXPECT_EQ(Exact::OfSingle(t.SixTimes), angle->Multiplier.ExactValue() * inches) << t.Text;
    }
}

TEST_F(PullBox2023Screen, EachScreenNamesItsSectionIn2023Mode) {
    struct Case {
        Edition Which;
        void (*Screen)();
        void (*Keys)(Headless&);
        const char* Line;  // row 4
        int ResultRow;
        const char* Result;
    };
    auto straight = [](Headless& h) { ChooseLine(h, 1, 4); };  // 1 1/4
    // Four Enters pass the fields for 1/2 to 1 1/4 and reach 1 1/2. The size is then 6 x 2 + 2 +
    // 1.5 = 15.5.
    auto angle = [](Headless& h) {
        for (int i = 0; i < 4; ++i) h.Key(key::Enter);
        FillFields(h, {"1", "2"});  // one 1 1/2, two 2
    };
    const Case cases[] = {
        {Edition::Nec2023, StraightPullCalculator, straight, "NEC 2023: 314.28(A)(1)", 22,
         "Minimum Box Length For Straight Pull = 10 Inches."},
        {Edition::Builtin, StraightPullCalculator, straight, "", 22,
         "Minimum Box Length For Straight Pull = 10 Inches."},
        {Edition::Nec2023, AnglePullCalculator, angle, "NEC 2023: 314.28(A)(2)", 20,
         "Minimum Box Size In Inches :  15.5 x 15.5"},
        {Edition::Builtin, AnglePullCalculator, angle, "", 20, "Minimum Box Size In Inches :  15.5 x 15.5"},
    };
    for (const Case& c : cases) {
        ResetScreenState();
        const EditionFor edition(c.Which);
        Headless h;
        c.Keys(h);
        EXPECT_FALSE(h.Run(c.Screen)) << c.Line;
        EXPECT_EQ(Trimmed(h.Text(4, 2, 78)), c.Line) << h.Dump();
        EXPECT_EQ(Trimmed(h.Text(c.ResultRow, 2, 78)), c.Result) << c.Line;
    }
}

TEST_F(PullBox2023Screen, StraightPullKeepsTheLineForAnotherCalculation) {
    const EditionFor edition(Edition::Nec2023);
    Headless h;
    ChooseLine(h, 1, 4);
    h.Key(key::Enter);  // another calculation: the list again
    // The second choice is 4 inches, so row 22 must change from 10 to 8 x 4 = 32.
    ChooseLine(h, 1, 10);
    EXPECT_FALSE(h.Run(StraightPullCalculator));
    EXPECT_EQ(Trimmed(h.Text(4, 2, 78)), "NEC 2023: 314.28(A)(1)");
    EXPECT_EQ(Trimmed(h.Text(22, 2, 78)), "Minimum Box Length For Straight Pull = 32 Inches.");
}
