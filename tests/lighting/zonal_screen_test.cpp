#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "lighting/fixture_selection.h"
#include "lighting/lighting.h"
#include "shell/colours.h"
#include "shell/form.h"
#include "shell/routines.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/window.h"

using namespace lighting;
using namespace shell;
using tui::Headless;

namespace {

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The nine fields before the preset maintenance factor.
const std::vector<std::string> ExampleRoom = {"40", "30", "10", "10", "2.5", "50", "80", "50", "20"};

// F2, then the built-in lists: group 1-3, item within the group, lamp (0 = none).
void PickBuiltIn(Headless& h, int group, int item, int lamp = 0) {
    h.Keys({key::F(2), key::Enter});
    ChooseLine(h, 1, group);
    ChooseLine(h, 1, item);
    if (lamp) ChooseLine(h, 1, lamp);
}

// F2, "Specify Fixture Type", then the three entries as typed.
void PickSpecified(Headless& h, const std::vector<std::string>& entries) {
    h.Keys({key::F(2), key::Down, key::Enter});
    FillFields(h, entries);
}

struct Results {
    std::string Area, Ccr, Ecr, Rcr, Fcr, Efr;
    std::string Name, Cu, Lamps, Lumens, PerFixture, LampType;
    std::string Message;
};

Results Read(const Headless& h) {
    Results r;
    r.Area = h.Text(5, 68, 10);
    r.Ccr = h.Text(7, 72, 7);
    r.Ecr = h.Text(8, 72, 7);
    r.Rcr = h.Text(10, 72, 7);
    r.Fcr = h.Text(12, 72, 7);
    r.Efr = h.Text(13, 72, 7);
    r.Name = Trim(h.Text(15, 45, 34));
    r.Cu = h.Text(16, 45, 9);
    r.Lamps = h.Text(16, 71, 8);
    r.Lumens = h.Text(17, 45, 9);
    r.PerFixture = h.Text(17, 71, 8);
    r.LampType = Trim(h.Text(18, 45, 34));
    r.Message = Trim(h.Text(21, 2, 78));
    return r;
}

// Nothing like "inf" or "nan" among the results and messages (right of the
// form, rows 4 to 22).
bool NoBrokenNumbers(const Headless& h) {
    for (int row = 4; row <= 22; ++row) {
        std::string text = h.Text(row, 32, 48);
        for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (text.find("inf") != std::string::npos || text.find("nan") != std::string::npos) return false;
    }
    return true;
}

struct ZonalScreen : ScreenTest {};

const std::string CountOf11 = "Calculated Number Of Fixtures Required:  11";

}  // namespace

TEST_F(ZonalScreen, LayoutOnEntry) {
    Headless h;
    EXPECT_FALSE(h.Run(ZonalCavityScreen));
    EXPECT_EQ(h.At(1, 1).Ch, 0xC9);
    EXPECT_EQ(h.At(3, 1).Ch, 0xCC);
    EXPECT_EQ(h.At(23, 80).Ch, 0xB9);
    EXPECT_EQ(h.Text(2, 22, 36), "LIGHTING CALCS - ZONAL CAVITY METHOD");
    EXPECT_EQ(h.Fore(2, 22), 15);
    EXPECT_EQ(h.Text(24, 20, 41), "ESC = Quit       F2 = Select Fixture Type");
    EXPECT_EQ(h.Text(5, 32, 36), "Room Square Footage .............. :");
    EXPECT_EQ(h.Text(8, 32, 39), "Percent Ceiling Effective Reflectance :");
    EXPECT_EQ(h.Text(13, 32, 39), "Percent Floor Effective Reflectance . :");
    EXPECT_EQ(h.Text(16, 55, 16), "Lamps/Fixture  :");
    EXPECT_EQ(h.Text(17, 55, 16), "Lumens/Fixture :");
    EXPECT_EQ(h.Text(18, 32, 13), "Lamp Type   :");
    // The form: single line frame round rows 5-17, columns 3-29.
    EXPECT_EQ(h.At(4, 2).Ch, 0xDA);
    EXPECT_EQ(h.At(18, 30).Ch, 0xD9);
    EXPECT_EQ(h.Text(5, 4, 19), "Room Length   (ft):");
    EXPECT_EQ(h.Text(14, 4, 19), "% Floor Reflectnce:");
    EXPECT_EQ(h.Text(16, 4, 19), "Maintenance Factor:");
    EXPECT_EQ(h.Text(16, 24, 3), ".8 ");  // preset maintenance factor in its box
    EXPECT_EQ(h.At(16, 24).Attr, 0x70);
    EXPECT_EQ(Trim(h.Text(15, 45, 34)), "");
}

