#include <gtest/gtest.h>

#include "general/general.h"
#include "shell/colours.h"
#include "shell/form.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace general;
using namespace shell;

namespace {

struct PowerFactorScreen : ScreenTest {
    static bool Run(tui::Headless& h) {
        return h.Run([] { RunPowerFactorCorrection(); });
    }
};

// Whether the message box (inner rows 19-22) shows the text.
bool BoxShows(const tui::Headless& h, const std::string& text) {
    for (int row = 19; row <= 22; ++row)
        if (h.Text(row, 10, 60).find(text) != std::string::npos) return true;
    return false;
}

bool ErrorBoxOpen(const tui::Headless& h) {
    return h.Text(18, 9, 62).find(" ERROR ") != std::string::npos && h.At(18, 9).Ch == 0xC9;
}

// The result area is blank.
void ExpectNoResults(const tui::Headless& h, const char* what) {
    for (int row = 13; row <= 17; ++row) EXPECT_EQ(h.Text(row, 42, 33), std::string(33, ' ')) << what << " row " << row;
    EXPECT_EQ(h.Text(19, 66, 13), std::string(13, ' ')) << what;
    EXPECT_EQ(h.Text(20, 66, 13), std::string(13, ' ')) << what;
    EXPECT_EQ(h.Text(22, 68, 11), std::string(11, ' ')) << what;
}

}  // namespace

TEST_F(PowerFactorScreen, FrameLabelsAndForm) {
    tui::Headless h;
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.At(1, 1).Ch, 0xC9);
    EXPECT_EQ(h.At(3, 1).Ch, 0xCC);
    EXPECT_EQ(h.At(23, 80).Ch, 0xB9);
    EXPECT_EQ(h.Text(2, 22, 38), "POWER FACTOR CORRECTION - SINGLE PHASE");
    EXPECT_EQ(h.Fore(2, 22), 15);
    EXPECT_EQ(h.Text(24, 36, 10), "ESC = Quit");
    struct Label {
        int Row, Col;
        const char* Text;
    } labels[] = {
        {12, 43, "EXISTING:"},
        {12, 61, "PROPOSED:"},
        {13, 9, "Power Factor (Percent) ........ :"},
        {14, 9, "Phase Angle  (Degrees) ........ :"},
        {15, 9, "KiloVoltAmps (Kva) ............ :"},
        {16, 9, "Line Current (Amps) ........... :"},
        {17, 9, "KiloVoltAmps Reactive (Kvars) . :"},
        {19, 9, "Capacitive Kvars Needed To Raise Existing Power Factor Of"},
        {20, 42, "To A New Power Factor Of"},
        {21, 42, "-------------------------------------"},
        {22, 42, "CAPACITIVE KVARS REQUIRED:"},
    };
    for (const auto& l : labels) EXPECT_EQ(h.Text(l.Row, l.Col, static_cast<int>(strlen(l.Text))), l.Text);
    EXPECT_EQ(h.At(21, 79).Ch, ' ');
    // Single-line form frame around rows 6-9, columns 16-63.
    EXPECT_EQ(h.At(5, 15).Ch, 0xDA);
    EXPECT_EQ(h.At(10, 64).Ch, 0xD9);
    ExpectField(h, 6, 17, "Measured Line Voltage (Volts) ....... :", 3);
    ExpectField(h, 7, 17, "Measured Line Current (Amps) ........ :", 4);
    ExpectField(h, 8, 17, "Measured True Power (KW) ............ :", 5);
    ExpectField(h, 9, 17, "Percent Power Factor Desired ........ :", 3);
    ExpectNoResults(h, "at the start");
}

