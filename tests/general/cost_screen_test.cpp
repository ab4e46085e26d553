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

// The cost screen, run as the General menu's entry runs it: on the
// full-screen frame, with the keys scripted.
namespace {

struct CostScreen : ScreenTest {
    static bool Run(tui::Headless& h) {
        return h.Run([] {
            DrawCalculatorFrame();
            RunCostToOperate();
        });
    }
    static const std::string& Rule() {
        static const std::string rule(36, '\xC4');
        return rule;
    }
};

}  // namespace

TEST_F(CostScreen, LabelsAndPresetPriceBeforeAnyInput) {
    tui::Headless h;
    EXPECT_FALSE(Run(h));  // waits in field 1
    EXPECT_EQ(h.Text(2, 33, 15), "COST TO OPERATE");
    EXPECT_EQ(h.Fore(2, 33), 15);
    EXPECT_EQ(h.Text(24, 36, 10), "ESC = Quit");
    // The result box and its labels; no result yet.
    EXPECT_EQ(h.At(16, 21).Ch, 0xC9);
    EXPECT_EQ(h.At(21, 60).Ch, 0xBC);
    EXPECT_EQ(h.Text(17, 23, 25), "KiloWatt Hours ........ :");
    EXPECT_EQ(h.Text(18, 23, 25), "Cost Per Kwh .......... :");
    EXPECT_EQ(h.Text(19, 23, 36), Rule());
    EXPECT_EQ(h.Text(20, 23, 25), "Cost To Operate ....... :");
    EXPECT_EQ(h.Text(17, 48, 12), std::string(12, ' '));
    // The form: double frame around rows 7-13, columns 20-61, price preset.
    EXPECT_EQ(h.At(6, 19).Ch, 0xC9);
    EXPECT_EQ(h.At(14, 62).Ch, 0xBC);
    ExpectField(h, 7, 21, "Enter Power Of Load in Watts .. :", 5);
    ExpectField(h, 9, 21, "Enter Daily Use in Hours ...... :", 2);
    ExpectField(h, 11, 21, "Enter Number of Days .......... :", 3);
    ExpectField(h, 13, 21, "Enter Price/KwH ............. : $", 4);
    EXPECT_EQ(h.Text(13, 55, 3), ".10");
}

TEST_F(CostScreen, ResultsAfterEveryField) {
    struct Case {
        const char* What;
        std::vector<std::string> Typed;  // one text per field, each ended by Enter
        const char* Kwh;
        const char* Price;
        const char* Cost;
    } cases[] = {
        {"watts only", {"100"}, "      0.00", "     $0.10", "     $0.00"},
        {"preset price", {"100", "8", "30"}, "     24.00", "     $0.10", "     $2.40"},
        {"year round", {"1500", "24", "365", "\b\b\b.12"}, "  13140.00", "     $0.12", "  $1576.80"},
        {"free power", {"2000", "10", "100", "\b\b\b0"}, "   2000.00", "     $0.00", "     $0.00"},
        {"half hours", {"60", ".5", "7"}, "      0.21", "     $0.10", "     $0.02"},
    };
    for (const auto& c : cases) {
        SetUp();
        Colours = ColourSchemeColour;
        tui::Headless h;
        FillFields(h, c.Typed);
        EXPECT_FALSE(Run(h));
        // Labels, rule and results in the screen's colours, not the form's.
        for (int row : {17, 18, 19, 20})
            for (int col : {23, 49, 58})
                EXPECT_EQ(h.At(row, col).Attr, tui::MakeAttr(7, 1)) << c.What << " " << row << "," << col;
        EXPECT_EQ(h.Text(17, 49, 10), c.Kwh) << c.What;
        EXPECT_EQ(h.Text(18, 49, 10), c.Price) << c.What;
        EXPECT_EQ(h.Text(20, 49, 10), c.Cost) << c.What;
        EXPECT_EQ(h.Text(19, 23, 36), Rule()) << c.What;
        EXPECT_EQ(h.At(19, 59).Ch, ' ') << c.What;
        EXPECT_EQ(h.At(19, 60).Ch, 0xBA) << c.What;
    }
}

