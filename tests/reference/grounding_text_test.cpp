/*
 * Checks three reference pages that scroll, first as lists of text lines and then as seen through
 * a 17-row viewer. The line tests pin values, headings and table uprights by line and one-based
 * column, and the notes by their openings and indents. The screen tests take the same lists as
 * given and check which stretch of them shows after which keys. Each of them resets the screen
 * state, queues its keys before Run and reads the screen afterwards; Run gives true when the page
 * returned and false when the keys ran out first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference/grounding_text.h"
#include "reference/qrtables.h"
#include "shell/colours.h"
#include "shell/form.h"
#include "tests/support/reference_lines_check.h"
#include "tests/support/screen_fixture.h"
#include "tui/cp437.h"
#include "tui/headless.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace reference;

namespace {

// LineCount does double duty: it pins the length of the list and, less the 17 rows shown plus one,
// gives the first line of the last page. TitleCol belongs to the heading in row 2, which stays
// while the lines scroll.
struct ScrollingScreen {
    const char* Name;
    void (*Screen)();
    std::vector<std::string> (*Lines)();
    int LineCount;
    const char* Title;
    int TitleCol;  // centred between columns 2 and 79, a half column to the even one
};

// The order counts, since PagesShowTheRightRows picks its screens by index. The unnamed namespace
// keeps this Screens and ExpectPage apart from those of the same names in the fixed text tests.
const ScrollingScreen Screens[] = {
    {"equipment grounding", EquipmentGroundingScreen, EquipmentGroundingLines, 33,
     "MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR", 20},
    {"grounding electrode", GroundingElectrodeScreen, GroundingElectrodeLines, 34,
     "GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS", 18},
    {"minimum cover", MinimumCoverScreen, MinimumCoverLines, 57, "MINIMUM COVER REQUIREMENTS", 28},
};
constexpr int ViewTop = 5, ViewLeft = 3, ViewRows = 17, ViewWidth = 76;

// The viewer's rows show lines first .. first + 16, cut to 76 characters.
void ExpectPage(const tui::Headless& h, const ScrollingScreen& s, int first) {
    // The expected text comes from the list itself, so this proves which lines are shown and
    // where, not that their text is right; the GroundingTables tests look after that.
    ExpectViewerRows(h, s.Lines(), first, ViewTop, ViewLeft, ViewRows, ViewWidth, s.Name);
}

}  // namespace

TEST(GroundingTables, LineCountsAndWidths) {
    for (const auto& s : Screens) {
        SCOPED_TRACE(s.Name);
        const auto lines = s.Lines();
        EXPECT_EQ(static_cast<int>(lines.size()), s.LineCount);
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            // Only full-width rules run past the 76 columns shown.
            const bool rule = l.size() == 78 && l.find_first_not_of(l[0]) == std::string::npos;
            // The length is tested first in rule, so l[0] is not asked of an empty line. A 78-wide
            // rule loses two characters in the viewer without a visible change; another line of
            // that length would lose text.
            if (!rule) {
                EXPECT_LE(l.size(), 76u) << "line " << i + 1 << ": " << l;
            }
        }
    }
}

// Headings, rules with their junctions, and each column's first and last
// value, at the columns they belong in.
TEST(GroundingTables, TextsAndValuesStandInTheirColumns) {
    struct Case {
        std::vector<std::string> (*Lines)();
        int Line, Col;
        std::string Text;
    };
    // Cp437 turns the box characters, three bytes each in UTF-8, into one byte each; without it
    // Col and size() would count bytes instead of columns. Strings of plain ASCII or of \xCD are
    // in that form already.
    const Case cases[] = {
        {EquipmentGroundingLines, 1, 30, " NEC Table 250-95"},
        {EquipmentGroundingLines, 2, 1, "MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR FOR GROUNDING RACEWAY & EQUIPMENT"},
        {EquipmentGroundingLines, 3, 1,
         Cp437("╒════════════════════════╤═════════════════════════════════════════════════╕")},
        {EquipmentGroundingLines, 4, 1,
         Cp437("│ Rating or Setting Of   │                 Size, AWG, kcmil                │")},
        {EquipmentGroundingLines, 5, 1,
         Cp437("│ Automatic Overcurrent  ├───────────────────────┬─────────────────────────┤")},
        {EquipmentGroundingLines, 6, 1,
         Cp437("│ Device In Circuit      │                       │                         │")},
        {EquipmentGroundingLines, 7, 1,
         Cp437("│ Ahead Of Equipment,    │                       │       Aluminum Or       │")},
        {EquipmentGroundingLines, 8, 1,
         Cp437("│ Conduit, etc., (Not    │                       │       Copper Clad       │")},
        {EquipmentGroundingLines, 9, 1,
         Cp437("│ Exceeding Amperes).    │    Copper Wire No.    │   Aluminum Wire No. *   │")},
        {EquipmentGroundingLines, 10, 1,
         Cp437("└────────────────────────┼───────────────────────┼─────────────────────────┘")},
        {EquipmentGroundingLines, 11, 1, Cp437("           15            │          14           │          12")},
        {EquipmentGroundingLines, 17, 1, Cp437("          200            │          6            │          4")},
        {EquipmentGroundingLines, 24, 1,
         Cp437("         1200            │          3/0          │          250 kcmil")},
        {EquipmentGroundingLines, 31, 1,
         Cp437("         6000            │          800 kcmil    │          1200 kcmil")},
        {EquipmentGroundingLines, 32, 1,
         Cp437("═════════════════════════╧═══════════════════════╧══════════════════════════")},
        {EquipmentGroundingLines, 33, 10, " * See installation restrictions in NEC Section 250-92(a)."},

        {GroundingElectrodeLines, 1, 29, " NEC Table 250-94"},
        {GroundingElectrodeLines, 2, 15, " GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS"},
        {GroundingElectrodeLines, 3, 1,
         Cp437("═══════════════════════════════════════════╤════════════════════════════════")},
        {GroundingElectrodeLines, 4, 1, Cp437("     Size of Largest Service-Entrance      │       Size of Grounding")},
        {GroundingElectrodeLines, 5, 5, Cp437(" Conductor or Equivalent Area For      │           Electrode")},
        {GroundingElectrodeLines, 6, 11, Cp437(" Parallel Conductors             │           Conductor")},
        {GroundingElectrodeLines, 7, 1,
         Cp437("─────────────────────┬─────────────────────┼───────────────┬───────────────")},
        {GroundingElectrodeLines, 8, 22, Cp437("│     Aluminum Or     │               │  Aluminum Or")},
        {GroundingElectrodeLines, 9, 1,
         Cp437("                     │     Copper Clad     │               │  Copper Clad")},
        {GroundingElectrodeLines, 10, 1,
         Cp437("       Copper        │     Aluminum        │     Copper    │  Aluminum *")},
        {GroundingElectrodeLines, 11, 1,
         Cp437("─────────────────────┼─────────────────────┼───────────────┼───────────────")},
        {GroundingElectrodeLines, 12, 1, Cp437(" 2 or Smaller        │  1/0 or Smaller     │      8        │      6")},
        {GroundingElectrodeLines, 15, 1,
         Cp437(" Over 3/0 thru       │  Over 250 kcmil thru│      2        │      1/0")},
        {GroundingElectrodeLines, 16, 1, Cp437("   350 kcmil         │    500 kcmil        │               │")},
        {GroundingElectrodeLines, 20, 1, Cp437("   1100 kcmil        │    1750 kcmil       │               │")},
        {GroundingElectrodeLines, 21, 1,
         Cp437(" Over 1100 kcmil     │  Over 1750 kcmil    │      3/0      │      250 kcmil")},
        {GroundingElectrodeLines, 22, 1,
         Cp437("═════════════════════╧═════════════════════╧═══════════════╧════════════════")},
        {GroundingElectrodeLines, 23, 9, " * See installation restrictions in NEC Section 250-92(a)."},

        {MinimumCoverLines, 1, 28, " NEC Table 300-5"},
        {MinimumCoverLines, 2, 1, "    MINIMUM COVER REQUIREMENTS, 0-600 Volts, Nominal, Burial in Inches"},
        {MinimumCoverLines, 3, 1, "    " + std::string(66, '-')},
        {MinimumCoverLines, 4, 1, " (Cover is defined as the shortest distance measured between a point on"},
        {MinimumCoverLines, 5, 1, " the top surface of any direct buried conductor, cable, conduit, or other"},
        {MinimumCoverLines, 6, 1, " raceway and the top surface of finished grade, concrete, or similar cover)."},
        {MinimumCoverLines, 7, 1, std::string(78, '\xCD')},
        {MinimumCoverLines, 8, 1, std::string(25, ' ') + "Type Of Wiring Method Or Circuit"},
        {MinimumCoverLines, 9, 1, "          |   Col. 1   | Col. 2  |   Col. 3   |   Col. 4    |    Col. 5"},
        {MinimumCoverLines, 10, 1, "          |            |         | Rigid      |             | Ccts for Ctrl."},
        {MinimumCoverLines, 11, 48, " Residential | Of Irrigation"},
        {MinimumCoverLines, 15, 1, "          |            |         | Burial W/O | With GFI    | Installed as"},
        {MinimumCoverLines, 16, 1, " Location | Direct     | GRC     | Concrete   | Prot. & Max.| UF Or Other"},
        {MinimumCoverLines, 19, 1, " Circuit  | Conductors | Conduit | Raceways   | Of 20 Amps  | Raceway"},
        {MinimumCoverLines, 20, 1, std::string(76, '-')},
        // Depths: digits end in columns 17, 28, 40, 54, 68, marks after.
        {MinimumCoverLines, 21, 1, "    1          24          6          18            12             6"},
        {MinimumCoverLines, 23, 1, "    3           0*         0           0             0*            0*"},
        {MinimumCoverLines, 24, 1, "    4          18          4           4          6@ or 4#      6@ or 4#"},
        {MinimumCoverLines, 28, 1, "    8           2*         2           2             2*            2*"},
        {MinimumCoverLines, 29, 1, "  * (in raceway only.)         @ (direct burial)         # (in raceway)"},
        {MinimumCoverLines, 30, 1, std::string(78, '\xCD')},
        {MinimumCoverLines, 32, 1, "Location #:    Location Of Wiring Method or Circuit:"},
        {MinimumCoverLines, 33, 1, std::string(78, '-')},
        {MinimumCoverLines, 34, 1, "    1 ........ All locations not specified below."},
        {MinimumCoverLines, 37, 1, "    4 ........ Under minimum of 4 inch thick concrete exterior slab"},
        {MinimumCoverLines, 39, 1, "               less than 6 inches beyond the underground installation."},
        {MinimumCoverLines, 45, 1, "               where tresspassing is prohibited."},
        {MinimumCoverLines, 46, 1, "    8 ........ In solid rock where covered by a minimum of 2 inches"},
        {MinimumCoverLines, 47, 1, "               of concrete extending down to rock."},
        {MinimumCoverLines, 49, 1, std::string(78, '-')},
        {MinimumCoverLines, 50, 1, "Note 1: For SI units: one inch = 25.4 millimeters."},
    };
    for (const auto& c : cases) {
        const auto lines = c.Lines();
        // The extra character is how the end is checked: if the line went on, At would give back
        // one character more than Text and the two would differ. Trailing blanks fail in the same
        // way.
        EXPECT_EQ(At(lines, c.Line, c.Col, c.Text.size() + 1), c.Text)
            << "line " << c.Line << " column " << c.Col << " (the text must also end the line)";
    }
}

// Every data row of the three tables, whole line by whole line, so that a
// mistyped value, a shifted column or a stray character shows.
TEST(GroundingTables, EveryDataRowInItsColumns) {
    const std::string bar = "\xB3";
    const char* const grounding[21][3] = {
        {"15", "14", "12"},
        {"20", "12", "10"},
        {"30", "10", "8"},
        {"40", "10", "8"},
        {"60", "10", "8"},
        {"100", "8", "6"},
        {"200", "6", "4"},
        {"300", "4", "2"},
        {"400", "3", "1"},
        {"500", "2", "1/0"},
        {"600", "1", "2/0"},
        {"800", "1/0", "3/0"},
        {"1000", "2/0", "4/0"},
        {"1200", "3/0", "250 kcmil"},
        {"1600", "4/0", "350 kcmil"},
        {"2000", "250 kcmil", "400 kcmil"},
        {"2500", "350 kcmil", "600 kcmil"},
        {"3000", "400 kcmil", "600 kcmil"},
        {"4000", "500 kcmil", "800 kcmil"},
        {"5000", "700 kcmil", "1200 kcmil"},
        {"6000", "800 kcmil", "1200 kcmil"},
    };
    const auto equipment = EquipmentGroundingLines();
    for (int i = 0; i < 21; ++i) {
        const auto& g = grounding[i];
        EXPECT_EQ(TrimmedRight(equipment[10 + i]),
                  Laid({EndingIn(13, g[0]), {26, bar}, {37, g[1]}, {50, bar}, {61, g[2]}}))
            << "equipment grounding line " << 11 + i;
    }

    // Lines 12 to 21: the ranges from columns 2 and 25, a second line of a
    // range from 4 and 27; the conductors from 51 and 67.
    struct ElectrodeLine {
        const char *CopperRange, *AluminumRange, *Copper, *Aluminum;
    };
    // The two blanks inside the second line of a range do the indenting: laid from column 2, "
    // 350 kcmil" has its digits from column 4, and laid from column 25, "  500 kcmil" has them
    // from 27.
    const ElectrodeLine electrode[10] = {
        {"2 or Smaller", "1/0 or Smaller", "8", "6"}, {"1 or 1/0", "2/0 or 3/0", "6", "4"},
        {"2/0 or 3/0", "4/0 or 250 kcmil", "4", "2"}, {"Over 3/0 thru", "Over 250 kcmil thru", "2", "1/0"},
        {"  350 kcmil", "  500 kcmil", "", ""},       {"Over 350 kcmil thru", "Over 500 kcmil thru", "1/0", "3/0"},
        {"  600 kcmil", "  900 kcmil", "", ""},       {"Over 600 kcmil thru", "Over 900 kcmil thru", "2/0", "4/0"},
        {"  1100 kcmil", "  1750 kcmil", "", ""},     {"Over 1100 kcmil", "Over 1750 kcmil", "3/0", "250 kcmil"},
    };
    const auto electrodeLines = GroundingElectrodeLines();
    for (int i = 0; i < 10; ++i) {
        const auto& e = electrode[i];
        // The expected side is trimmed as well, because the last piece can be empty and Laid may
        // then leave blanks behind the bar in column 60. The longest range, such as Over 250 kcmil
        // thru, fills columns 25 to 43 and ends right against the bar in 44.
        EXPECT_EQ(TrimmedRight(electrodeLines[11 + i]), TrimmedRight(Laid({{2, e.CopperRange},
                                                                           {22, bar},
                                                                           {25, e.AluminumRange},
                                                                           {44, bar},
                                                                           {51, e.Copper},
                                                                           {60, bar},
                                                                           {67, e.Aluminum}})))
            << "grounding electrode line " << 12 + i;
    }

    // Lines 21 to 28: the location in column 5, the digits of the depths
    // ending in columns 17, 28, 40, 54 and 68 with any mark after them.
    const char* const depths[8][5] = {
        {"24", "6", "18", "12", "6"},   {"18", "6", "12", "6", "6"},    {"0*", "0", "0", "0*", "0*"},
        {"18", "4", "4", "", ""},       {"24", "24", "24", "24", "24"}, {"18", "18", "18", "12", "18"},
        {"18", "18", "18", "18", "18"}, {"2*", "2", "2", "2*", "2*"},
    };
    // A mark does not count towards the end column: 24 takes columns 16 and 17, while 2* has its
    // digit in 17 and its asterisk in 18.
    const int digitsEnd[5] = {17, 28, 40, 54, 68};
    const auto cover = MinimumCoverLines();
    for (int loc = 0; loc < 8; ++loc) {
        std::vector<Piece> pieces = {{5, std::to_string(loc + 1)}};
        for (int c = 0; c < 5; ++c) {
            std::string digits = depths[loc][c];
            // Has to come before back(), which is undefined on an empty string. The cells skipped
            // here are filled by the slab's own pieces further down.
            if (digits.empty()) continue;
            const bool marked = digits.back() == '*';
            if (marked) digits.pop_back();
            pieces.push_back(EndingIn(digitsEnd[c], digits));
            if (marked) pieces.push_back({digitsEnd[c] + 1, "*"});
        }
        // Under a slab the two last columns give two depths, set round the
        // column's end.
        if (loc == 3) pieces.push_back({51, "6@ or 4#"}), pieces.push_back({65, "6@ or 4#"});
        EXPECT_EQ(TrimmedRight(cover[20 + loc]), Laid(pieces)) << "minimum cover line " << 21 + loc;
    }
}

// The cover table's column headings, lines 10 to 19: each cell's texts stand
// on its last lines, one blank after the "|" before them.
TEST(GroundingTables, CoverHeadingCells) {
    const std::vector<std::vector<std::string>> cells = {
        {"Location", "Of Wiring", "Method Or", "Circuit"},
        {"Direct", "Burial", "Cables Or", "Conductors"},
        {"GRC", "Or", "IMC", "Conduit"},
        {"Rigid", "Nonmetalic", "Conduit", "Approved", "For Direct", "Burial W/O", "Concrete", "Encasement", "Or Other",
         "Raceways"},
        {"Residential", "Branch Ccts", "Rated 120v", "Or less", "With GFI", "Prot. & Max.", "Overcurrent", "Protection",
         "Of 20 Amps"},
        {"Ccts for Ctrl.", "Of Irrigation", "And Landscape", "Lights At Not", "More than 30v", "Installed as",
         "UF Or Other", "Identified", "Cable Or", "Raceway"},
    };
    // Each text column after the first is two past the divider before it: 11, 24, 34, 47 and 61
    // give 13, 26, 36, 49 and 63.
    const int textCol[6] = {2, 13, 26, 36, 49, 63};
    const auto cover = MinimumCoverLines();
    for (int line = 10; line <= 19; ++line) {
        std::vector<Piece> pieces;
        for (int d : {11, 24, 34, 47, 61}) pieces.push_back({d, "|"});
        for (int c = 0; c < 6; ++c) {
            const int first = 20 - static_cast<int>(cells[c].size());
            if (line >= first) pieces.push_back({textCol[c], cells[c][line - first]});
        }
        EXPECT_EQ(TrimmedRight(cover[line - 1]), Laid(pieces)) << "line " << line;
    }
}

// The eight locations spelled out on lines 34 to 47.
TEST(GroundingTables, CoverLocations) {
    const std::vector<std::vector<std::string>> locations = {
        {"All locations not specified below."},
        {"In trench below 2 inch thick concrete or equivalent."},
        {"Under a building."},
        {"Under minimum of 4 inch thick concrete exterior slab", "with no vehicular traffic and the slab extended not",
         "less than 6 inches beyond the underground installation."},
        {"Under streets, highways, roads, alleys, driveways,", "and parking lots."},
        {"One and two family dwelling driveways and parking areas,", "and used for no other purpose."},
        {"In or under airport runways including adjacent areas", "where tresspassing is prohibited."},
        {"In solid rock where covered by a minimum of 2 inches", "of concrete extending down to rock."},
    };
    std::vector<std::string> want;
    // The number and dots take 4 + 1 + 10 = 15 characters, as many as the blanks before a further
    // line, so all texts begin in column 16. This holds while the location numbers have one digit.
    for (size_t n = 0; n < locations.size(); ++n)
        for (size_t i = 0; i < locations[n].size(); ++i)
            want.push_back((i == 0 ? "    " + std::to_string(n + 1) + " ........ " : std::string(15, ' ')) +
                           locations[n][i]);
    const auto cover = MinimumCoverLines();
    ASSERT_EQ(want.size(), 14u);
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(cover[33 + i], want[i]) << "line " << 34 + i;
}

// The uprights of each table stay in their columns from the rule that opens
// them to the rule that closes them, so no row can slip a column.
TEST(GroundingTables, UprightsStayInTheirColumns) {
    // Signs that carry an upright stroke. The flat strokes are not among them, so a rule that runs
    // straight through one of the columns below, without a junction, fails.
    const std::string verticals = Cp437("│├┤┬┼╤╧╕╒┘└");
    struct Run {
        std::vector<std::string> (*Lines)();
        int First, Last, Col;
        std::string Allowed;
    };
    const Run runs[] = {
        {EquipmentGroundingLines, 3, 32, 26, verticals},
        {EquipmentGroundingLines, 5, 32, 50, verticals},
        {EquipmentGroundingLines, 3, 10, 1, verticals},
        {EquipmentGroundingLines, 3, 10, 76, verticals},
        {GroundingElectrodeLines, 3, 22, 44, verticals},
        {GroundingElectrodeLines, 7, 22, 22, verticals},
        {GroundingElectrodeLines, 7, 22, 60, verticals},
        {MinimumCoverLines, 9, 19, 11, "|"},
        {MinimumCoverLines, 9, 19, 24, "|"},
        {MinimumCoverLines, 9, 19, 34, "|"},
        {MinimumCoverLines, 9, 19, 47, "|"},
        {MinimumCoverLines, 9, 19, 61, "|"},
    };
    for (const auto& r : runs) {
        const auto lines = r.Lines();
        for (int l = r.First; l <= r.Last; ++l) {
            const std::string cell = At(lines, l, r.Col, 1);
            // The empty test guards cell[0] for a line that ends before the column. Looking up a
            // single byte works because both sides are CP437; in UTF-8 the box characters share
            // their first byte and would all match.
            EXPECT_TRUE(!cell.empty() && r.Allowed.find(cell[0]) != std::string::npos)
                << "line " << l << " column " << r.Col << ": '" << cell << "'";
        }
    }
}

// The notes written out below the electrode and cover tables: paragraphs
// on their lines with the empty lines between them, set flush left.
TEST(GroundingTables, NotesFillTheirLines) {
    struct Block {
        std::vector<std::string> (*Lines)();
        int First, Last;
        const char* Opening;
        const char* Continuation;  // what each further line starts with
    };
    // The continuation of a note is eight blanks, the width of "Note 1: ", so its text goes on
    // under the text above. Note 1 has a single line, so the inner loop does not run for it.
    const Block blocks[] = {
        {GroundingElectrodeLines, 24, 27, "Where multiple sets", ""},
        {GroundingElectrodeLines, 29, 31, "Where there are no service-entrance", ""},
        {GroundingElectrodeLines, 33, 34, "FPN: See Section 250-23(b)", ""},
        {MinimumCoverLines, 50, 50, "Note 1: ", "        "},
        {MinimumCoverLines, 51, 52, "Note 2: ", "        "},
        {MinimumCoverLines, 53, 54, "Note 3: ", "        "},
        {MinimumCoverLines, 55, 57, "Note 4: ", "        "},
    };
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.Opening);
        const auto lines = b.Lines();
        EXPECT_EQ(lines[b.First - 1].rfind(b.Opening, 0), 0u) << lines[b.First - 1];
        for (int l = b.First + 1; l <= b.Last; ++l) {
            const std::string& line = lines[l - 1];
            const std::string lead = b.Continuation;
            EXPECT_EQ(line.rfind(lead, 0), 0u) << line;
            EXPECT_GT(line.size(), lead.size()) << "line " << l;
            // The first character past the lead must be text: in a cover note column 9 may not be
            // blank, so an indent of nine blanks fails although it begins with the eight.
            EXPECT_NE(line[lead.size()], ' ') << line;
        }
    }
    const auto electrode = GroundingElectrodeLines();
    EXPECT_TRUE(electrode[27].empty());
    EXPECT_TRUE(electrode[31].empty());
    const auto cover = MinimumCoverLines();
    EXPECT_TRUE(cover[30].empty());
    EXPECT_TRUE(cover[47].empty());
}

TEST(GroundingScreens, FirstAndLastPage) {
    for (const auto& s : Screens) {
        SCOPED_TRACE(s.Name);
        for (bool end : {false, true}) {
            ResetScreenState();
            tui::Headless h;
            if (end) h.Key(key::End);
            h.Key(key::Esc);
            ASSERT_TRUE(h.Run(s.Screen));
            ExpectPage(h, s, end ? s.LineCount - ViewRows + 1 : 1);
            ExpectFrame(h);
            // Only columns 1 to 79 are read, leaving out the frame's right edge in 80, which would
            // keep TrimmedRight from removing the blanks after the title. 0xBA is the double
            // upright of the left edge, and 0x18 and 0x19 below are the up and down arrows of
            // CP437.
            EXPECT_EQ(TrimmedRight(h.Text(2, 1, 79)), Laid({{1, "\xBA"}, {s.TitleCol, s.Title}}));
            EXPECT_EQ(TrimmedRight(h.Text(24, 1, 79)),
                      Laid({{1, "\xBA"}, {14, "\x18,\x19, Home, End, PgUp, PgDn To Scroll     ESC To Return"}}));
            // Row 22 lies just under the viewer, so an eighteenth line drawn by mistake would show
            // here.
            EXPECT_EQ(h.Text(ViewTop + ViewRows, 2, 78), std::string(78, ' '));
            EXPECT_EQ(tui::OpenWindowCount(), 0);
        }
    }
}

// What the pages show, by the rows a reader looks for.
TEST(GroundingScreens, PagesShowTheRightRows) {
    // FirstLine is the line expected in row 5 once Keys are read. Row and Col are screen
    // positions, and a line's first character stands in Col 3.
    struct Case {
        const ScrollingScreen& Screen;
        std::vector<int> Keys;
        int FirstLine;
        int Row, Col;
        std::string Text;
    };
    const Case cases[] = {
        {Screens[0], {}, 1, 21, 3, "          200"},
        {Screens[0], {key::End}, 17, 5, 3, "          200"},
        {Screens[0], {key::End}, 17, 21, 3, "          * See installation"},
        {Screens[1], {}, 1, 16, 3, " 2 or Smaller"},
        {Screens[1], {key::End}, 18, 21, 3, "alternating-current system"},
        {Screens[2], {key::PgDn}, 18, 21, 3, "    1 ........ All locations"},
        {Screens[2], {key::PgDn, key::PgDn}, 35, 5, 3, "    2 ........ In trench"},
        {Screens[2], {key::PgDn, key::PgDn, key::PgDn}, 41, 21, 3, "        permitted."},
        {Screens[2], {key::End, key::Home}, 1, 5, 3, "                            NEC Table 300-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Screen.Name) + " row " + std::to_string(c.Row));
        ResetScreenState();
        tui::Headless h;
        for (int k : c.Keys) h.Key(k);
        h.Key(key::Esc);
        ASSERT_TRUE(h.Run(c.Screen.Screen));
        ExpectPage(h, c.Screen, c.FirstLine);
        EXPECT_EQ(h.Text(c.Row, c.Col, static_cast<int>(c.Text.size())), c.Text);
    }
}

TEST(GroundingScreens, OnlyEscReturns) {
    for (const auto& s : Screens) {
        SCOPED_TRACE(s.Name);
        ResetScreenState();
        tui::Headless h;
        h.Keys({key::Enter, 'q', key::F(2), key::Tab, key::Left, key::Space});
        EXPECT_FALSE(h.Run(s.Screen));
        ExpectPage(h, s, 1);
    }
}