TEST_F(PowerFactorScreen, ExistingAndProposedColumns) {
    Colours = ColourSchemeColour;
    tui::Headless h;
    FillFields(h, {"240", "50", "9.6", "95"});
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.Beeps, 0);
    // Labels and results in the screen's colours.
    for (const auto& [row, col] : std::initializer_list<std::pair<int, int>>{
             {12, 43}, {13, 9}, {13, 46}, {13, 64}, {17, 50}, {19, 72}, {20, 72}, {21, 42}, {22, 42}, {22, 75}})
        EXPECT_EQ(h.At(row, col).Attr, tui::MakeAttr(7, 1)) << row << "," << col;
    EXPECT_EQ(h.Text(13, 42, 6), " 80.00");
    EXPECT_EQ(h.Text(13, 60, 6), " 95.00");
    EXPECT_EQ(h.Text(14, 42, 6), " 36.85");
    EXPECT_EQ(h.Text(14, 60, 6), " 18.15");
    EXPECT_EQ(h.Text(15, 42, 4), " 12 ");
    EXPECT_EQ(h.Text(15, 60, 10), " 10.10526 ");
    EXPECT_EQ(h.Text(16, 42, 4), " 50 ");
    EXPECT_EQ(h.Text(16, 60, 10), " 42.10527 ");
    EXPECT_EQ(h.Text(17, 42, 10), " 7.196469 ");
    EXPECT_EQ(h.Text(17, 60, 8), " 3.1477 ");
    EXPECT_EQ(h.Text(19, 66, 8), "  80.00%");
    EXPECT_EQ(h.Text(20, 66, 8), "  95.00%");
    EXPECT_EQ(h.Text(22, 68, 10), " 4.048769 ");
    // The wait message is gone once the results are up.
    EXPECT_EQ(h.Row(15).find("Please wait"), std::string::npos);
}

TEST_F(PowerFactorScreen, DesiredHundredNeedsAllTheExistingKvar) {
    tui::Headless h;
    FillFields(h, {"120", "20", "2.0", "100"});
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.Text(14, 60, 6), "  0.00");
    EXPECT_EQ(h.Text(17, 60, 3), " 0 ");
    EXPECT_EQ(h.Text(17, 42, 10), " 1.326356 ");
    EXPECT_EQ(h.Text(22, 68, 10), " 1.326356 ");
    EXPECT_EQ(h.Text(20, 66, 8), " 100.00%");
}

// 10.8 kW on 240 V x 50 A is exactly 90 %: desired 90 shows the results
// with nothing required, not the less-than-existing message.
TEST_F(PowerFactorScreen, DesiredEqualToExistingNeedsNothing) {
    tui::Headless h;
    FillFields(h, {"240", "50", "10.8", "90"});
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.Beeps, 0);
    EXPECT_EQ(h.Text(13, 42, 6), " 90.00");
    EXPECT_EQ(h.Text(13, 60, 6), " 90.00");
    EXPECT_EQ(h.Text(14, 42, 6), h.Text(14, 60, 6));
    EXPECT_EQ(h.Text(22, 68, 10), " 0        ");
}

TEST_F(PowerFactorScreen, ErrorMessagesBeepAndShowTheBox) {
    struct Case {
        const char* What;
        std::initializer_list<const char*> Typed;
        const char* Message;  // nullptr: no box at all
        const char* NotShown = nullptr;
    } cases[] = {
        {"desired above 100", {"240", "50", "9.6", "101"}, "Power Factor greater than 100%.", "TRUE POWER"},
        {"true power above apparent", {"120", "10", "1.3", "95"}, "where the TRUE POWER in", "100%"},
        {"both broken: the second", {"120", "10", "1.3", "120"}, "where the TRUE POWER in", "100%"},
        {"desired below existing", {"240", "50", "9.6", "70"}, "that you have selected is less"},
        {"power factor exactly 1", {"100", "10", "1", "95"}, nullptr},
        {"true power equal to apparent", {"240", "10", "2.4", "95"}, nullptr},
        {"incomplete", {"240", "50", "", "95"}, nullptr},
    };
    for (const auto& c : cases) {
        // Stopped while the box waits for its key.
        SetUp();
        tui::Headless h;
        FillFields(h, c.Typed);
        EXPECT_FALSE(Run(h));
        EXPECT_EQ(h.Beeps, c.Message ? 1 : 0) << c.What;
        EXPECT_EQ(ErrorBoxOpen(h), c.Message != nullptr) << c.What;
        if (c.Message) {
            EXPECT_TRUE(BoxShows(h, c.Message)) << c.What << "\n" << h.Dump();
            if (c.NotShown) {
                EXPECT_FALSE(BoxShows(h, c.NotShown)) << c.What;
            }
        }

        // A key closes the box; the form goes on and the results stay blank.
        SetUp();
        tui::Headless after;
        FillFields(after, c.Typed);
        if (c.Message) after.Key(key::Space);
        EXPECT_FALSE(Run(after));
        EXPECT_FALSE(ErrorBoxOpen(after)) << c.What;
        EXPECT_EQ(tui::WindowIsOpen(2), false) << c.What;
        EXPECT_EQ(tui::Scr().CursorRow(), 6) << c.What;  // back in field 1
        ExpectNoResults(after, c.What);
    }
}