TEST_F(CostScreen, FieldsRefuseWhatTheirTypeRefuses) {
    tui::Headless h;
    // Days take digits only; hours take two characters.
    h.Type("100").Key(key::Enter).Type("123").Key(key::Enter).Type("3.0").Key(key::Enter);
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.Beeps, 1);  // the third hour digit
    EXPECT_EQ(h.Text(9, 55, 3), "12 ");
    EXPECT_EQ(h.Text(11, 55, 3), "30 ");
    EXPECT_EQ(h.Text(17, 49, 10), "     36.00");

    // The watts take a decimal point.
    SetUp();
    tui::Headless point;
    point.Type("2.5").Key(key::Enter).Type("8").Key(key::Enter).Type("30").Key(key::Enter);
    EXPECT_FALSE(Run(point));
    EXPECT_EQ(point.Beeps, 0);
    EXPECT_EQ(point.Text(17, 49, 10), "      0.60");
}

TEST_F(CostScreen, TooWideACostOverflowsAndLeavesNothingBehind) {
    // The widest the fields take: 99999 W, 99 h, 999 days at $9999.
    auto typeWidest = [](tui::Headless& h) {
        h.Type("99999").Key(key::Enter).Type("99").Key(key::Enter).Type("999").Key(key::Enter);
        h.Type("\b\b\b9999").Key(key::Enter);
    };
    {
        tui::Headless h;
        typeWidest(h);
        EXPECT_FALSE(Run(h));
        EXPECT_EQ(h.Text(17, 49, 10), "9890001.00");
        EXPECT_EQ(h.Text(20, 49, 16), "%$98890121216.00");
    }
    // A small price again: the long figure goes and the box's side is whole.
    SetUp();
    tui::Headless h;
    typeWidest(h);
    h.Key(key::Up).Type("\b\b\b\b.1").Key(key::Enter);
    EXPECT_FALSE(Run(h));
    // 9890001 kWh x .1 is 989000.125 in single precision, past the digits a
    // single holds: its own half goes up.
    EXPECT_EQ(h.Text(20, 49, 10), "$989000.13");
    EXPECT_EQ(h.At(20, 59).Ch, ' ');
    EXPECT_EQ(h.At(20, 60).Ch, 0xBA);
    EXPECT_EQ(h.Text(20, 61, 8), std::string(8, ' '));
}

TEST_F(CostScreen, EscClosesEveryWindowAndReturns) {
    tui::Headless h;
    h.Type("100").Key(key::Enter).Key(key::Esc);
    EXPECT_TRUE(Run(h));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
    EXPECT_FALSE(FormIsBuilt());
}

TEST_F(CostScreen, EachRunStartsAgainWithThePresetPrice) {
    {
        tui::Headless h;
        h.Type("100").Key(key::Enter).Key(key::Up).Type("\b\b\b.25").Key(key::Enter).Key(key::Esc);
        EXPECT_TRUE(Run(h));
    }
    tui::Headless h;
    h.Type("100").Key(key::Enter).Type("8").Key(key::Enter).Type("30").Key(key::Enter);
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.Text(13, 55, 3), ".10");
    EXPECT_EQ(h.Text(20, 49, 10), "     $2.40");
}

TEST_F(CostScreen, ReachedThroughTheGeneralEntry) {
    tui::Headless h;
    std::string choice = "35";
    h.Type("100").Key(key::Enter).Type("8").Key(key::Enter).Type("30").Key(key::Enter);
    EXPECT_FALSE(h.Run([&] { RunGeneralCalculator(choice); }));
    EXPECT_EQ(h.Text(2, 33, 15), "COST TO OPERATE");
    EXPECT_EQ(h.Text(20, 49, 10), "     $2.40");
    EXPECT_EQ(h.At(1, 1).Ch, 0xC9);

    SetUp();
    tui::Headless esc;
    choice = "35";
    esc.Key(key::Esc);
    EXPECT_TRUE(esc.Run([&] { RunGeneralCalculator(choice); }));
    EXPECT_EQ(choice, "");
    EXPECT_EQ(tui::OpenWindowCount(), 0);
}