// The worked rooms, typed field by field and the fixture picked with F2.
TEST_F(ZonalScreen, WorkedRooms) {
    // clang-format off
    const struct {
        const char* Name;
        std::vector<std::string> Fields;
        int Group, Item, Lamp;
        Results Expected;
    } cases[] = {
        {"4 lamp lay-in",
         ExampleRoom,
         2, 3, 0,
         {"    1200.0", " 0.00  ", "80     ", " 2.2   ", " 0.73  ", "19     ", "2 x 4 Lay-in (4 F40 Lamps)",
          " .53     ", " 4      ", " 3150    ", " 12600  ", "F40", CountOf11}},
        {"2 x 2 lay-in under a 12 ft ceiling",
         {"40", "30", "12", "10", "2.5", "50", "80", "50", "20"},
         2, 1, 0,
         {"    1200.0", " 0.58  ", "71     ", " 2.2   ", " 0.73  ", "19     ", "2 x 2 Lay-in (2 U-Tubes)",
          " .57     ", " 2      ", " 2950    ", " 5900   ", "FB40/6",
          "Calculated Number Of Fixtures Required:  22"}},
        {"open unit with a 100 W R40",
         {"20", "15", "9", "9", "3", "30", "70", "50", "20"},
         1, 1, 2,
         {"     300.0", " 0.00  ", "70     ", " 3.5   ", " 1.75  ", "18     ", "Open Unit", " .79     ",
          " 1      ", " 1160    ", " 1160   ", "100 Watt R40", "Calculated Number Of Fixtures Required:  12"}},
        {"work plane on the floor",
         {"40", "30", "10", "10", "0", "50", "80", "50", "20"},
         2, 3, 0,
         {"    1200.0", " 0.00  ", "80     ", " 2.9   ", " 0.00  ", "20     ", "2 x 4 Lay-in (4 F40 Lamps)",
          " .53     ", " 4      ", " 3150    ", " 12600  ", "F40", CountOf11}},
        {"high-pressure sodium",
         {"100", "80", "30", "25", "3", "50", "80", "50", "20"},
         3, 1, 0,
         {"    8000.0", " 0.56  ", "71     ", " 2.5   ", " 0.34  ", "20     ", "400 Watt Hi-Pressure Sodium",
          " .77     ", " 1      ", " 50000   ", " 50000  ", "C400S51",
          "Calculated Number Of Fixtures Required:  13"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Headless h;
        FillFields(h, c.Fields);
        PickBuiltIn(h, c.Group, c.Item, c.Lamp);
        EXPECT_FALSE(h.Run(ZonalCavityScreen));
        const Results r = Read(h);
        const Results& e = c.Expected;
        EXPECT_EQ(r.Area, e.Area);
        EXPECT_EQ(r.Ccr, e.Ccr);
        EXPECT_EQ(r.Ecr, e.Ecr);
        EXPECT_EQ(r.Rcr, e.Rcr);
        EXPECT_EQ(r.Fcr, e.Fcr);
        EXPECT_EQ(r.Efr, e.Efr);
        EXPECT_EQ(r.Name, e.Name);
        EXPECT_EQ(r.Cu, e.Cu);
        EXPECT_EQ(r.Lamps, e.Lamps);
        EXPECT_EQ(r.Lumens, e.Lumens);
        EXPECT_EQ(r.PerFixture, e.PerFixture);
        EXPECT_EQ(r.LampType, e.LampType);
        EXPECT_EQ(r.Message, e.Message);
        EXPECT_EQ(h.Beeps, 0);
    }
}

// Ratios that are a table step in decimal read that step's row on screen.
TEST_F(ZonalScreen, RatiosOnAStepReadThatStep) {
    // clang-format off
    const struct {
        const char* Name;
        std::vector<std::string> Fields;
        const char* Ratio;  // the ratio's place on screen
        int RatioRow;
        const char* Ecr;
        const char* Cu;
        const char* Message;
    } cases[] = {
        {"room cavity ratio 2", {"60", "40", "12.1", "12.1", "2.5", "50", "80", "50", "20"}, " 2.0   ", 10, "80     ",
         " .61     ", "Calculated Number Of Fixtures Required:  20"},
        {"ceiling cavity ratio 0.6", {"10", "10", "10.6", "10", "2.5", "50", "80", "50", "20"}, " 0.60  ", 7,
         "71     ", nullptr, nullptr},
        {"ceiling cavity ratio 10", {"5", "5", "8.1", "3.1", "2.5", "500", "80", "50", "20"}, "10.00  ", 7, nullptr,
         nullptr, nullptr},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Headless h;
        FillFields(h, c.Fields);
        PickBuiltIn(h, 2, 3);
        EXPECT_FALSE(h.Run(ZonalCavityScreen));
        const Results r = Read(h);
        EXPECT_EQ(h.Text(c.RatioRow, 72, 7), c.Ratio);
        if (c.Ecr) EXPECT_EQ(r.Ecr, c.Ecr);
        if (c.Cu) EXPECT_EQ(r.Cu, c.Cu);
        if (c.Message) EXPECT_EQ(r.Message, c.Message);
        EXPECT_EQ(h.Beeps, 0);
    }
}

TEST_F(ZonalScreen, CountIsCentredWithTwoBlanksAfterTheColon) {
    Headless h;
    FillFields(h, ExampleRoom);
    PickBuiltIn(h, 2, 3);
    h.Run(ZonalCavityScreen);
    // 43 characters between columns 2 and 79 start at column 19.
    EXPECT_EQ(h.Text(21, 18, 45), " " + CountOf11 + " ");
    EXPECT_EQ(h.Fore(21, 19), Colours.ScreenFore);
}

// A fixture picked before the form is complete shows CU 0 and no count;
// both appear as the last field is filled.
TEST_F(ZonalScreen, FixtureFirstThenTheRoom) {
    Headless h;
    PickBuiltIn(h, 2, 3);
    h.Run(ZonalCavityScreen);
    Results r = Read(h);
    EXPECT_EQ(r.Name, "2 x 4 Lay-in (4 F40 Lamps)");
    EXPECT_EQ(r.Cu, " 0       ");
    EXPECT_EQ(r.Message, "");
    EXPECT_EQ(r.Area, std::string(10, ' '));

    Headless g;  // clears the screen; the form is rebuilt on the cleared screen
    SetUp();
    PickBuiltIn(g, 2, 3);
    FillFields(g, std::vector<std::string>(ExampleRoom.begin(), ExampleRoom.end() - 1));
    g.Run(ZonalCavityScreen);
    EXPECT_EQ(Read(g).Cu, " 0       ");
    EXPECT_EQ(Read(g).Message, "");

    Headless k;
    SetUp();
    PickBuiltIn(k, 2, 3);
    FillFields(k, ExampleRoom);
    k.Run(ZonalCavityScreen);
    r = Read(k);
    EXPECT_EQ(r.Cu, " .53     ");
    EXPECT_EQ(r.Message, CountOf11);
}

// Another fixture takes its own CU at once; the room is not typed again.
TEST_F(ZonalScreen, ChangingTheFixtureRecomputesTheCU) {
    Headless h;
    FillFields(h, ExampleRoom);
    PickBuiltIn(h, 2, 3);  // 2 x 4, CU .53
    PickBuiltIn(h, 2, 1);  // 2 x 2 U-tubes
    h.Run(ZonalCavityScreen);
    const Results r = Read(h);
    EXPECT_EQ(r.Name, "2 x 2 Lay-in (2 U-Tubes)");
    EXPECT_EQ(r.Cu, " .57     ");
    // 60000 / (2 x .8 x .57 x 2950) = 22.3
    EXPECT_EQ(r.Message, "Calculated Number Of Fixtures Required:  22");
}

// A fixture picked while the room is incomplete shows CU 0, not the CU of
// the fixture before it.
TEST_F(ZonalScreen, ANewFixtureNeverShowsTheOldCU) {
    Headless h;
    FillFields(h, ExampleRoom);
    PickBuiltIn(h, 2, 3);                                           // CU .53
    h.Keys({key::Up, key::Backspace, key::Backspace, key::Enter});  // floor reflectance emptied
    PickBuiltIn(h, 2, 1);
    h.Run(ZonalCavityScreen);
    const Results r = Read(h);
    EXPECT_EQ(r.Name, "2 x 2 Lay-in (2 U-Tubes)");
    EXPECT_EQ(r.Cu, " 0       ");
    EXPECT_EQ(r.Message, "");
    EXPECT_EQ(r.Efr, std::string(7, ' '));
}

TEST_F(ZonalScreen, HeightChecks) {
    // clang-format off
    const struct {
        const char* Name;
        std::string Ceiling, Fixture, Work;
        const char* Message;  // nullptr: the count of the example room is shown
    } cases[] = {
        {"fixture above the ceiling", "10", "11", "2.5", "Fixture Height Cannot Be Greater Than Ceiling Height"},
        {"fixture at the ceiling", "10", "10", "2.5", nullptr},
        {"work plane at the fixture", "10", "10", "10", "Work Height Must Be Less Than Fixture Height"},
        {"work plane above the fixture", "10", "8", "9", "Work Height Must Be Less Than Fixture Height"},
        {"both wrong: the work height message wins", "10", "11", "12",
         "Work Height Must Be Less Than Fixture Height"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Headless h;
        std::vector<std::string> fields = ExampleRoom;
        fields[2] = c.Ceiling;
        fields[3] = c.Fixture;
        fields[4] = c.Work;
        PickBuiltIn(h, 2, 3);
        FillFields(h, fields);
        h.Run(ZonalCavityScreen);
        const Results r = Read(h);
        if (c.Message) {
            EXPECT_EQ(r.Message, c.Message);
            EXPECT_GT(h.Beeps, 0);
            EXPECT_EQ(r.Area, std::string(10, ' '));
            EXPECT_EQ(r.Ccr, std::string(7, ' '));
            EXPECT_EQ(r.Efr, std::string(7, ' '));
        } else {
            EXPECT_EQ(r.Message, CountOf11);
            EXPECT_EQ(h.Beeps, 0);
        }
    }
}

// Once the height is put right the message goes and the results come back.
TEST_F(ZonalScreen, CorrectedHeightBringsTheResultsBack) {
    Headless h;
    std::vector<std::string> fields = ExampleRoom;
    fields[3] = "11";  // fixture above the 10 ft ceiling
    FillFields(h, fields);
    PickBuiltIn(h, 2, 3);
    // Back up to the fixture height: Up from field 10 six times.
    for (int i = 0; i < 6; ++i) h.Key(key::Up);
    h.Keys({key::Backspace, key::Backspace}).Type("10").Key(key::Enter);
    h.Run(ZonalCavityScreen);
    const Results r = Read(h);
    EXPECT_EQ(r.Message, CountOf11);
    EXPECT_EQ(r.Area, "    1200.0");
    EXPECT_EQ(r.Efr, "19     ");
}

// A cavity ratio above 10 shows " ERROR " in its place with a beep; the
// values after it are blanked and an earlier count does not stay behind.
TEST_F(ZonalScreen, CavityRatioAboveTen) {
    // clang-format off
    const struct {
        const char* Name;
        std::vector<std::string> Fields;
        int ErrorRow;
    } cases[] = {
        // (20 - 9) x 20 / 100 x 5 = 11
        {"ceiling cavity", {"10", "10", "20", "9", "3", "50", "80", "50", "20"}, 7},
        // 20 x 11 / 100 x 5 = 11
        {"floor cavity", {"10", "10", "14", "14", "11", "50", "80", "50", "20"}, 12},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Headless h;
        FillFields(h, ExampleRoom);
        PickBuiltIn(h, 2, 3);
        // Go back to field 1 and type the new room over the example.
        h.Key(key::Enter);  // field 10 -> field 1
        for (const std::string& t : c.Fields)
            h.Keys({key::End, key::Backspace, key::Backspace, key::Backspace, key::Backspace}).Type(t).Key(key::Enter);
        h.Run(ZonalCavityScreen);
        const Results r = Read(h);
        EXPECT_EQ(h.Text(c.ErrorRow, 72, 7), " ERROR ");
        EXPECT_GT(h.Beeps, 0);
        EXPECT_EQ(r.Efr, std::string(7, ' '));
        if (c.ErrorRow == 7) {
            EXPECT_EQ(r.Ecr, std::string(7, ' '));
            EXPECT_EQ(r.Rcr, std::string(7, ' '));
            EXPECT_EQ(r.Fcr, std::string(7, ' '));
        } else {
            EXPECT_EQ(r.Rcr, " 3.0   ");
        }
        EXPECT_EQ(r.Message, "");
    }
}

// Rooms the count cannot be given for: a message on row 21, never a stray
// number, inf or nan.
TEST_F(ZonalScreen, NoCountMessages) {
    // clang-format off
    const struct {
        const char* Name;
        std::vector<std::string> Fields;
        bool Specified;
        const char* Message;
        const char* Area;
    } cases[] = {
        {"less than one fixture", {"10", "10", "10", "10", "2.5", "1", "80", "50", "20"}, false,
         "ERROR: Calculation Results In Less Than 1 Fixture", "     100.0"},
        // (12 - 1) x 20 / 100 x 5 = 11: beyond the CU tables
        {"room cavity ratio 11", {"10", "10", "12", "12", "1", "50", "80", "50", "20"}, false,
         "Room Cavity Ratio Above 10 - No CU Listed For This Fixture", "     100.0"},
        {"no room length", {"0", "30", "10", "10", "2.5", "50", "80", "50", "20"}, false,
         "Room Length And Width Must Be Greater Than 0", "       0.0"},
        {"no room width", {"40", ".", "10", "10", "2.5", "50", "80", "50", "20"}, false,
         "Room Length And Width Must Be Greater Than 0", "       0.0"},
        {"more fixtures than a count holds", {"9999", "9999", "10", "10", "2.5", "999", "80", "50", "20"}, true,
         "Over 32767 Fixtures Required - Check The Room And Fixture Data", "99980000.0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Headless h;
        if (c.Specified)
            PickSpecified(h, {"1", "1", ".01"});
        else
            PickBuiltIn(h, 2, 3);
        FillFields(h, c.Fields);
        h.Run(ZonalCavityScreen);
        const Results r = Read(h);
        EXPECT_EQ(r.Message, c.Message);
        EXPECT_EQ(r.Area, c.Area);
        EXPECT_GT(h.Beeps, 0);
        EXPECT_TRUE(NoBrokenNumbers(h)) << h.Dump();
    }
}

// The room cavity ratio has no upper bound: a wide one shows in overflow
// form, one too wide for its columns as " ERROR ", never over the frame.
TEST_F(ZonalScreen, RoomCavityRatioStaysInItsColumns) {
    // clang-format off
    const struct {
        const char* Side;
        const char* Shown;
    } cases[] = {
        {"1", "%100.0 "},      // 10 x 2 / 1 x 5
        {".001", " ERROR "},   // 10 x .002 / .000001 x 5
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Side);
        SetUp();
        Headless h;
        PickBuiltIn(h, 2, 3);
        FillFields(h, {c.Side, c.Side, "10", "10", "0", "50", "80", "50", "20"});
        h.Run(ZonalCavityScreen);
        EXPECT_EQ(h.Text(10, 72, 7), c.Shown);
        EXPECT_EQ(h.At(10, 80).Ch, 0xBA);
        EXPECT_EQ(h.At(11, 1).Ch, 0xBA);
        EXPECT_EQ(Trim(h.Text(11, 31, 49)), "");
        EXPECT_EQ(Read(h).Message, "Room Cavity Ratio Above 10 - No CU Listed For This Fixture");
    }
}

// Specified fixture: each entry is asked again until it is acceptable.
TEST_F(ZonalScreen, SpecifiedFixture) {
    Headless h;
    FillFields(h, ExampleRoom);
    // Lamps: 0 refused, 4 taken. Lumens: empty and 0 refused. CU: 1.5 and 0
    // refused, .53 taken.
    PickSpecified(h, {"0", "4", "", "0", "3150", "1.5", "0", ".53"});
    h.Run(ZonalCavityScreen);
    const Results r = Read(h);
    EXPECT_EQ(r.Name, "Specified Fixtures");
    EXPECT_EQ(r.LampType, "Specified Lamp");
    EXPECT_EQ(r.Cu, " .53     ");
    EXPECT_EQ(r.Lamps, " 4      ");
    EXPECT_EQ(r.Lumens, " 3150    ");
    EXPECT_EQ(r.PerFixture, " 12600  ");
    EXPECT_EQ(r.Message, CountOf11);
    EXPECT_FALSE(tui::WindowIsOpen(2));
}

// After the lists and the prompt-line entries of a fixture choice, and the
// blinking wait note, the results are still printed in the screen colours.
TEST_F(ZonalScreen, ResultsStayInTheScreenColoursAfterAFixtureIsChosen) {
    for (bool room : {false, true}) {
        Colours = ColourSchemeColour;
        Headless h;
        if (room) FillFields(h, ExampleRoom);
        PickSpecified(h, {"4", "3150", ".53"});
        h.Run([] {
            ClearScreen();  // as the main program starts every screen
            ZonalCavityScreen();
        });
        ASSERT_EQ(Read(h).Name, "Specified Fixtures");
        for (int row = 5; row <= 21; ++row)
            for (int col = 32; col <= 79; ++col)
                ASSERT_EQ(h.At(row, col).Attr, tui::MakeAttr(7, 1)) << "room " << room << ", " << row << ", " << col;
        CloseWindowsAndForm();
    }
}

TEST_F(ZonalScreen, SpecifiedFixtureWindow) {
    Headless h;
    h.Keys({key::F(2), key::Down, key::Enter});
    h.Run(ZonalCavityScreen);
    EXPECT_TRUE(tui::WindowIsOpen(2));
    EXPECT_EQ(h.At(6, 37).Ch, 0xDA);  // single line frame round rows 7-11, columns 38-75
    EXPECT_EQ(h.At(12, 76).Ch, 0xD9);
    EXPECT_EQ(h.Text(7, 39, 29), "Number Of Lamps Per Fixture :");
    EXPECT_EQ(h.Text(9, 39, 29), "Quantity Of Lumens Per Lamp :");
    EXPECT_EQ(h.Text(11, 39, 29), "CU Of Specified Fixture     :");
    EXPECT_EQ(h.Text(7, 69, 3), "[ ]");  // the lamps entry, width 1
}

// Esc (or -99) anywhere in the selection drops the fixture and returns to
// the form; the screen keeps running.
TEST_F(ZonalScreen, CancellingTheSelection) {
    // clang-format off
    const struct {
        const char* Name;
        std::vector<int> Keys;  // after F2
    } cases[] = {
        {"first list", {key::Esc}},
        {"group list", {key::Enter, key::Esc}},
        {"fixture list", {key::Enter, key::Down, key::Enter, key::Esc}},
        {"lamp list", {key::Enter, key::Enter, key::Enter, key::Esc}},
        {"lamps entry", {key::Down, key::Enter, key::Esc}},
        {"lumens entry", {key::Down, key::Enter, '2', key::Enter, key::Esc}},
        {"CU entry", {key::Down, key::Enter, '2', key::Enter, '9', key::Enter, key::Esc}},
        {"-99 for the lumens", {key::Down, key::Enter, '2', key::Enter, '-', '9', '9', key::Enter}},
        {"-99 for the CU", {key::Down, key::Enter, '2', key::Enter, '9', key::Enter, '-', '9', '9', key::Enter}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Headless h;
        FillFields(h, ExampleRoom);
        PickBuiltIn(h, 2, 3);  // a fixture chosen before
        h.Key(key::F(2));
        for (int k : c.Keys) h.Key(k);
        // Still in the form: the next field takes typing.
        h.Keys({key::Up, key::Up, key::Up, key::Backspace, key::Backspace}).Type("70").Key(key::Enter);
        EXPECT_FALSE(h.Run(ZonalCavityScreen));
        EXPECT_EQ(h.Pending(), 0u);
        const Results r = Read(h);
        EXPECT_EQ(r.Name, "");
        EXPECT_EQ(r.Cu, std::string(9, ' '));
        EXPECT_EQ(r.LampType, "");
        EXPECT_EQ(r.Message, "");
        EXPECT_EQ(h.Text(12, 4, 6), "% Clg.");  // the form is back on screen
        EXPECT_EQ(h.Text(12, 24, 3), "70 ");
        EXPECT_EQ(tui::OpenWindowCount(), 1);
    }
}

// Esc in the form ends the screen with every window closed; a new run
// starts blank with the maintenance factor preset again.
TEST_F(ZonalScreen, EscEndsAndTheNextRunStartsBlank) {
    Headless h;
    FillFields(h, ExampleRoom);
    PickBuiltIn(h, 2, 3);
    h.Keys({key::Up, key::Backspace}).Key(key::Esc);
    EXPECT_TRUE(h.Run(ZonalCavityScreen));
    EXPECT_EQ(tui::OpenWindowCount(), 0);

    Headless g;
    EXPECT_FALSE(g.Run(ZonalCavityScreen));
    EXPECT_EQ(g.Text(5, 24, 5), "     ");
    EXPECT_EQ(g.Text(16, 24, 3), ".8 ");
    EXPECT_EQ(Read(g).Name, "");
}

// Each field takes only its own width, kind of character and list of
// answers: a refused key or answer beeps and the field keeps what it took.
TEST_F(ZonalScreen, FieldWidthsTypesAndChoices) {
    // clang-format off
    const struct {
        int Field;
        const char* Typed;
        const char* Kept;
        int Beeps;
    } cases[] = {
        {1, "12345", "1234", 1},   // four characters
        {2, "2.5", "2.5", 0},      // digits and a point
        {5, "10.5", "10.5", 0},
        {6, "1.5", "15", 0},       // digits only: the point is not taken
        {6, "1234", "123", 1},     // three characters
        {7, "85", "85", 0},
        {7, "12", "12", 1},        // not a listed reflectance
        {8, "5", "5", 1},
        {8, "90", "90", 0},
        {9, "123", "12", 2},       // two characters, and 12 is not listed
        {9, "10", "10", 0},
        {10, ".3", ".3", 1},       // not a listed maintenance factor
        {10, "1", "1", 0},
        {10, ".4", ".4", 0},
    };
    // clang-format on
    const int windowRows[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 12};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Field) + ": " + c.Typed);
        SetUp();
        Headless h;
        for (int i = 1; i < c.Field; ++i) h.Key(key::Enter);
        if (c.Field == 10) h.Keys({key::Backspace, key::Backspace});  // the preset .8
        h.Type(c.Typed).Key(key::Enter);
        h.Run(ZonalCavityScreen);
        EXPECT_EQ(Trim(h.Text(4 + windowRows[c.Field - 1], 24, 5)), c.Kept);
        EXPECT_EQ(h.Beeps, c.Beeps);
    }
}

// Every list of the selection has its frame corner at row 8, column 40 and
// shows all its items.
TEST_F(ZonalScreen, SelectionLists) {
    // clang-format off
    const struct {
        const char* Name;
        std::vector<int> Keys;  // after F2
        std::vector<std::string> Items;
        const char* Title;
    } cases[] = {
        {"kind", {}, {"Built-in Fixture Type", "Specify Fixture Type"}, ""},
        {"groups", {key::Enter}, {"Recessed Incandescent", "Fluorescent", "Hi-Intensity Discharge"}, ""},
        {"recessed incandescent",
         {key::Enter, key::Enter},
         {"Open Unit", "PS-25 Fresnelens", "A-23 Low Brightness", "Coilex Baffle", "Ellipsoidal Pinhole"},
         ""},
        {"fluorescent",
         {key::Enter, key::Down, key::Enter},
         {"2 x 2 Lay-in (2 U-Tubes)", "2 x 4 Lay-in (2 F40 Lamps)", "2 x 4 Lay-in (4 F40 Lamps)",
          "2 Lamp F48 Surface Mount", "2 Lamp F96 Surface Mount"},
         ""},
        {"high-intensity discharge",
         {key::Enter, key::Down, key::Down, key::Enter},
         {"400 Watt Hi-Pressure Sodium", "400 Watt Mercury Vapor", "400 Watt Metal Halide"},
         ""},
        {"lamps of the coilex baffle",
         {key::Enter, key::Enter, key::Down, key::Down, key::Down, key::Enter},
         {" 75 Watt R30", "100 Watt R40", "150 Watt R40"},
         "Select Lamp"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Headless h;
        h.Key(key::F(2));
        for (int k : c.Keys) h.Key(k);
        h.Run(ZonalCavityScreen);
        EXPECT_EQ(h.At(8, 40).Ch, 0xDA) << h.Dump();
        const int rows = static_cast<int>(c.Items.size());
        EXPECT_EQ(h.At(9 + rows, 40).Ch, 0xC0);
        for (int i = 0; i < rows; ++i) EXPECT_EQ(h.Text(9 + i, 42, static_cast<int>(c.Items[i].size())), c.Items[i]);
        const std::string top = h.Text(8, 41, 20);
        if (*c.Title)
            EXPECT_NE(top.find(c.Title), std::string::npos) << top;
        else
            EXPECT_EQ(top.find_first_not_of("\xC4"), std::string::npos) << top;
    }
}

// The specified fixture at the edges of what it takes: one digit of lamps,
// five of lumens, and a CU of exactly 1.
TEST_F(ZonalScreen, SpecifiedFixtureLimits) {
    Headless h;
    FillFields(h, ExampleRoom);
    PickSpecified(h, {"12", "123456", "1"});
    h.Run(ZonalCavityScreen);
    const Results r = Read(h);
    EXPECT_EQ(r.Name, "Specified Fixtures");
    EXPECT_EQ(r.Lamps, " 1      ");
    EXPECT_EQ(r.Lumens, " 12345   ");
    EXPECT_EQ(r.Cu, " 1       ");
    // 60000 / (1 x .8 x 1 x 12345) = 6.08
    EXPECT_EQ(r.Message, "Calculated Number Of Fixtures Required:  6");
}

// What a cancelled selection leaves of the fixture before it: nothing
// chosen, no lumens, no CU; a catalogue fixture whose lamp list was
// cancelled keeps its one lamp.
TEST_F(ZonalScreen, CancelledSelectionLeavesNoFixture) {
    // clang-format off
    const struct {
        const char* Name;
        std::vector<int> Keys;
        int Lamps;
    } cases[] = {
        {"first list", {key::Esc}, 0},
        {"fixture list", {key::Enter, key::Down, key::Enter, key::Esc}, 0},
        {"lamp list", {key::Enter, key::Enter, key::Enter, key::Esc}, 1},
        {"CU entry", {key::Down, key::Enter, '2', key::Enter, '9', key::Enter, key::Esc}, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Headless h;
        for (int k : c.Keys) h.Key(k);
        LightingFixture fixture;
        TakeCatalogueFixture(8, fixture);  // four lamps
        fixture.CU = .53f;
        EXPECT_TRUE(h.Run([&] { SelectFixture(fixture); }));
        EXPECT_EQ(fixture.FixtureName, "");
        EXPECT_EQ(fixture.LampType, "");
        EXPECT_EQ(fixture.LampsPerFixture, c.Lamps);
        EXPECT_EQ(fixture.LumensPerLamp, 0);
        EXPECT_EQ(fixture.CU, 0);
        EXPECT_EQ(tui::OpenWindowCount(), 0);
    }
}

// The cavity results are worked out again only when a field has changed:
// walking through the form without typing does not repeat the beep of a
// cavity ratio above 10, while a changed field brings it back.
TEST_F(ZonalScreen, UnchangedFieldsDoNotRecompute) {
    Headless h;
    PickBuiltIn(h, 2, 3);
    FillFields(h, {"10", "10", "20", "9", "3", "50", "80", "50", "20"});  // ceiling cavity ratio 11
    h.Keys({key::Enter, key::Down, key::Down, key::Up});
    h.Run(ZonalCavityScreen);
    EXPECT_EQ(h.Text(7, 72, 7), " ERROR ");
    EXPECT_EQ(h.Beeps, 1);

    Headless g;
    SetUp();
    PickBuiltIn(g, 2, 3);
    FillFields(g, {"10", "10", "20", "9", "3", "50", "80", "50", "20"});
    g.Keys({key::Up, key::Backspace, key::Backspace}).Type("30").Key(key::Enter);  // floor reflectance changed
    g.Run(ZonalCavityScreen);
    EXPECT_EQ(g.Text(7, 72, 7), " ERROR ");
    EXPECT_EQ(g.Beeps, 2);
}

// Ratios a hair above a step or the limit, as exact arithmetic on the typed
// values finds them.
TEST_F(ZonalScreen, RatiosAHairAboveAStepOrTheLimit) {
    Headless ceiling;
    FillFields(ceiling, {"5", "709", "10.9", ".97", "0", "50", "80", "50", "20"});  // 10.0000282
    PickBuiltIn(ceiling, 2, 2);
    EXPECT_FALSE(ceiling.Run(ZonalCavityScreen));
    EXPECT_EQ(ceiling.Text(7, 72, 7), " ERROR ");
    EXPECT_EQ(Read(ceiling).Message, "");
    EXPECT_GE(ceiling.Beeps, 1);

    SetUp();
    Headless room;
    FillFields(room, {"6", "1433", "2.39", "2.39", "0", "50", "80", "50", "20"});  // 2.0000058
    PickBuiltIn(room, 2, 2);
    EXPECT_FALSE(room.Run(ZonalCavityScreen));
    const Results r = Read(room);
    EXPECT_EQ(r.Cu, " .53     ");
    EXPECT_EQ(r.Message, "Calculated Number Of Fixtures Required:  161");
    EXPECT_EQ(room.Beeps, 0);
}
