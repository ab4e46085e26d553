#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>

#include "shell/app.h"
#include "shell/menu.h"
#include "tests/support/screen_fixture.h"

using tui::Headless;

namespace {

std::vector<std::string> Titles() {
    return {"Lighting", "Motor", "General", "Reference", "Pipe & Wire", "Setup", "Quit"};
}

std::vector<std::string> Items() {
    return {"Lighting Calcs",
            "@",
            "Motor Calcs",
            "@",
            "Box Fill & Sizing",
            "Junction, Pull Box -S/traight",
            "Junction, Pull Box -Angle Or U/",
            "-",
            "Cost To O/perate",
            "-",
            "Amps, Knowing V, VA & PF",
            "VA, Knowing V, A & PF",
            "-",
            "Amps, Knowing V, HP/, PF & EFF",
            "HP, Knowing V, VA, PF & EFF",
            "-",
            "Voltage D/rop Calcs",
            "-",
            "Power F/actor Correction",
            "@",
            "Metal Box Capacity Table",
            "Standard P/ull & Junction Boxes",
            "Standard F/use & Breaker Sizes",
            "-",
            "Equipment Grounding Conductors",
            "Grounding Electrode Conductors",
            "-",
            "KW To Ampere Conversion",
            "Tr/ansformer KVA & Amperes",
            "-",
            "Underground Cover Requirements",
            "-",
            "Conductor A/mpacity Table",
            "Conductor\\T/erminal Temperatures",
            "@",
            "Conduit Selector",
            "Pipe & Wire Selector",
            "@",
            "Color Display",
            "Mono Display",
            "@",
            "Quit Korvane"};
}

// Runs the menu with the program's tables and returns the code, or "" if
// the keys ran out first.
std::string Choose(Headless& h) {
    auto titles = Titles();
    auto items = Items();
    std::string code;
    h.Run([&] { RunMenu(titles, 7, items, 42, 1, code, ""); });
    return code;
}

struct MenuCase {
    std::vector<int> Keys;
    const char* Code;
};

struct MenuTest : ScreenTest {};
struct Desktop : ScreenTest {};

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

namespace {

// A bar that reaches the limits: a title longer than 15 characters, a menu
// of 21 items (the last one beyond the 20 a menu holds), a title far enough
// right that its drop-down must move left, and titles and items sharing hot
// keys.
std::vector<std::string> LimitTitles() {
    return {"Apple", "Bravo", "Avocado", "Echo Echo Echo Echo", "Fox", "Golf", "Zulu"};
}

std::vector<std::string> LimitItems() {
    std::vector<std::string> items = {"Apricot", "-", "Banana", "Avocado"};
    for (int i = 5; i <= 20; ++i) items.push_back("Item " + std::to_string(i));
    items.push_back("Last");  // item 21: ignored
    for (const char* other : {"Bravo item", "Avocado item", "Echo item", "Fox item", "Golf item"}) {
        items.push_back("@");
        items.push_back(other);
    }
    items.push_back("@");
    items.push_back("Xylophone and the long item text");
    return items;
}

std::string ChooseFromLimits(Headless& h) {
    auto titles = LimitTitles();
    auto items = LimitItems();
    std::string code;
    h.Run([&] { RunMenu(titles, 7, items, static_cast<int16_t>(items.size()), 1, code, ""); });
    return code;
}

}  // namespace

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

TEST_F(MenuTest, ABarPastColumnEightyEndsTheProgram) {
    // Five titles of 15 characters: the fifth starts at 71 and would end at 85.
    auto run = [] {
        Headless h;
        std::vector<std::string> titles(5, "Fifteen letters");
        std::vector<std::string> items = {"One"};
        std::string code;
        RunMenu(titles, 5, items, 1, 1, code, "");
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), "Menu bar longer than screen!  Cannot function!");
    // Four of them end at 68 and run.
    Headless h;
    std::vector<std::string> titles(4, "Fifteen letters");
    std::vector<std::string> items = {"One"};
    std::string code;
    h.Keys({key::Enter, key::Enter});
    ASSERT_TRUE(h.Run([&] { RunMenu(titles, 4, items, 1, 1, code, ""); }));
    EXPECT_EQ(code, "11");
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

TEST_F(Desktop, FrameDividerVersion) {
    Headless h;
    DrawDesktop();
    EXPECT_EQ(h.Row(2), "\xC9" + std::string(78, '\xCD') + "\xBB");
    EXPECT_EQ(h.Row(23), "\xCC" + std::string(78, '\xCD') + "\xB9");
    EXPECT_EQ(h.Row(25), "\xC8" + std::string(78, '\xCD') + "\xBC");
    EXPECT_EQ(h.Text(24, 32, 16), "KORVANE Ver. 9.0");
    EXPECT_EQ(h.At(10, 1).Ch, 0xBA);
    EXPECT_EQ(h.Fore(10, 1), 7);
    EXPECT_EQ(h.Back(10, 1), 0);
}

TEST_F(Desktop, MainLoopSetupAndQuit) {
    char dir[] = "/tmp/korvane-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    {
        Headless h;
        h.Keys({'S', 'C', 'Q', 'Q'});
        EXPECT_TRUE(h.Run(RunKorvane));
        EXPECT_EQ(Colours.ScreenBack, 1);
        EXPECT_EQ(h.Back(24, 40), 1);  // redrawn in the new colours before Quit
        std::FILE* f = std::fopen("korvane9.ini", "rb");
        ASSERT_NE(f, nullptr);
        char buf[64] = {};
        size_t n = std::fread(buf, 1, sizeof buf, f);
        std::fclose(f);
        EXPECT_EQ(std::string(buf, n), "7,1,0,7,4,8,15,0,12\r\n");
        EXPECT_EQ(tui::Scr().Attr(), 0x07);
    }
    {
        Headless h;
        h.Keys({'S', 'M', 'Q', 'Q'});
        EXPECT_TRUE(h.Run(RunKorvane));
        ColourScheme read = ColourSchemeColour;
        LoadSettings(read);
        EXPECT_EQ(SettingsLine(read), "7,0,0,7,15,8,7,0,15\r\n");
    }
    std::remove("korvane9.ini");
    ASSERT_EQ(chdir(old), 0);
    rmdir(dir);
}

