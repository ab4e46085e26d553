#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/colours.h"
#include "tests/support/menu_fixture.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/menu_bar.h"
#include "tui/screen.h"

using namespace shell;

// The bar's own drawing: where titles and drop-downs go, what is cut to
// fit, the colours of the highlight and the hot keys, and the screen put
// back under a drop-down.

using tui::Headless;

TEST_F(MenuTest, BarLayoutAndHighlight) {
    for (const ColourScheme& scheme : {ColourSchemeMono, ColourSchemeColour}) {
        Colours = scheme;
        Headless h;
        Choose(h);
        const std::string row = h.Row(1);
        EXPECT_EQ(row.substr(2, 8), "Lighting");
        const std::pair<int, const char*> titles[] = {{3, "Lighting"},   {13, "Motor"},       {20, "General"},
                                                      {29, "Reference"}, {40, "Pipe & Wire"}, {53, "Setup"},
                                                      {60, "Quit"}};
        for (auto& t : titles) EXPECT_EQ(h.Text(1, t.first, static_cast<int>(strlen(t.second))), t.second);
        // Title 1 highlighted with one blank either side, hot key in its colour.
        EXPECT_EQ(h.At(1, 2).Attr, tui::MakeAttr(Colours.CursorFore, Colours.CursorBack));
        EXPECT_EQ(h.At(1, 3).Attr, tui::MakeAttr(Colours.CursorHotKey, Colours.CursorBack));
        EXPECT_EQ(h.At(1, 11).Attr, tui::MakeAttr(Colours.CursorFore, Colours.CursorBack));
        EXPECT_EQ(h.At(1, 13).Attr, tui::MakeAttr(Colours.MenuHotKey, Colours.MenuBack));
        EXPECT_EQ(h.At(1, 14).Attr, tui::MakeAttr(Colours.MenuFore, Colours.MenuBack));
        EXPECT_EQ(h.At(1, 80).Attr, tui::MakeAttr(Colours.MenuFore, Colours.MenuBack));
    }
}

TEST_F(MenuTest, DropDownDrawing) {
    for (const ColourScheme& scheme : {ColourSchemeMono, ColourSchemeColour}) {
        Colours = scheme;
        Headless h;
        h.Key('G');
        Choose(h);
        // General starts at column 20: the box's left border at 18.
        EXPECT_EQ(h.At(2, 18).Ch, 0xDA);
        EXPECT_EQ(h.Text(3, 18, 3), "\xB3 B");
        EXPECT_EQ(h.Text(3, 20, 17), "Box Fill & Sizing");
        EXPECT_EQ(h.At(6, 18).Ch, 0xC3);  // separator at item 4
        EXPECT_EQ(h.At(6, 19).Ch, 0xC4);
        // First item highlighted, its hot key in the cursor hot-key colour.
        EXPECT_EQ(h.At(3, 19).Attr, tui::MakeAttr(Colours.CursorFore, Colours.CursorBack));
        EXPECT_EQ(h.At(3, 20).Attr, tui::MakeAttr(Colours.CursorHotKey, Colours.CursorBack));
        // Item 2's hot key is the S before the "/".
        EXPECT_EQ(h.Text(4, 20, 28), "Junction, Pull Box -Straight");
        EXPECT_EQ(h.At(4, 40).Attr, tui::MakeAttr(Colours.MenuHotKey, Colours.MenuBack));
        // Longest item "Junction, Pull Box -Angle Or U" (30): right border at 18+33.
        EXPECT_EQ(h.At(2, 51).Ch, 0xBF);
        EXPECT_EQ(h.At(3 + 15, 51).Ch, 0xD9);
        EXPECT_EQ(h.At(4, 52).Attr, 0x08);  // shadow
        EXPECT_EQ(h.At(19, 21).Attr, 0x08);
        EXPECT_EQ(h.At(5, 20).Attr, tui::MakeAttr(Colours.MenuFore, Colours.MenuBack));
    }
}

TEST_F(MenuTest, LongItemIsCutAndDropDownsStartTwoLeftOfTheirTitles) {
    Headless h;
    h.Key('R');
    Choose(h);
    // Item 14 "Conductor\Terminal Temperatures" loses its last letter.
    EXPECT_EQ(h.Text(16, 29, 31), "Conductor\\Terminal Temperature ");
    // Reference starts at 29: box 27..60.
    EXPECT_EQ(h.At(2, 27).Ch, 0xDA);
    Headless h2;
    h2.Key('P');
    Choose(h2);
    EXPECT_EQ(h2.At(2, 38).Ch, 0xDA);
    Headless h3;
    h3.Key('Q');
    Choose(h3);
    // Quit at 60: "Quit Korvane" box 58..73 fits.
    EXPECT_EQ(h3.At(2, 58).Ch, 0xDA);
}

