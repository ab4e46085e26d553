/*
 * Drives the ambient, circuit and wire type pick lists on a headless screen and checks both what
 * they draw and what they hand back. Keys are queued on a Headless before Run calls the selection.
 * Run gives true when the selection came to an end and false when it was still waiting for a key;
 * the list then stays open for the screen checks, and the test closes it with CloseWindow(0).
 * Results come back through the caller's variables: a choice fills them all, while Esc clears the
 * choice and its texts but leaves the numbers as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/colours.h"
#include "sizing/selections.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/window.h"

using namespace shell;
using namespace sizing;
using tui::Headless;

namespace {

// Adds nothing to ScreenTest; it gives these tests their suite name.
struct Selections : ScreenTest {};

}  // namespace

TEST_F(Selections, ListTextsKeepTheirFixedWidths) {
    ASSERT_EQ(AmbientTemperatureLines().size(), 10u);
    // The width is part of the screen layout: 26 plus a blank on each side makes the 28 inner
    // columns checked further down.
    for (const std::string& line : AmbientTemperatureLines()) EXPECT_EQ(line.size(), 26u) << line;
    ASSERT_EQ(WireTypeLines().size(), 21u);
    // The last line is left out because it carries six more blanks, 58 against 52, and so sets the
    // width of the whole window.
    for (size_t i = 0; i + 1 < WireTypeLines().size(); ++i) EXPECT_EQ(WireTypeLines()[i].size(), 52u) << i + 1;
    EXPECT_EQ(WireTypeLines().back().size(), 58u);
    ASSERT_EQ(CircuitTypeLines().size(), 3u);
    // The line a wire type is listed on describes that row of the wire
    // table, in fixed columns: insulation, metal, location, rating.
    const auto pad = [](std::string s, size_t n) { return s + std::string(n - s.size(), ' '); };
    for (WireType t = 1; t <= WireTypeCount; ++t) {
        const WireTypeRow& row = WireTypeTable[t];
        // The columns add up to 6 + 5 + 12 + 5 + 16 + 6 + 2 = 52. Each text must fit its column,
        // since n - s.size() in pad is unsigned and would wrap.
        const std::string expected = "      " + pad(row.Insulation, 5) +
                                     pad(row.Conductor == Metal::Copper ? "Copper" : "Aluminum", 12) + "-    " +
                                     pad(row.DryOnly ? "Dry" : "Dry or Wet", 16) + "-     " +
                                     std::to_string(row.Rating) + (t == WireTypeCount ? "      " : "");
        // Lines count from 0 and wire types from 1, so type 1 is on line [0].
        EXPECT_EQ(WireTypeLines()[t - 1], expected) << t;
    }
}

TEST_F(Selections, AmbientChoiceGivesCodeRangeAndShortText) {
    struct Case {
        int Line;
        AmbientCode Code;
        std::string Text;
    };
    const Case cases[] = {
        {1, 25, "21-25" + Deg + "C  =   70-77" + Deg + "F"}, {2, 30, "26-30" + Deg + "C  =   79-86" + Deg + "F"},
        {3, 35, "31-35" + Deg + "C  =   88-95" + Deg + "F"}, {4, 40, "36-40" + Deg + "C  =  97-104" + Deg + "F"},
        {5, 45, "41-45" + Deg + "C  = 106-113" + Deg + "F"}, {6, 50, "46-50" + Deg + "C  = 115-122" + Deg + "F"},
        {7, 55, "51-55" + Deg + "C  = 124-131" + Deg + "F"}, {8, 60, "56-60" + Deg + "C  = 133-140" + Deg + "F"},
        {9, 70, "61-70" + Deg + "C  = 142-158" + Deg + "F"}, {10, 80, "71-80" + Deg + "C  = 159-176" + Deg + "F"},
    };
    for (const Case& c : cases) {
        Headless h;
        ChooseLine(h, 2, c.Line);  // the cursor starts on the 26-30 line
        AmbientCode code = 0;
        AmbientRange range = 0;
        std::string text;
        ASSERT_TRUE(h.Run([&] { SelectAmbientTemperature(11, 0, code, text, range); })) << c.Line;
        EXPECT_EQ(code, c.Code) << c.Line;
        EXPECT_EQ(range, c.Line);
        EXPECT_EQ(text, c.Text);
        // The blanks before the Fahrenheit range make up for its length, 5 to 7 characters, so the
        // text is 20 long on each line.
        EXPECT_EQ(text.size(), 20u);
        // The list line: the same two ranges, the Fahrenheit one right-aligned.
        const std::string fahrenheit = c.Text.substr(c.Text.find_first_not_of(' ', 11));
        EXPECT_EQ(AmbientTemperatureLines()[c.Line - 1],
                  c.Text.substr(0, 7) + "     =" + std::string(13 - fahrenheit.size(), ' ') + fahrenheit);
        EXPECT_EQ(tui::OpenWindowCount(), 0);
    }
}

TEST_F(Selections, EscWithdrawsTheAmbientButKeepsTheCode) {
    Headless h;
    ChooseLine(h, 2, 8);
    h.Key(key::Esc);
    AmbientCode code = 0;
    AmbientRange range = 0;
    std::string text;
    ASSERT_TRUE(h.Run([&] {
        SelectAmbientTemperature(11, 0, code, text, range);
        SelectAmbientTemperature(11, 0, code, text, range);
    }));
    // This 60 is still the first call's. A caller must look at the range or the text, not the
    // code, to tell that nothing was chosen.
    EXPECT_EQ(code, 60);
    EXPECT_EQ(range, 0);
    EXPECT_EQ(text, "");
}

TEST_F(Selections, AmbientListIsCentredAcrossBelowRowEleven) {
    Headless h;
    h.Key(key::Down);  // the second call starts on line 2 again, not on line 3
    AmbientCode code = 0;
    AmbientRange range = 0;
    std::string text;
    // Taken before the list covers the row, to show that closing puts the old contents back.
    const std::string before = h.Row(12);
    EXPECT_FALSE(h.Run([&] { SelectAmbientTemperature(11, 0, code, text, range); }));
    // Ten rows under the frame on row 11; 26 characters centred: inner
    // columns 26 to 53.
    EXPECT_EQ(h.At(11, 25).Ch, 0xDA);
    // 0xDA and 0xD9 are the upper left and lower right corners of a single-line frame in code page
    // 437. Ten lines below row 11 put the lower one on row 22.
    EXPECT_EQ(h.At(22, 54).Ch, 0xD9);
    EXPECT_NE(h.Text(11, 26, 28).find("Select Ambient Temperature"), std::string::npos);
    EXPECT_EQ(h.Text(12, 26, 28), " 21-25" + Deg + "C     =      70-77" + Deg + "F ");
    EXPECT_EQ(h.Text(21, 26, 28), " 71-80" + Deg + "C     =    159-176" + Deg + "F ");
    EXPECT_EQ(h.Back(14, 30), 7);  // the cursor moved to line 3
    EXPECT_EQ(h.Back(13, 30), 0);
    tui::CloseWindow(0);
    EXPECT_EQ(h.Row(12), before);

    Headless again;
    again.Key(key::Enter);
    ASSERT_TRUE(again.Run([&] { SelectAmbientTemperature(11, 0, code, text, range); }));
    EXPECT_EQ(range, 2);
}

TEST_F(Selections, CircuitChoiceGivesMultiplierAndConductors) {
    struct Case {
        int Line;
        Single Multiplier;
        int16_t Conductors;
        const char* Text;
    };
    const Case cases[] = {
        {1, 1.0f, 2, "Single Phase 2 Wire (2 phase conductors or phase & neutral)"},
        {2, 1.0f, 3, "Single Phase 3 Wire (2 phase conductors & neutral)"},
        {3, .8f, 3, "Single Phase 3 Wire (2 phase & neutral from 4 wire Y system)"},
    };
    for (const Case& c : cases) {
        Headless h;
        ChooseLine(h, 1, c.Line);
        Single multiplier = 0;
        int16_t conductors = 0;
        CircuitType type = 0;
        std::string text;
        ASSERT_TRUE(h.Run([&] { SelectCircuitType(13, 8, multiplier, text, type, conductors); }));
        EXPECT_EQ(type, c.Line);
        EXPECT_EQ(multiplier, c.Multiplier) << c.Line;
        EXPECT_EQ(conductors, c.Conductors) << c.Line;
        EXPECT_EQ(text, c.Text);
    }
}

TEST_F(Selections, CircuitListSitsAtTheCallersCornerAndEscKeepsTheNumbers) {
    Headless h;
    Single multiplier = .8f;
    int16_t conductors = 3;
    CircuitType type = 3;
    std::string text = "old";
    EXPECT_FALSE(h.Run([&] { SelectCircuitType(13, 8, multiplier, text, type, conductors); }));
    EXPECT_EQ(h.At(13, 8).Ch, 0xDA);
    EXPECT_EQ(h.At(17, 71).Ch, 0xD9);  // 60 characters + 2: inner columns 9 to 70
    EXPECT_EQ(h.Text(14, 9, 3), " Si");
    // The bar is on the first line although type came in as 3: an earlier choice is not
    // preselected.
    EXPECT_EQ(h.Back(14, 9), 7);
    EXPECT_EQ(h.Text(16, 9, 62), " Single Phase 3 Wire (2 phase & neutral from 4 wire Y system) ");
    tui::CloseWindow(0);

    Headless esc;
    esc.Key(key::Esc);
    ASSERT_TRUE(esc.Run([&] { SelectCircuitType(13, 8, multiplier, text, type, conductors); }));
    EXPECT_EQ(type, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(multiplier, .8f);
    EXPECT_EQ(conductors, 3);
}

TEST_F(Selections, WireChoiceGivesRatingAndTexts) {
    struct Case {
        int Line;
        int16_t Rating;
        const char* Text;
        std::string RatingText;
    };
    const Case cases[] = {
        {1, 60, "TW   Copper  ", " 60" + Deg + "C"},  {7, 75, "THWN Copper  ", " 75" + Deg + "C"},
        {13, 90, "XHHW Copper  ", " 90" + Deg + "C"}, {14, 60, "THHN Aluminum", " 60" + Deg + "C"},
        {21, 90, "XHHW Aluminum", " 90" + Deg + "C"},
    };
    for (const Case& c : cases) {
        Headless h;
        ChooseLine(h, 1, c.Line);
        int16_t rating = 0;
        WireType type = 0;
        std::string text, ratingText;
        ASSERT_TRUE(h.Run([&] { SelectWireType(2, 0, rating, type, text, ratingText); }));
        EXPECT_EQ(type, c.Line);
        EXPECT_EQ(rating, c.Rating) << c.Line;
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(ratingText, c.RatingText);
    }
}

TEST_F(Selections, WireListIsAsWideAsItsLastLineAndEscKeepsTheRating) {
    Headless h;
    int16_t rating = 75;
    WireType type = 7;
    std::string text = "THWN Copper  ", ratingText = " 75" + Deg + "C";
    EXPECT_FALSE(h.Run([&] { SelectWireType(3, 0, rating, type, text, ratingText); }));
    // 58 characters + 2, centred: inner columns 10 to 69, rows 4 to 24.
    EXPECT_EQ(h.At(3, 9).Ch, 0xDA);
    EXPECT_EQ(h.At(25, 70).Ch, 0xD9);
    EXPECT_NE(h.Row(3).find("[     Wire Type        /    Location        /   Use @ " + Deg + "C ]"), std::string::npos);
    // 1 + 52 + 7 = 60: a shorter line is filled out with blanks to the inner width.
    EXPECT_EQ(h.Text(4, 10, 60), " " + WireTypeLines()[0] + std::string(7, ' '));
    EXPECT_EQ(h.Back(4, 10), 7);
    EXPECT_EQ(h.Text(24, 10, 60), " " + WireTypeLines()[20] + " ");
    tui::CloseWindow(0);

    Headless esc;
    // Moving to the second line before Esc must not count as a choice.
    esc.Keys({key::Down, key::Esc});
    ASSERT_TRUE(esc.Run([&] { SelectWireType(3, 0, rating, type, text, ratingText); }));
    EXPECT_EQ(type, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ratingText, "");
    EXPECT_EQ(rating, 75);
    EXPECT_EQ(tui::OpenWindowCount(), 0);
}