TEST_F(PowerFactorScreen, RuleErrorsComeBackAfterEveryReturnUntilMended) {
    tui::Headless h;
    FillFields(h, {"240", "50", "9.6", "101"});
    h.Key(key::Space);  // closes the box
    // Each move to field 4 returns unchanged, still in error: the box again.
    for (int i = 0; i < 3; ++i) h.Key(key::Down).Key(key::Space);
    // Mend the desired percent: the change made while in error is worked out.
    h.Type("\b\b\b95").Key(key::Enter);
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.Beeps, 4);
    EXPECT_EQ(h.Text(13, 60, 6), " 95.00");
    EXPECT_EQ(h.Text(22, 68, 10), " 4.048769 ");
}

TEST_F(PowerFactorScreen, DesiredBelowExistingIsToldOnlyWhenSomethingChanged) {
    tui::Headless h;
    FillFields(h, {"240", "50", "9.6", "70"});
    h.Key(key::Space);
    h.Key(key::Down).Key(key::Down);  // moves without a change
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.Beeps, 1);
    ExpectNoResults(h, "after moving");

    // The box comes up while the calculation runs, under its wait message.
    SetUp();
    tui::Headless waiting;
    FillFields(waiting, {"240", "50", "9.6", "70"});
    EXPECT_FALSE(Run(waiting));
    EXPECT_TRUE(ErrorBoxOpen(waiting));
    EXPECT_EQ(waiting.Text(15, 42, 31), "   Please wait: Calculating .. ");
}

TEST_F(PowerFactorScreen, MovingWithoutAChangeKeepsTheResults) {
    tui::Headless h;
    FillFields(h, {"240", "50", "9.6", "95"});
    h.Key(key::Down).Key(key::Down).Key(key::Up).Key(key::F(2));
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.Beeps, 0);
    EXPECT_EQ(h.Text(14, 42, 6), " 36.85");
    EXPECT_EQ(h.Text(22, 68, 10), " 4.048769 ");

    // Emptying a field blanks them.
    SetUp();
    tui::Headless emptied;
    FillFields(emptied, {"240", "50", "9.6", "95"});
    emptied.Type("\b\b\b").Key(key::Enter);
    EXPECT_FALSE(Run(emptied));
    ExpectNoResults(emptied, "volts emptied");
}

TEST_F(PowerFactorScreen, NewInputsReplaceTheResultsWhole) {
    tui::Headless h;
    FillFields(h, {"240", "50", "9.6", "95"});
    // 6 kW wanted at 100 percent: shorter figures than before.
    h.Key(key::Down).Key(key::Down).Type("\b\b\b6").Key(key::Enter).Type("\b\b100").Key(key::Enter);
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.Text(13, 42, 6), " 50.00");
    EXPECT_EQ(h.Text(14, 42, 6), " 60.00");
    EXPECT_EQ(h.Text(15, 60, 15), " 6 " + std::string(12, ' '));
    EXPECT_EQ(h.Text(16, 60, 15), " 25 " + std::string(11, ' '));
    EXPECT_EQ(h.Text(17, 60, 15), " 0 " + std::string(12, ' '));
}

