#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/menu.h"
#include "tests/support/menu_fixture.h"
#include "tests/support/screen_fixture.h"

using namespace shell;
using tui::Headless;

namespace {

struct MenuCase {
    std::vector<int> Keys;
    const char* Code;
};

}  // namespace

TEST_F(MenuTest, KeysGiveTheMenuCodes) {
    const MenuCase cases[] = {
        {{key::Enter, key::Enter}, "11"},
        {{key::Right, key::Down, key::Enter}, "21"},
        {{'G', 'O'}, "35"},   // separators use up item numbers
        {{'g', 'd'}, "313"},  // hot keys compare in upper case
        {{'G', 'F'}, "315"},
        {{'G', 'P'}, "310"},
        {{'G', 'H'}, "311"},
        {{'R', 'R'}, "49"},  // "Tr/ansformer": hot key r
        {{'R', 'T'}, "414"},
        {{'R', 'U'}, "411"},
        {{'P', 'P'}, "52"},
        {{'S', 'C'}, "61"},
        {{'Q', 'Q'}, "71"},
        {{'G', key::Down, key::Down, key::Down, key::Enter}, "35"},  // Down skips the separator
        {{'G', key::Up, key::Enter}, "315"},                         // Up wraps to the last item
        {{'D', 'Q', 'Q'}, "71"},                                     // no title starts with D: nothing
        {{'R', key::Esc, key::Enter, key::Enter}, "11"},             // Esc returns to title 1
        {{'G', key::Right, key::Enter}, "41"},                       // Right with a drop-down open opens the next
        {{key::Left, key::Enter, key::Enter}, "71"},                 // Left wraps around the bar
        {{key::Up, ' ', key::F(1), key::Enter, key::Enter}, "11"},   // ignored keys
    };
    for (const auto& c : cases) {
        Headless h;
        for (int k : c.Keys) h.Key(k);
        EXPECT_EQ(Choose(h), c.Code) << "case " << c.Code;
    }
}

TEST_F(MenuTest, EscInsideADropDownNeverEndsTheMenu) {
    Headless h;
    h.Keys({'G', key::Esc, 'R', key::Esc});
    EXPECT_EQ(Choose(h), "");  // ran out of keys, still in the menu
}

TEST_F(MenuTest, ChoiceBlanksRowsOneAndTwentyFive) {
    Colours = ColourSchemeColour;
    Headless h;
    h.Keys({'Q', 'Q'});
    tui::PrintAt(25, 1, "status");
    EXPECT_EQ(Choose(h), "71");
    EXPECT_EQ(h.Row(1), std::string(80, ' '));
    EXPECT_EQ(h.Row(25), std::string(80, ' '));
    // Blanked in the screen colours, which stay set.
    for (int col : {1, 40, 80}) {
        EXPECT_EQ(h.At(1, col).Attr, tui::MakeAttr(7, 1)) << col;
        EXPECT_EQ(h.At(25, col).Attr, tui::MakeAttr(7, 1)) << col;
    }
    EXPECT_EQ(tui::Scr().Attr(), tui::MakeAttr(7, 1));
}

TEST_F(MenuTest, HotKeysSearchOnFromTheCurrentEntry) {
    const MenuCase cases[] = {
        {{'A', 'A'}, "11"},                                             // the highlighted item itself first
        {{'A', key::Down, 'A'}, "14"},                                  // then downwards
        {{'A', key::Up, 'a'}, "11"},                                    // wrapping round from item 20
        {{'A', key::Up, key::Enter}, "120"},                            // item 21 is not in the menu
        {{'A', 'L', key::Enter}, "11"},                                 // so its hot key finds nothing
        {{key::Right, 'A', key::Enter}, "31"},                          // titles from the current one rightwards
        {{key::Right, key::Right, key::Right, 'a', key::Enter}, "11"},  // wrapping round the bar
        {{'E', key::Enter}, "41"},
    };
    for (const auto& c : cases) {
        Headless h;
        for (int k : c.Keys) h.Key(k);
        EXPECT_EQ(ChooseFromLimits(h), c.Code) << "case " << c.Code;
    }
}

TEST_F(MenuTest, ABarPastColumnEightyEndsTheProgram) {
    // Five titles of 15 characters: the fifth starts at 71 and would end at 85.
    auto run = [] {
        Headless h;
        std::vector<std::string> titles(5, "Fifteen letters");
        std::vector<std::string> items = {"One"};
        std::string code;
        RunMenu(titles, LengthOf(titles), items, LengthOf(items), 1, code, "");
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), "Menu bar longer than screen!  Cannot function!");
    // Four of them end at 68 and run.
    Headless h;
    std::vector<std::string> titles(4, "Fifteen letters");
    std::vector<std::string> items = {"One"};
    std::string code;
    h.Keys({key::Enter, key::Enter});
    ASSERT_TRUE(h.Run([&] { RunMenu(titles, LengthOf(titles), items, LengthOf(items), 1, code, ""); }));
    EXPECT_EQ(code, "11");
}
