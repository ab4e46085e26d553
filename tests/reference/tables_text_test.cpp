/*
 * Checks the four scrolling reference screens at two levels. The ReferenceTables tests call the
 * line-building functions directly and hold the text against literal rows, fixed columns,
 * recomputed kW currents and the conductor and correction tables of the sizing code. The
 * ReferenceScreens tests queue keys in a headless terminal, run a screen and compare what it shows
 * with the lines from those same functions, so they judge paging, framing and colours rather than
 * figures. Expected line, row and column numbers count from 1 while strings and vectors count from
 * 0, hence the many "- 1" offsets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "reference/qrtables.h"
#include "reference/tables_text.h"
#include "shell/calculator_screen.h"
#include "shell/colours.h"
#include "shell/form.h"
#include "sizing/tables.h"
#include "tests/support/reference_lines_check.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace reference;
using namespace shell;
using namespace sizing;

namespace {

// One row per reference screen, pairing the function that runs it with the function that builds
// its text. Tests loop over the rows or pick one by index, so PagesShowTheRightRows depends on
// their order.
struct ScreenDef {
    const char* Name;
    void (*Screen)();
    std::vector<std::string> (*Lines)();
    int LineCount;
    int LeftCol;
    // Characters of each line that the viewer shows, starting at LeftCol. It may be less than the
    // line's length: the kW rule is 78 characters long but only 76 fit from column 3.
    int Width;
    bool FullWidthLines;  // every line blank-padded to 78
    // Upper limit for screens whose lines are not padded; it is not consulted when FullWidthLines
    // is set.
    size_t MaxWidth;
    const char* Title;
    int TitleCol;  // centred between columns 2 and 79
};

// clang-format off
const ScreenDef Screens[] = {
    {"transformer", TransformerTableScreen, TransformerTableLines, 40, 3, 76, true, 78, "TRANSFORMER KVA / AMPERES", 28},
    {"kW", KwAmpereTableScreen, KwAmpereTableLines, 20, 3, 76, false, 78, "KW / AMPERE TABLES", 32},
    {"ampacity", AmpacityTableScreen, AmpacityTableLines, 78, 2, 78, true, 78,
     "CONDUCTOR AMPACITIES - NEC Table 310-16", 21},
    {"temperature", TemperatureLimitsScreen, TemperatureLimitsLines, 39, 4, 73, false, 73,
     "CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS", 20},
};
// clang-format on

// A row inside the frame holding only the text from the column.
std::string FramedRow(int col, const std::string& text) {
    // The frame takes column 1 and the padded text starts in column 2, so col - 2 blanks put the
    // text at col: for column 28 that is 26 blanks. col must be at least 2, as a negative count
    // would turn into a huge string length.
    return "\xBA" + Pad(std::string(col - 2, ' ') + text) + "\xBA";
}

// The viewer's rows 5-21 show lines first..first+16 cut to the width.
void ExpectPage(const tui::Headless& h, const ScreenDef& s, int first) {
    // The expected text is built afresh from s.Lines(), so this shows that the right lines are on
    // the page, not that their figures are right. Callers must keep first + 16 within the line
    // count.
    ExpectViewerRows(h, s.Lines(), first, 5, s.LeftCol, 17, s.Width, s.Name);
}

}  // namespace

TEST(ReferenceTables, LineCountsAndWidths) {
    for (const auto& s : Screens) {
        SCOPED_TRACE(s.Name);
        const auto lines = s.Lines();
        EXPECT_EQ(static_cast<int>(lines.size()), s.LineCount);
        for (size_t i = 0; i < lines.size(); ++i) {
            // Padded tables must be exactly 78 wide because other tests index straight into far
            // columns of their lines; ragged ones only have to stay within their limit.
            if (s.FullWidthLines)
                EXPECT_EQ(lines[i].size(), 78u) << "line " << i + 1;
            else
                EXPECT_LE(lines[i].size(), s.MaxWidth) << "line " << i + 1;
        }
    }
}

// Whole lines where position carries meaning: the first and last row of
// each block (so every column's first and last value), the rules with
// their junctions, and the headings.
TEST(ReferenceTables, LinesThatCarryTheLayout) {
    // Line counts from 1. Text leaves out trailing blanks, so one form of entry serves both the
    // padded and the ragged tables.
    struct Case {
        std::vector<std::string> (*Lines)();
        int Line;
        std::string Text;  // whole line, before padding
    };
    // clang-format off
    const Case cases[] = {
        {TransformerTableLines, 1, ""},
        {TransformerTableLines, 2, "                     Line Ampere Ratings, Single Phase"},
        {TransformerTableLines, 3, ""},
        {TransformerTableLines, 4, "KVA    120v       240v       480v      2400v     4160v     4800v      7200v"},
        {TransformerTableLines, 20, ""},
        {TransformerTableLines, 21, ""},
        {TransformerTableLines, 23, ""},
        {TransformerTableLines, 38, ""},
        {TransformerTableLines, 40, ""},
        {TransformerTableLines, 22, "                     Line Ampere Ratings, Single Phase"},
        {TransformerTableLines, 5, std::string(78, '-')},
        {TransformerTableLines, 6,
         "  1    8.33       4.17       2.08       .42       .24       .21       .14"},
        {TransformerTableLines, 16,
         "167    1391.67    695.83     347.92     69.58     40.14     34.79     23.19"},
        {TransformerTableLines, 19,
         "500    4166.67    2083.33    1041.67    208.33    120.19    104.16    69.44"},
        {TransformerTableLines, 24,
         "KVA    7620v     12000v     13200v     14400v    22900v    34400v    43800v"},
        {TransformerTableLines, 26, "  5    .65       .41        .37        .34       .21       .14       .11"},
        {TransformerTableLines, 30, " 50    6.56      4.16       3.78       3.47      2.18      1.45      1.14"},
        {TransformerTableLines, 37,
         "833    109.32    69.42      63.11      57.85     36.38     24.22     19.02"},
        {TransformerTableLines, 39, Cp437("══════════════════════════════════════════════════════════════════════════════")},
        {KwAmpereTableLines, 2, "                        Ampere Ratings, Resistive Loads"},
        {KwAmpereTableLines, 3, "                                 Single Phase"},
        {KwAmpereTableLines, 4, std::string(78, '\xCD')},
        {KwAmpereTableLines, 1, ""},
        {KwAmpereTableLines, 5, ""},
        {KwAmpereTableLines, 6, "KW           120v            208v            240v            277v"},
        {KwAmpereTableLines, 7, std::string(78, '-')},
        {KwAmpereTableLines, 8, " .5           4.2             2.5             2.1             1.9"},
        {KwAmpereTableLines, 14, "7.5           62.5            36.1            31.3            27.1"},
        {KwAmpereTableLines, 18, "100           833.4           480.8           416.7           361.1"},
        {KwAmpereTableLines, 19, ""},
        {AmpacityTableLines, 1, "       Allowable Ampacities Of Insulated Conductors Rated 0-2000 Volts,"},
        {AmpacityTableLines, 2, Cp437("       60-90°C, Not More Than 3 Conductors in Raceway or Cable or Earth")},
        {AmpacityTableLines, 3, Cp437("       (directly buried), Based On Ambient Temperature Of 30°C (86°F).")},
        {AmpacityTableLines, 4, Cp437("──────────────────────────────────────────────────────────────────────────────")},
        {AmpacityTableLines, 5, Cp437(" Size │                Temperature Rating Of Conductor                 │ Size")},
        {AmpacityTableLines, 6, Cp437("      ├───────┬──────────┬───────────╥──────────┬──────────┬───────────┤")},
        {AmpacityTableLines, 7, Cp437("      │  60°C │   75°C   │   90°C    ║   60°C   │   75°C   │   90°C    │")},
        {AmpacityTableLines, 9, Cp437("      ├───────┼──────────┼───────────╫──────────┼──────────┼───────────┤")},
        {AmpacityTableLines, 14, Cp437(" AWG  │       │THWN*,USE*│ RHH*,THHN*║          │  XHHW*   │THWN-2,RHH*│ AWG")},
        {AmpacityTableLines, 15, Cp437(" kcmil│       │XHHW*,ZW* │THHW*,THW-2║          │          │RHW-2,USE-2│ kcmil")},
        {AmpacityTableLines, 18, Cp437("      │       │          │XHHW-2,ZW-2║          │          │           │")},
        {AmpacityTableLines, 19, Cp437("      ├───────┴──────────┴───────────╫──────────┴──────────┴───────────┤")},
        {AmpacityTableLines, 20, Cp437("      │            COPPER            ║  ALUMINUM OR COPPER CLAD ALUM.  │")},
        {AmpacityTableLines, 21, Cp437("      ├───────┬──────────┬───────────╫──────────┬──────────┬───────────┤")},
        {AmpacityTableLines, 22, Cp437("   18 │ ....  │  ....    │     14    ║  ....    │  ....    │   ....    │ ...")},
        {AmpacityTableLines, 24, Cp437("   14 │   20* │    20*   │     25*   ║  ....    │  ....    │   ....    │ ...")},
        {AmpacityTableLines, 25, Cp437("   12 │   25* │    25*   │     30*   ║    20*   │    20*   │     25*   │ 12")},
        {AmpacityTableLines, 33, Cp437("  1/0 │  125  │   150    │    170    ║   100    │   120    │    135    │ 1/0")},
        {AmpacityTableLines, 51, Cp437(" 2000 │  560  │   665    │    750    ║   470    │   560    │    630    │ 2000")},
        {AmpacityTableLines, 52, Cp437("      └───────┴──────────┴───────────╨──────────┴──────────┴───────────┘")},
        {AmpacityTableLines, 53, ""},
        {AmpacityTableLines, 54, Cp437("       ┌──────────────────────────────────────────────────────────────┐")},
        {AmpacityTableLines, 55, Cp437("       │                ====  CORRECTION FACTORS  ====                │")},
        {AmpacityTableLines, 56, Cp437("       └──────────────────────────────────────────────────────────────┘")},
        {AmpacityTableLines, 57, Cp437("       ┌──────────────────────────────────────────────────────────────┐")},
        {AmpacityTableLines, 58, Cp437("  Amb. │ For ambient temperatures other than 30°C(86°F), multiply the │ Amb.")},
        {AmpacityTableLines, 59, Cp437(" Tmp.°C│ allowable ampacities above by the appropriate factor below.  │Tmp.°F")},
        {AmpacityTableLines, 60, Cp437("       ├──────┬──────────┬───────────╥──────────┬──────────┬──────────┤")},
        {AmpacityTableLines, 61, Cp437(" 21-25 │1.08  │  1.05    │   1.04    ║  1.08    │  1.05    │   1.04   │70-77")},
        {AmpacityTableLines, 65, Cp437(" 41-45 │ .71  │   .82    │    .87    ║   .71    │   .82    │    .87   │105-113")},
        {AmpacityTableLines, 70, Cp437(" 71-80 │....  │  ....    │    .41    ║  ....    │  ....    │    .41   │159-176")},
        {AmpacityTableLines, 71, Cp437("       └──────┴──────────┴───────────╨──────────┴──────────┴──────────┘")},
        {TemperatureLimitsLines, 1, "NEC 110-14(c) - Temperature Limitations:"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const auto lines = c.Lines();
        // Must stop the test rather than just record a failure, since the next line indexes the
        // vector with c.Line - 1.
        ASSERT_GE(static_cast<int>(lines.size()), c.Line);
        const std::string& got = lines[c.Line - 1];
        // A line of 78 characters is taken as padded and the expected text is padded to match; a
        // shorter one must match exactly, with no stray trailing blanks. So "" stands for 78
        // blanks in the transformer table but for a truly empty line in the kW table.
        const std::string want = got.size() == 78 ? Pad(c.Text) : c.Text;
        EXPECT_EQ(got, want) << "line " << c.Line;
    }
}

// Every figure of the transformer and kW tables, as printed: the first
// figure right-aligned to end in column 3, the others left-aligned from
// their columns. A mistyped or rounded value shows up here.
TEST(ReferenceTables, TransformerAndKwFiguresInTheirColumns) {
    // A run of consecutive table lines sharing one set of columns. Columns holds the starting
    // column of every figure but the first, so each entry of Rows needs one figure more than
    // Columns has.
    struct Block {
        const char* Name;
        std::vector<std::string> (*Lines)();
        int FirstLine;
        std::vector<int> Columns;
        std::vector<const char*> Rows;  // figures separated by blanks
    };
    // clang-format off
    const Block blocks[] = {
        {"transformer up to 7200v", TransformerTableLines, 6, {8, 19, 30, 41, 51, 61, 71},
         {
             "1 8.33 4.17 2.08 .42 .24 .21 .14",
             "2 16.66 8.33 4.17 .83 .48 .42 .28",
             "3 25.00 12.50 6.25 1.25 .72 .63 .42",
             "5 41.67 20.83 10.42 2.08 1.20 1.04 .69",
             "10 83.33 41.67 20.83 4.16 2.40 2.08 1.38",
             "15 125.00 62.50 31.25 6.25 3.60 3.12 2.08",
             "25 208.33 104.17 52.08 10.41 6.00 5.20 3.47",
             "50 416.67 208.33 104.17 20.83 12.02 10.42 6.94",
             "75 625.00 312.50 156.25 31.25 18.03 15.62 10.42",
             "100 833.33 416.67 208.33 41.67 24.04 20.83 13.89",
             "167 1391.67 695.83 347.92 69.58 40.14 34.79 23.19",
             "250 2083.33 1041.67 520.83 104.16 60.09 52.08 34.72",
             "333 2775.00 1387.50 693.75 138.75 80.05 69.37 46.25",
             "500 4166.67 2083.33 1041.67 208.33 120.19 104.16 69.44",
         }},
        {"transformer from 7620v", TransformerTableLines, 26, {8, 18, 29, 40, 50, 60, 70},
         {
             "5 .65 .41 .37 .34 .21 .14 .11",
             "10 1.31 .83 .75 .69 .43 .29 .22",
             "15 1.96 1.25 1.13 1.04 .65 .43 .34",
             "25 3.28 2.08 1.89 1.73 1.09 .72 .57",
             "50 6.56 4.16 3.78 3.47 2.18 1.45 1.14",
             "75 9.84 6.25 5.68 5.20 3.27 2.18 1.71",
             "100 13.12 8.33 7.57 6.94 4.36 2.90 2.28",
             "167 21.91 13.92 12.65 11.60 7.29 4.85 3.81",
             "250 32.81 20.83 18.94 17.36 10.92 7.26 5.70",
             "333 43.70 27.75 25.23 23.12 14.54 9.68 7.60",
             "500 65.61 41.66 37.88 34.72 21.83 14.53 11.41",
             "833 109.32 69.42 63.11 57.85 36.38 24.22 19.02",
         }},
        {"kW", KwAmpereTableLines, 8, {15, 31, 47, 63},
         {
             ".5 4.2 2.5 2.1 1.9",
             ".75 6.3 3.7 3.2 2.8",
             "1 8.4 4.9 4.2 3.7",
             "2 16.7 9.7 8.4 7.3",
             "3 25.0 14.5 12.5 10.9",
             "5 41.7 24.1 20.9 18.1",
             "7.5 62.5 36.1 31.3 27.1",
             "10 83.4 48.1 41.7 36.2",
             "25 208.4 120.2 104.2 90.3",
             "50 416.7 240.4 208.4 180.6",
             "100 833.4 480.8 416.7 361.1",
         }},
    };
    // clang-format on
    for (const auto& b : blocks) {
        const auto lines = b.Lines();
        for (size_t r = 0; r < b.Rows.size(); ++r) {
            const int l = b.FirstLine + static_cast<int>(r);
            SCOPED_TRACE(std::string(b.Name) + " line " + std::to_string(l));
            std::vector<std::string> figures;
            // Cuts one figure off the front per turn. At the last figure find gives npos, substr
            // then takes all that is left, and rest becomes empty, which ends the loop. Two blanks
            // in a row would yield an empty figure and trip the count check below.
            for (std::string rest = b.Rows[r]; !rest.empty();) {
                const size_t cut = rest.find(' ');
                figures.push_back(rest.substr(0, cut));
                rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
            }
            // Guards the indexing below: with a figure missing, figures[i + 1] would run past the
            // end.
            ASSERT_EQ(figures.size(), b.Columns.size() + 1);
            // The first figure may have at most three characters, because the subtraction is
            // unsigned and would wrap for a longer one.
            std::string want(3 - figures[0].size(), ' ');
            want += figures[0];
            for (size_t i = 0; i < b.Columns.size(); ++i) {
                // Fills with blanks up to the column before the next figure. For the 1 kVA row, "
                // 1" grows to 7 characters and "8.33" then starts in column 8. resize also
                // shortens, so a figure reaching into the next column would be cut here and the
                // comparison would fail.
                want.resize(static_cast<size_t>(b.Columns[i] - 1), ' ');
                want += figures[i + 1];
            }
            const std::string& got = lines[l - 1];
            EXPECT_EQ(got, got.size() == 78 ? Pad(want) : want);
        }
    }
}

// Each kW cell is the current rounded up to the next tenth of an ampere,
// worked here in whole numbers: watts x 10 / volts, rounded up.
TEST(ReferenceTables, KwCellsAreTheCurrentRoundedUpToATenth) {
    const auto lines = KwAmpereTableLines();
    const int volts[] = {120, 208, 240, 277};
    const int columns[] = {15, 31, 47, 63};
    for (int l = 8; l <= 18; ++l) {
        const std::string& line = lines[l - 1];
        // The kW figure is read from the table's own first three columns, so this test follows the
        // printed label; that the label itself is right is checked by the test above.
        const double kw = std::atof(line.substr(0, 3).c_str());
        const long watts = std::lround(kw * 1000);
        for (int c = 0; c < 4; ++c) {
            // Adding volts - 1 before the whole-number division rounds up without floating point.
            // For .5 kW at 208 V: 500 watts give (5000 + 207) / 208 = 25 tenths, printed as 2.5,
            // although the plain quotient is 24.04.
            const long tenths = (watts * 10 + volts[c] - 1) / volts[c];
            const std::string want = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
            // Only as many characters as the expected figure has are compared, so extra digits
            // after it would go unnoticed here; the whole-row comparison in the test above covers
            // those.
            const std::string cell = line.substr(columns[c] - 1, want.size());
            EXPECT_EQ(cell, want) << line.substr(0, 3) << " kW at " << volts[c] << " V";
        }
    }
}

// The header of the ampacity table read column by column, top to bottom:
// temperatures, "TYPES" and the insulation types under each rating.
TEST(ReferenceTables, AmpacityHeaderColumns) {
    const auto lines = AmpacityTableLines();
    // Columns of the seven uprights, which enclose six cells. In the headings below the degree
    // sign is a literal of its own because a hex escape swallows any hex digit after it, and both
    // C and F are hex digits.
    const int seps[] = {7, 15, 26, 38, 49, 60, 72};
    // clang-format off
    const std::vector<std::string> columns[6] = {
        {"60\xF8" "C", "(140\xF8" "F)", "", "TYPES", "TW*", "UF*"},
        {"75\xF8" "C", "(167\xF8" "F)", "", "TYPES", "FEPW*", "RH*,RHW*", "THHW*,THW*", "THWN*,USE*", "XHHW*,ZW*"},
        {"90\xF8" "C", "(194\xF8" "F)", "", "TYPES", "TA,TBS,SIS", "SA,FEP*,MI", "FEPB*,RHW-2", "RHH*,THHN*",
         "THHW*,THW-2", "THWN-2,XHH", "USE-2,XHHW*", "XHHW-2,ZW-2"},
        {"60\xF8" "C", "(140\xF8" "F)", "", "TYPES", "TW*", "UF*"},
        {"75\xF8" "C", "(167\xF8" "F)", "", "TYPES", "RH*,RHW*", "THHW*,THW*", "THWN*,USE*", "XHHW*"},
        {"90\xF8" "C", "(194\xF8" "F)", "", "TYPES", "TA,TBS,SA", "SIS,THHN*", "THHW*,THW-2", "THWN-2,RHH*",
         "RHW-2,USE-2", "XHH,XHHW", "XHHW-2,ZW-2"},
    };
    // clang-format on
    for (int c = 0; c < 6; ++c) {
        for (int l = 7; l <= 18; ++l) {
            if (l == 9) continue;  // the rule under the temperatures
            // Takes what lies strictly between two uprights. For the first cell, uprights 7 and 15
            // give 7 characters from index 7, that is columns 8 to 14.
            std::string cell = lines[l - 1].substr(seps[c], seps[c + 1] - seps[c] - 1);
            // An all-blank cell works too: find_first_not_of gives npos, which erases everything,
            // and on the empty string the next line computes npos + 1 = 0 and erases nothing.
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            const size_t i = static_cast<size_t>(l - 7);
            EXPECT_EQ(cell, i < columns[c].size() ? columns[c][i] : "") << "column " << c << " line " << l;
        }
    }
}

// Every line of both tables keeps its uprights in the separator columns,
// the copper/aluminum one double, so no row can slip a column.
TEST(ReferenceTables, AmpacityTableUprightsStayInTheirColumns) {
    const auto lines = AmpacityTableLines();
    const std::string single = Cp437("│├┤┬┴┼┌┐└┘"), dbl = Cp437("║╥╨╫");
    struct Block {
        int First, Last;
        std::vector<int> Seps;
    };
    // clang-format off
    const Block blocks[] = {
        {6, 18, {7, 15, 26, 38, 49, 60, 72}},
        {21, 52, {7, 15, 26, 38, 49, 60, 72}},
        {60, 71, {8, 15, 26, 38, 49, 60, 71}},
    };
    // clang-format on
    for (const auto& b : blocks)
        for (int l = b.First; l <= b.Last; ++l)
            for (int col : b.Seps) {
                const char ch = lines[l - 1][col - 1];
                // Column 38 divides copper from aluminum and accepts only double-stroke
                // characters; the rest accept only single ones. Junctions are in both sets, so
                // rules and data rows pass the same check.
                const std::string& allowed = col == 38 ? dbl : single;
                EXPECT_NE(allowed.find(ch), std::string::npos) << "line " << l << " column " << col;
            }
}

// The ampacities and correction factors shown agree with the tables the
// sizing calculations use.
TEST(ReferenceTables, AmpacityTableAgreesWithTheConductorData) {
    const auto lines = AmpacityTableLines();
    // The text between two separators, blanks and the "*" mark removed;
    // "...." (no rating) reads as 0.
    auto cell = [&](int line, int from, int to) {
        // from and to are the columns of the enclosing uprights, both left out. A "25*" cell reads
        // as 25, and "...." as the 0 with which the sizing data marks a missing rating.
        std::string t;
        for (int c = from + 1; c < to; ++c) {
            const char ch = lines[line - 1][c - 1];
            if (ch != ' ' && ch != '*') t += ch;
        }
        return t == "...." ? 0.0f : std::strtof(t.c_str(), nullptr);
    };
    const int seps[] = {7, 15, 26, 38, 49, 60, 72};
    for (ConductorSize s = 1; s <= ConductorSizeCount; ++s) {
        const int line = 21 + s;
        SCOPED_TRACE(TrimmedLabel(s));
        const ConductorRow& r = ConductorTable[s];
        // In the order of the cells from left to right, copper first, so that index i serves both
        // the uprights and the expected values.
        Single want[6] = {r.Cu60, r.Cu75, r.Cu90, r.Al60, r.Al75, r.Al90};
        // The reference table lists 90 degC ratings for 18 and 16 AWG copper
        // (fixture wire types); the sizing data leaves those sizes unrated.
        if (s <= 2) want[2] = s == 1 ? 14 : 18;
        for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(cell(line, seps[i], seps[i + 1]), want[i]) << "column " << i;
        // The size ends in column 5: "14" needs three blanks before it. The label must not exceed
        // five characters, or the unsigned subtraction would wrap.
        EXPECT_EQ(lines[line - 1].substr(0, 5), std::string(5 - TrimmedLabel(s).size(), ' ') + TrimmedLabel(s));
    }
    const int cseps[] = {8, 15, 26, 38, 49, 60, 71};
    for (AmbientRange a = 1; a <= AmbientRangeCount; ++a) {
        const int line = 60 + a;
        const auto& r = AmbientCorrection[a];
        SCOPED_TRACE(r.Code);
        const Single want[3] = {r.Factor60, r.Factor75, r.Factor90};
        // Both halves of the block repeat the same three factors, for copper and for aluminum, so
        // i % 3 compares cells 3 to 5 with the values of cells 0 to 2.
        for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(cell(line, cseps[i], cseps[i + 1]), want[i % 3]) << i;
        // Code doubles as the upper end of the range in degrees C: the first row must read "21-25"
        // in columns 2 to 6.
        EXPECT_EQ(lines[line - 1].substr(1, 5), std::to_string(r.Low) + "-" + std::to_string(r.Code));
    }
}

// Each ampacity row: its values ending in their columns, the "*" straight
// after the digits on exactly the marked ratings of 14, 12 and 10, the size
// repeated at the right ("..." where there is no aluminum rating); each
// correction row: its Fahrenheit range right of the table.
TEST(ReferenceTables, AmpacityRowsMarksAndRanges) {
    const auto lines = AmpacityTableLines();
    // Column of the last character of each value. Used without the - 1 it indexes the character
    // just after the value, where a "*" may stand.
    const int ends[6] = {12, 21, 33, 44, 55, 67};
    // Marked columns (Cu 60, 75, 90, Al 60, 75, 90) of sizes 14, 12 and 10.
    const char* const marks[3] = {"111000", "111111", "011011"};
    for (ConductorSize s = 1; s <= ConductorSizeCount; ++s) {
        const std::string& line = lines[20 + s];
        const std::string label = TrimmedLabel(s);
        SCOPED_TRACE(label);
        // Only sizes 3 to 5, which are 14, 12 and 10 AWG, carry marks; s - 3 picks their entry.
        const std::string rowMarks = s >= 3 && s <= 5 ? marks[s - 3] : "000000";
        for (int i = 0; i < 6; ++i) {
            // The dots of a missing rating end in the same columns, so this holds for unrated
            // cells as well. It also rejects a blank cell, which the numeric comparison in the
            // test above would read as 0.
            EXPECT_NE(line[ends[i] - 1], ' ') << "column " << i;
            EXPECT_EQ(line[ends[i]], rowMarks[i] == '1' ? '*' : ' ') << "column " << i;
        }
        // The loop looks at six positions only; comparing the totals rules out a "*" anywhere else
        // on the line.
        EXPECT_EQ(std::count(line.begin(), line.end(), '*'), std::count(rowMarks.begin(), rowMarks.end(), '1'));
        // Columns 74 to 78 hold the repeated size. The first three sizes, 18 to 14 AWG, have no
        // aluminum rating and show dots instead.
        EXPECT_EQ(line.substr(73), Pad(s <= 3 ? "..." : label, 5));
    }
    // clang-format off
    const char* const fahrenheit[10] = {"70-77",   "78-86",   "87-95",   "96-104",  "105-113",
                                        "114-122", "123-131", "132-140", "141-158", "159-176"};
    // clang-format on
    for (int a = 0; a < 10; ++a) EXPECT_EQ(lines[60 + a].substr(71), Pad(fahrenheit[a], 7)) << "line " << 61 + a;
}

TEST(ReferenceTables, TemperatureLimitsParagraphsStandWhereThePagesBreak) {
    const auto lines = TemperatureLimitsLines();
    // Paragraph starts and the empty lines between them.
    struct Para {
        int First, Last;
        const char* Opening;
    };
    // clang-format off
    const Para paras[] = {
        {3, 5, "     "},        {7, 9, "(1)"},   {11, 13, "    Exception No. 1:"},
        {15, 18, "    Exception No. 2:"}, {20, 22, "(2)"}, {24, 26, "    Exception No. 1:"},
        {28, 31, "    Exception No. 2:"}, {33, 35, "(3)"}, {37, 39, "(FPN):"},
    };
    // clang-format on
    int previousLast = 1;
    for (const auto& p : paras) {
        SCOPED_TRACE(p.Opening);
        // rfind with position 0 can match only at the start of the line, so this is a starts-with
        // test.
        EXPECT_EQ(lines[p.First - 1].rfind(p.Opening, 0), 0u);
        for (int l = p.First; l <= p.Last; ++l) EXPECT_FALSE(lines[l - 1].empty()) << "line " << l;
        for (int l = previousLast + 1; l < p.First; ++l) EXPECT_TRUE(lines[l - 1].empty()) << "line " << l;
        previousLast = p.Last;
    }
    EXPECT_NE(lines[8].find("60" + Deg + "C (140" + Deg + "F)"), std::string::npos);
    EXPECT_NE(lines[21].find("75" + Deg + "C (167" + Deg + "F)"), std::string::npos);
}

TEST(ReferenceTables, FooterAndFootnote) {
    const auto lines = AmpacityTableLines();
    EXPECT_EQ(lines[72].substr(0, 3), " * ");
    for (int l = 73; l <= 78; ++l) EXPECT_EQ(lines[l - 1][0], ' ') << "line " << l;
    EXPECT_EQ(lines[71], std::string(78, ' '));
}

// Each screen through the headless backend: frame, title, help line, the
// first page, and the last page after End.
TEST(ReferenceScreens, FirstAndLastPage) {
    for (const auto& s : Screens) {
        SCOPED_TRACE(s.Name);
        for (bool end : {false, true}) {
            ResetScreenState();
            tui::Headless h;
            // Keys are queued before the run, so their order here is the order in which the screen
            // reads them. Esc has to come last for Run to report that the screen returned.
            if (end) h.Key(key::End);
            h.Key(key::Esc);
            ASSERT_TRUE(h.Run(s.Screen));
            ExpectPage(h, s, end ? s.LineCount - 16 : 1);
            // Four samples stand for the frame: the top left corner, the left end of the rule
            // under the title, the right end of the rule above the help line, and the bottom right
            // corner.
            EXPECT_EQ(h.Text(1, 1, 2), "\xC9\xCD");
            EXPECT_EQ(h.Text(3, 1, 1), "\xCC");
            EXPECT_EQ(h.Text(23, 80, 1), "\xB9");
            EXPECT_EQ(h.Text(25, 79, 2), "\xCD\xBC");
            EXPECT_EQ(h.Row(2), FramedRow(s.TitleCol, s.Title));
            // Bytes 18 and 19 hex are the up and down arrows in the PC character set.
            EXPECT_EQ(h.Row(24), FramedRow(14, "\x18,\x19, Home, End, PgUp, PgDn To Scroll     ESC To Return"));
            // Row 12 lies inside the page area, so a loading note that was not overdrawn would
            // show up here.
            EXPECT_EQ(h.Row(12).find("Please wait"), std::string::npos);
            EXPECT_EQ(tui::OpenWindowCount(), 0);
        }
    }
}

// The loading note stands centred on row 12 while the lines are built and
// the first page covers it.
std::string rowTwelveWhileBuilding;
// Stands in for a line builder and records row 12 at the moment it is called. The result goes
// through a file-level variable, as the function takes no arguments. It returns 17 lines of 78
// characters, exactly one full page, so no part of the note can remain visible behind short text.
std::vector<std::string> LinesSeeingRowTwelve() {
    rowTwelveWhileBuilding = tui::Scr().RowText(12);
    return std::vector<std::string>(17, std::string(78, 'x'));
}

TEST(ReferenceScreens, LoadingNoteWhileTheLinesAreBuilt) {
    ResetScreenState();
    tui::Headless h;
    h.Key(key::Esc);
    ASSERT_TRUE(h.Run([] { RunScrollingReference("T", 2, 78, LinesSeeingRowTwelve, true); }));
    // Read after the run but captured during it; the next line then checks the same row in its
    // final state, so the pair shows the order note first, page second.
    EXPECT_EQ(rowTwelveWhileBuilding, FramedRow(28, "Please wait: Loading ..."));
    EXPECT_EQ(h.Row(12), FramedRow(2, std::string(78, 'x')));
}

// The pages the scrolling reaches, by what they show.
TEST(ReferenceScreens, PagesShowTheRightRows) {
    struct Case {
        const ScreenDef& Screen;
        std::vector<int> Keys;
        int FirstLine;
        int Row, Col;
        std::string Text;
    };
    // clang-format off
    const Case cases[] = {
        {Screens[0], {}, 1, 8, 3, "KVA    120v"},
        {Screens[0], {}, 1, 21, 3, "250    2083.33"},
        {Screens[0], {key::End}, 24, 5, 3, "KVA    7620v"},
        {Screens[0], {key::End}, 24, 18, 3, "833    109.32"},
        {Screens[1], {key::End}, 4, 5, 3, std::string(76, '\xCD')},
        {Screens[1], {key::PgDn}, 4, 7, 3, "KW           120v"},
        {Screens[2], {}, 1, 14, 2, Cp437("      │ TYPES │")},
        {Screens[2], {}, 1, 18, 2, Cp437(" AWG  │       │THWN*,USE*│")},
        {Screens[2], {key::End}, 62, 5, 2, " 26-30"},
        {Screens[2], {key::End}, 62, 21, 2, "   temperature and for the number"},
        {Screens[3], {key::PgDn}, 18, 7, 4, "(2) Termination"},
        {Screens[3], {key::PgDn, key::PgDn}, 23, 19, 4, "(FPN):"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Screen.Name) + " row " + std::to_string(c.Row));
        ResetScreenState();
        tui::Headless h;
        for (int k : c.Keys) h.Key(k);
        h.Key(key::Esc);
        ASSERT_TRUE(h.Run(c.Screen.Screen));
        ExpectPage(h, c.Screen, c.FirstLine);
        // Checks against literal text, whereas ExpectPage compares with the builder's own output;
        // an error shared by builder and page would only be caught here.
        EXPECT_EQ(h.Text(c.Row, c.Col, static_cast<int>(c.Text.size())), c.Text);
    }
}

TEST(ReferenceScreens, OnlyEscReturns) {
    for (const auto& s : Screens) {
        SCOPED_TRACE(s.Name);
        ResetScreenState();
        tui::Headless h;
        h.Keys({key::Enter, 'q', key::Tab, key::F(1), key::Left, key::Space});
        EXPECT_FALSE(h.Run(s.Screen));
        ExpectPage(h, s, 1);
    }
}

// Drawn in the screen colours with the title in bright white, whatever the
// scheme.
TEST(ReferenceScreens, UseTheColourScheme) {
    ResetScreenState();
    Colours = ColourSchemeColour;
    tui::Headless h;
    // Down scrolls once before Esc, so the colours are checked on a page that has been redrawn,
    // not just on the first one.
    h.Keys({key::Down, key::Esc});
    ASSERT_TRUE(h.Run(AmpacityTableScreen));
    // find counts from 0 and screen columns from 1, hence the + 1.
    const int titleCol = static_cast<int>(h.Row(2).find("CONDUCTOR")) + 1;
    EXPECT_EQ(h.Fore(2, titleCol), 15);
    EXPECT_EQ(h.Back(2, titleCol), ColourSchemeColour.ScreenBack);
    // One sample each from the frame, the first and last page rows and the help line.
    for (int r : {1, 5, 21, 24}) {
        EXPECT_EQ(h.Fore(r, 2), ColourSchemeColour.ScreenFore) << "row " << r;
        EXPECT_EQ(h.Back(r, 2), ColourSchemeColour.ScreenBack) << "row " << r;
    }
}

// As F1 help the screen is drawn over a calculator: it must look the same
// as on a cleared screen, and the calculator's screen comes back whole.
TEST(ReferenceScreens, TemperatureLimitsOverACalculator) {
    ResetScreenState();
    std::string fresh;
    {
        tui::Headless h;
        h.Keys({key::PgDn, key::Esc});
        ASSERT_TRUE(h.Run(TemperatureLimitsScreen));
        // The reference picture: the screen drawn after a plain reset, left as it stood when Esc
        // returned. The last check of this test compares with it.
        fresh = h.Dump();
    }
    tui::Headless h;
    // Fills the terminal just created, so that any cell the screen fails to put back differs from
    // its letter.
    FillScreenWithLetters();
    const std::string calculator = h.Dump();
    const std::vector<tui::Cell> before = ScreenCells(h);
    h.Keys({key::PgDn, key::Esc});
    // ShowReferenceOver is the path under test here: the screen may cover everything while it
    // runs, but nothing of it may remain afterwards.
    ASSERT_TRUE(h.Run([] { ShowReferenceOver(TemperatureLimitsScreen); }));
    EXPECT_EQ(h.Dump(), calculator);
    size_t i = 0;
    // Walks the cells row by row, the order in which ScreenCells must have listed them for i to
    // match. ASSERT stops at the first difference instead of reporting up to 2000.
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 80; ++c) {
            ASSERT_EQ(h.At(r, c), before[i]) << r << "," << c;
            ++i;
        }
    }
    EXPECT_EQ(tui::OpenWindowCount(), 0);

    // What it showed before returning, on top of the calculator's screen.
    tui::Headless again;
    // Covers the screen with Z except for the cell at row 25, column 80. A Z that survives the run
    // below would make the dumps differ.
    for (int r = 1; r <= 25; ++r) tui::PrintAt(r, 1, std::string(r == 25 ? 79 : 80, 'Z'));
    again.Keys({key::PgDn, key::Esc});
    // Run directly rather than through ShowReferenceOver, so that its own picture is left on the
    // terminal for the comparison. The keys are the same as for the first dump, which puts both on
    // the same page.
    ASSERT_TRUE(again.Run(TemperatureLimitsScreen));
    EXPECT_EQ(again.Dump(), fresh);
}