TEST_F(PowerFactorScreen, KvarRequiredStaysInsideTheFrame) {
    const struct {
        const char* What;
        std::initializer_list<const char*> Typed;
        const char* Shown;  // columns 68-79
    } cases[] = {
        // Desired equal to existing: the two kvar are one quantity, and
        // nothing is required (not a residue of a millionth).
        {"desired equal to existing", {"240", "50", "7.2", "60"}, " 0          "},
        // A hundred-thousandth in exponent form is too wide for its place:
        // fewer digits.
        {"exponent form", {"1", "1", ".0009", "91"}, " 2.58802E-05"},
        // Twelve characters fill the place; the trailing blank goes.
        {"smallest load", {"1", "1", ".0009", "95"}, " .0001401185"},
    };
    for (const auto& c : cases) {
        SetUp();
        tui::Headless h;
        FillFields(h, c.Typed);
        EXPECT_FALSE(Run(h));
        EXPECT_EQ(h.Text(22, 68, 12), c.Shown) << c.What;
        EXPECT_EQ(h.At(22, 80).Ch, 0xBA) << c.What;
        EXPECT_EQ(h.At(23, 1).Ch, 0xCC) << c.What;

        // A shorter figure afterwards leaves nothing of the longer one.
        SetUp();
        tui::Headless shorter;
        FillFields(shorter, c.Typed);
        FillFields(shorter, {"\b\b\b240", "\b\b\b\b50", "\b\b\b\b\b9.6", "\b\b\b95"});
        EXPECT_FALSE(Run(shorter));
        EXPECT_EQ(shorter.Text(22, 68, 12), " 4.048769   ") << c.What;
        EXPECT_EQ(shorter.At(22, 80).Ch, 0xBA) << c.What;
    }
}

TEST_F(PowerFactorScreen, FieldsTakeDigitsAndThePowerAPoint) {
    tui::Headless h;
    FillFields(h, {"24.0", "5.0", "9.6", "9.5"});  // the points are refused but in the power
    EXPECT_FALSE(Run(h));
    EXPECT_EQ(h.Text(6, 57, 4), "240 ");
    EXPECT_EQ(h.Text(7, 57, 5), "50   ");
    EXPECT_EQ(h.Text(8, 57, 6), "9.6   ");
    EXPECT_EQ(h.Text(9, 57, 4), "95  ");
    EXPECT_EQ(h.Text(22, 68, 10), " 4.048769 ");
}

TEST_F(PowerFactorScreen, EscClosesTheFormWindowAndReturns) {
    tui::Headless h;
    FillFields(h, {"240", "50", "9.6", "95"});
    h.Key(key::Esc);
    EXPECT_TRUE(Run(h));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
    EXPECT_FALSE(FormIsBuilt());
}

// Inputs a hair beyond a limit, as exact arithmetic on the typed values
// finds them.
TEST_F(PowerFactorScreen, AHairBeyondALimitIsBeyondIt) {
    tui::Headless truePower;
    FillFields(truePower, {"111", "9009", "1000", "95"});  // 1 000 000 W on 999 999 VA
    EXPECT_FALSE(Run(truePower));
    EXPECT_EQ(truePower.Beeps, 1);
    EXPECT_TRUE(BoxShows(truePower, "where the TRUE POWER in")) << truePower.Dump();

    SetUp();
    tui::Headless above;
    FillFields(above, {"208", "7799", "811.1", "50"});  // existing .5000025
    EXPECT_FALSE(Run(above));
    EXPECT_EQ(above.Beeps, 1);
    EXPECT_TRUE(BoxShows(above, "that you have selected is less")) << above.Dump();

    SetUp();
    tui::Headless below;
    FillFields(below, {"208", "7701", "800.9", "50"});  // existing .4999975
    EXPECT_FALSE(Run(below));
    EXPECT_EQ(below.Beeps, 0);
    EXPECT_EQ(below.Text(22, 68, 11).substr(0, 5), " .006") << below.Dump();
}