TEST_F(MenuTest, LongTitlesAreCutAndWideDropDownsMoveLeft) {
    Headless h;
    h.Key('Z');
    ChooseFromLimits(h);
    EXPECT_EQ(h.Text(1, 26, 15), "Echo Echo Echo ");
    EXPECT_EQ(h.Text(1, 41, 5), "  Fox");
    EXPECT_EQ(h.Text(1, 54, 4), "Zulu");
    // Zulu at 54 would put the box at 52..85; it ends at 78 instead.
    EXPECT_EQ(h.At(2, 45).Ch, 0xDA);
    EXPECT_EQ(h.At(2, 78).Ch, 0xBF);
    EXPECT_EQ(h.Text(3, 45, 34), "\xB3 Xylophone and the long item te \xB3");
    EXPECT_EQ(h.At(4, 78).Ch, 0xD9);
    // The shadow fits in the last two columns.
    for (int row : {3, 4, 5}) EXPECT_EQ(h.At(row, 80).Attr, 0x08) << row;
    EXPECT_EQ(h.At(5, 47).Attr, 0x08);
    EXPECT_NE(h.At(5, 46).Attr, 0x08);
    EXPECT_NE(h.At(2, 79).Attr, 0x08);
}

TEST_F(MenuTest, AMenuHoldsTwentyItems) {
    Headless h;
    h.Key('A');
    ChooseFromLimits(h);
    EXPECT_EQ(h.Text(22, 1, 9), "\xB3 Item 20");
    EXPECT_EQ(h.At(23, 1).Ch, 0xC0);  // the bottom border follows item 20
    EXPECT_EQ(h.Text(4, 1, 3), "\xC3\xC4\xC4");
}

TEST_F(MenuTest, DropDownRestoresTheScreenUnderIt) {
    Headless h;
    DrawDesktop();
    const std::string before = h.Dump();
    h.Keys({'G', key::Esc});
    Choose(h);
    std::string after = h.Dump();
    // Row 1 is the bar; everything below is as the desktop drew it.
    EXPECT_EQ(after.substr(81), before.substr(81));
}

// Entries defined with state 0: drawn in the Disabled colour, passed over by
// the arrows, deaf to their hot keys; a disabled title's menu stays shut.
TEST_F(MenuTest, DisabledEntriesCannotBeChosen) {
    const tui::MenuColours c{0, 7, 15, 8, 7, 0, 15};
    auto define = [] {
        tui::ClearMenus();
        tui::DefineMenuEntry(1, 0, 1, "File", 1);
        tui::DefineMenuEntry(1, 1, 1, "Open", 1);
        tui::DefineMenuEntry(1, 2, 0, "Print", 1);
        tui::DefineMenuEntry(1, 3, 1, "Quit", 1);
        tui::DefineMenuEntry(2, 0, 0, "Edit", 1);
        tui::DefineMenuEntry(2, 1, 1, "Copy", 1);
        tui::DefineMenuEntry(3, 0, 1, "Help", 1);
        tui::DefineMenuEntry(3, 1, 1, "About", 1);
    };
    struct Case {
        const char* Name;
        std::vector<int> Keys;
        int Menu, Item;
    } cases[] = {
        {"Down skips the disabled item", {key::Enter, key::Down, key::Enter}, 1, 3},
        {"Up skips it too", {key::Enter, key::Up, key::Up, key::Enter}, 1, 1},
        {"its hot key is not taken", {key::Enter, 'P', 'Q'}, 1, 3},
        {"a disabled title's hot key does not open it", {'E', key::Enter, key::Enter}, 1, 1},
        {"nor does Down on it", {key::Right, key::Down, key::Right, key::Down, key::Enter}, 3, 1},
    };
    for (const Case& k : cases) {
        Headless h;
        for (int key : k.Keys) h.Key(key);
        int menu = 0, item = 0;
        ASSERT_TRUE(h.Run([&] {
            define();
            tui::SetMenuColours(c);
            ASSERT_TRUE(tui::LayoutMenuBar());
            tui::RunMenuBar(menu, item);
        })) << k.Name;
        EXPECT_EQ(menu, k.Menu) << k.Name;
        EXPECT_EQ(item, k.Item) << k.Name;
    }

    Headless h;
    h.Key(key::Enter);
    ASSERT_FALSE(h.Run([&] {
        define();
        tui::SetMenuColours(c);
        ASSERT_TRUE(tui::LayoutMenuBar());
        int menu = 0, item = 0;
        tui::RunMenuBar(menu, item);
    }));
    // "Edit" at column 9 (Help at 15) and "Print" in the drop-down in dark grey, hot keys
    // included; the enabled ones in the menu colours.
    EXPECT_EQ(h.Text(1, 9, 4), "Edit");
    EXPECT_EQ(h.At(1, 9).Attr, tui::MakeAttr(8, 7));
    EXPECT_EQ(h.At(1, 10).Attr, tui::MakeAttr(8, 7));
    EXPECT_EQ(h.At(1, 15).Attr, tui::MakeAttr(15, 7));  // Help's hot key
    EXPECT_EQ(h.Text(4, 3, 5), "Print");
    EXPECT_EQ(h.At(4, 3).Attr, tui::MakeAttr(8, 7));
    EXPECT_EQ(h.At(5, 3).Attr, tui::MakeAttr(15, 7));  // Quit's hot key
}