TEST_F(Desktop, EveryMenuCodeReturnsToTheDesktop) {
    // Each screen is entered from the menu and left with Esc; afterwards the
    // desktop is whole and no window is open.
    const std::vector<std::vector<int>> entries = {
        {'L', 'L'}, {'M', 'M'}, {'G', 'B'}, {'G', 'S'}, {'G', 'U'}, {'G', 'O'}, {'G', 'A'}, {'G', 'V'},
        {'G', 'P'}, {'G', 'H'}, {'G', 'D'}, {'G', 'F'}, {'R', 'M'}, {'R', 'P'}, {'R', 'F'}, {'R', 'E'},
        {'R', 'G'}, {'R', 'K'}, {'R', 'R'}, {'R', 'U'}, {'R', 'A'}, {'R', 'T'}, {'P', 'C'}, {'P', 'P'}};
    for (const auto& e : entries) {
        Headless h;
        for (int k : e) h.Key(k);
        for (int i = 0; i < 4; ++i) h.Key(key::Esc);
        h.Run(RunKorvane);
        EXPECT_EQ(tui::OpenWindowCount(), 0) << char(e[0]) << char(e[1]);
        EXPECT_EQ(h.Text(24, 32, 16), "KORVANE Ver. 9.0") << char(e[0]) << char(e[1]);
        ResetScreenState();
    }
}

TEST_F(Desktop, EachMenuCodeOpensItsOwnScreen) {
    // The screen waits for keys when the script runs out; its title shows
    // which one the code reached.
    const struct {
        char Title, Item;
        int Row;
        const char* Text;
    } cases[] = {
        {'L', 'L', 2, "LIGHTING CALCS - ZONAL CAVITY METHOD"},
        {'M', 'M', 2, "MOTOR CIRCUIT SPECIFICATION"},
        {'G', 'B', 2, "BOX FILL & SIZING"},
        {'G', 'S', 2, "JUNCTION, PULL BOX CALCULATION - STRAIGHT PULL"},
        {'G', 'U', 2, "JUNCTION, PULL BOX CALCULATION - ANGLE OR U PULL"},
        {'G', 'O', 2, "COST TO OPERATE"},
        {'G', 'A', 2, "Amperes When Volts, VA And PF Are Known"},
        {'G', 'V', 2, "VA When Volts, Amps & PF Are Known"},
        {'G', 'P', 2, "MOTOR AMPS WHEN V, HP, PF & EFF ARE KNOWN"},
        {'G', 'H', 2, "MOTOR HP WHEN V, VA, PF & EFF ARE KNOWN"},
        {'G', 'D', 2, "VOLTAGE DROP CALCULATION - SINGLE PHASE"},
        {'G', 'F', 2, "POWER FACTOR CORRECTION - SINGLE PHASE"},
        {'R', 'M', 2, "BOX CAPACITIES"},
        {'R', 'P', 2, "STANDARD PULL & JUNCTION BOXES"},
        {'R', 'F', 2, "STANDARD FUSE & BREAKER SIZES"},
        {'R', 'E', 2, "MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR"},
        {'R', 'G', 2, "GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS"},
        {'R', 'K', 2, "KW / AMPERE TABLES"},
        {'R', 'R', 2, "TRANSFORMER KVA / AMPERES"},
        {'R', 'U', 2, "MINIMUM COVER REQUIREMENTS"},
        {'R', 'A', 2, "CONDUCTOR AMPACITIES - NEC Table 310-16"},
        {'R', 'T', 2, "CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS"},
        {'P', 'C', 1, "CONDUIT FILL CALCULATION"},
        {'P', 'P', 2, "PIPE & WIRE SELECTOR"},
    };
    for (const auto& c : cases) {
        ResetScreenState();
        Headless h;
        h.Keys({c.Title, c.Item});
        EXPECT_FALSE(h.Run(RunKorvane)) << c.Text;
        EXPECT_NE(h.Row(c.Row).find(c.Text), std::string::npos) << c.Text << "\n" << h.Dump();
    }
}
