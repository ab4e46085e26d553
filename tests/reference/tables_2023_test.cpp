#include "reference/tables_2023.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codes/edition.h"
#include "general/general.h"
#include "reference/fixed_text.h"
#include "reference/qrtables.h"
#include "reference/tables_text.h"
#include "tests/support/edition_fixture.h"
#include "tests/support/reference_lines_check.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace codes;
using namespace reference;
using namespace shell;

namespace {

// The line of `lines` that starts with `lead` once leading blanks are
// dropped; "" when there is none.
std::string LineStarting(const std::vector<std::string>& lines, const std::string& lead) {
    for (const std::string& l : lines) {
        const size_t first = l.find_first_not_of(' ');
        if (first != std::string::npos && l.compare(first, lead.size(), lead) == 0) return TrimmedRight(l);
    }
    return "";
}

// The words of a line, box lines and blanks between them dropped.
std::vector<std::string> Words(const std::string& line) {
    std::string plain = line;
    for (char& c : plain)
        if (static_cast<unsigned char>(c) >= 0xB0 && static_cast<unsigned char>(c) <= 0xDF) c = ' ';
    std::istringstream in(plain);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

// A box holds the whole number of allowances in its volume, decided on the
// exact decimals: a volume a millionth short of a whole count holds one
// conductor less, which a comparison with a tolerance would not see.
TEST(BoxConductorCounts, WholeAllowancesOfTheExactVolume) {
    struct Case {
        const char* Volume;
        const char* Allowance;
        int Count;
    };
    // clang-format off
    const Case cases[] = {
        {"12.5", "2.50", 5},      {"12.49999", "2.50", 4},  {"12.50001", "2.50", 5},
        {"18", "2.25", 8},        {"17.99999", "2.25", 7},  {"30.3", "2.25", 13},
        {"42", "5.00", 8},        {"7.5", "5.00", 1},       {"4.99", "5.00", 0},
        {"10.3", "1.50", 6},      {"-", "2.00", 0},         {"12.5", "-", 0},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(MaxConductors(Decimal(c.Volume), Decimal(c.Allowance)), c.Count) << c.Volume << " / " << c.Allowance;
}

// Texts from the data made sentences: the degree sign only where a
// temperature stands.
TEST(Reference2023Text, SentencesFromTheData) {
    struct Case {
        const char* Text;
        std::string Sentence;
    };
    // clang-format off
    const Case cases[] = {
        {"conductors rated 60 C", "Conductors rated 60\xF8" "C."},
        {"75 C conductors at 75 C ampacity", "75\xF8" "C conductors at 75\xF8" "C ampacity."},
        {"listed devices or Class CC/J/T fuses", "Listed devices or Class CC/J/T fuses."},
        {"not over 20 A; 120 V or less", "Not over 20 A; 120 V or less."},
        {"a 30 CFM fan", "A 30 CFM fan."},
        {"already a sentence.", "Already a sentence."},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Sentence(c.Text), c.Sentence) << c.Text;

    EXPECT_EQ(Wrapped("one two three four", 9, "- ", "  "),
              (std::vector<std::string>{"- one two", "  three", "  four"}));
    EXPECT_EQ(Hundredths(Decimal("0.5")), ".50");
    EXPECT_EQ(Hundredths(Decimal("1")), "1.00");
    EXPECT_EQ(Hundredths(Decimal("1.2")), "1.20");
    EXPECT_EQ(Hundredths(Decimal::None()), "....");
}

// Table 310.16: the rows that changed from the built-in table, the small
// conductors marked for 240.4(D), the 16 ambient ranges and the limits.
TEST(Ampacity2023Lines, ValuesMarksRangesAndLimits) {
    const std::vector<std::string> lines = AmpacityTable2023Lines();
    for (const std::string& l : lines) EXPECT_EQ(l.size(), 78u) << l;
    struct Case {
        const char* Size;
        std::vector<std::string> Row;  // the words of the row
    };
    // clang-format off
    const Case rows[] = {
        {"18",   {"18", "....", "....", "14*", "....", "....", "....", "..."}},
        {"14",   {"14", "15*", "20*", "25*", "....", "....", "....", "..."}},
        {"12",   {"12", "20*", "25*", "30*", "15*", "20*", "25*", "12"}},
        {"10",   {"10", "30*", "35*", "40*", "25*", "30*", "35*", "10"}},
        {"8",    {"8", "40", "50", "55", "35", "40", "45", "8"}},
        {"3",    {"3", "85", "100", "115", "65", "75", "85", "3"}},
        {"1",    {"1", "110", "130", "145", "85", "100", "115", "1"}},
        {"2000", {"2000", "555", "665", "750", "470", "560", "630", "2000"}},
    };
    // clang-format on
    for (const Case& c : rows) {
        std::string found;
        for (const std::string& l : lines)
            if (!Words(l).empty() && Words(l).front() == c.Size && Words(l).size() == 8) found = l;
        EXPECT_EQ(Words(found), c.Row) << c.Size;
    }
    // The 3 AWG row in place: 115 ends in the copper 90 degC column.
    EXPECT_EQ(LineStarting(lines, "3 "),
              Cp437("    3 │   85  │   100    │    115    ║    65    │    75    │     85    │ 3"));

    // Sixteen ambient ranges between the correction table's rules.
    const std::string first = LineStarting(lines, Cp437("≤10"));
    EXPECT_EQ(first, Cp437(" ≤10   │1.29  │  1.20    │   1.15    ║  1.29    │  1.20    │   1.15   │≤50"));
    EXPECT_EQ(LineStarting(lines, "61-65"),
              Cp437(" 61-65 │....  │   .47    │    .65    ║  ....    │   .47    │    .65   │141-149"));
    EXPECT_EQ(LineStarting(lines, "81-85"),
              Cp437(" 81-85 │....  │  ....    │    .29    ║  ....    │  ....    │    .29   │177-185"));
    size_t at = 0;
    while (TrimmedRight(lines[at]) != first) ++at;
    int ranges = 0;
    for (size_t i = at; Words(lines[i]).size() == 8; ++i) ++ranges;
    EXPECT_EQ(ranges, 16);

    EXPECT_EQ(lines[44], Pad(Cp437("       │     ====  TABLE 310.15(B)(1)(1) CORRECTION FACTORS  ====     │")));
    EXPECT_EQ(LineStarting(lines, "* 240.4(D):").substr(0, 34), " * 240.4(D): Unless the Code speci");
    EXPECT_EQ(LineStarting(lines, "(4)"), "     (4)   14 AWG   copper                            15 A");
    EXPECT_EQ(LineStarting(lines, "(3)"),
              "     (3)   14 AWG   copper-clad aluminum              10 A  (with conditions)");
    EXPECT_EQ(LineStarting(lines, "(7)"), "     (7)   10 AWG   aluminum or copper-clad aluminum  25 A");
    EXPECT_EQ(LineStarting(lines, "More than three"),
              " More than three current-carrying conductors: adjust by Table 310.15(C)(1).");
}

// Table 240.6(A): every rating down the six columns, the fuse-only ones
// marked, 10 A among them unmarked as a breaker rating too.
TEST(FuseSizes2023Lines, EveryRatingAndItsMark) {
    const std::vector<std::string> lines = FuseSizes2023Lines();
    ASSERT_EQ(lines.size(), 19u);  // rows 4 to 22 of the page
    EXPECT_EQ(TrimmedRight(lines[0]), std::string(27, ' ') + "NEC 2023 Table 240.6(A)");
    EXPECT_EQ(lines[1], "     Standard Ampere Ratings for Fuses and Inverse Time Circuit Breakers");
    std::vector<std::vector<std::string>> columns(6);
    for (size_t i = 3; i <= 15; i += 2) {
        const std::vector<std::string> words = Words(lines[i]);
        ASSERT_EQ(words.size(), 6u) << lines[i];
        for (size_t c = 0; c < 6; ++c) columns[c].push_back(words[c]);
        EXPECT_TRUE(lines[i + 1].empty());
    }
    // clang-format off
    const std::vector<std::vector<std::string>> want = {
        {"1*", "3*", "6*", "10", "15", "20", "25"},
        {"30", "35", "40", "45", "50", "60", "70"},
        {"80", "90", "100", "110", "125", "150", "175"},
        {"200", "225", "250", "300", "350", "400", "450"},
        {"500", "600", "601*", "700", "800", "1000", "1200"},
        {"1600", "2000", "2500", "3000", "4000", "5000", "6000"},
    };
    // clang-format on
    EXPECT_EQ(columns, want);
    // The digits end where the built-in page has them (its columns less one).
    EXPECT_EQ(lines[3].substr(0, 7), "     1*");
    EXPECT_EQ(lines[9].substr(0, 6), "    10");
    EXPECT_EQ(lines[7].substr(56, 4), "601*");
    EXPECT_EQ(lines[15].substr(69, 4), "6000");
    EXPECT_EQ(lines[17], "    *  Fuse Rating Only.");
    EXPECT_EQ(lines[18], "    10 A: a breaker rating too from 2023 on (2020: fuses only).");
}

// Table 314.16(A): 24 boxes, each with its volume and the counts of 18 to
// 6 AWG conductors; the rows checked here are the counts the Code prints.
TEST(BoxCapacities2023Lines, VolumesAndCounts) {
    const std::vector<std::string> lines = BoxCapacities2023Lines();
    for (const std::string& l : lines) EXPECT_LE(l.size(), 76u) << l;
    EXPECT_EQ(TrimmedRight(lines[0]), std::string(18, ' ') + " NEC 2023 Table 314.16(A) - Metal Boxes");
    EXPECT_EQ(lines[3], "Box Type        Trade Size (in.)  cu. in.   18   16   14   12   10    8    6");
    int boxes = 0;
    for (size_t i = 5; lines[i][0] != '-'; ++i) ++boxes;
    EXPECT_EQ(boxes, 24);
    // clang-format off
    const char* const rows[] = {
        "Round/octagonal 4 x 1 1/4            12.5    8    7    6    5    5    4    2",
        "Square          4 x 2 1/8            30.3   20   17   15   13   12   10    6",
        "Square          4 11/16 x 2 1/8        42   28   24   21   18   16   14    8",
        "Device          3 x 2 x 1 1/2         7.5    5    4    3    3    3    2    1",
        "Device          3 x 2 x 3 1/2          18   12   10    9    8    7    6    3",
        "Device          4 x 2 1/8 x 1 1/2    10.3    6    5    5    4    4    3    2",
        "Masonry box     3 3/4 x 2 x 3 1/2      21   14   12   10    9    8    7    4",
        "FS single       min depth 1 3/4      13.5    9    7    6    6    5    4    2",
        "FD multiple     min depth 2 3/8        24   16   13   12   10    9    8    4",
    };
    // clang-format on
    for (const char* row : rows) EXPECT_EQ(LineStarting(lines, std::string(row).substr(0, 32)), row);
    EXPECT_NE(LineStarting(lines, "* Of one size (AWG): the box volume divided by the free space Table").size(), 0u);
    EXPECT_NE(LineStarting(lines, "AWG 1.75, 14 AWG 2.00, 12 AWG 2.25").size(), 0u);
}

// Tables 250.122 and 250.66 and their notes; 250.122 has no 30 or 40 A row.
TEST(Grounding2023Lines, RowsAndNotes) {
    const std::vector<std::string> egc = EquipmentGrounding2023Lines();
    EXPECT_EQ(TrimmedRight(egc[0]), std::string(27, ' ') + "NEC 2023 Table 250.122");
    EXPECT_EQ(Words(egc[8]),
              (std::vector<std::string>{"Exceeding", "Amperes).", "Copper", "Wire", "No.", "Aluminum", "Wire", "No."}));
    std::vector<std::string> ratings;
    for (size_t i = 10; i < 29; ++i) ratings.push_back(Words(egc[i]).front());
    EXPECT_EQ(ratings,
              (std::vector<std::string>{"15", "20", "60", "100", "200", "300", "400", "500", "600", "800", "1000",
                                        "1200", "1600", "2000", "2500", "3000", "4000", "5000", "6000"}));
    EXPECT_EQ(egc[12], Cp437("           60            │          10           │          8"));
    EXPECT_EQ(egc[26], Cp437("         4000            │          500 kcmil    │          750 kcmil"));
    EXPECT_EQ(egc[28], Cp437("         6000            │          800 kcmil    │          1200 kcmil"));
    EXPECT_EQ(egc[29], Cp437("═════════════════════════╧═══════════════════════╧══════════════════════════"));

    const std::vector<std::string> gec = GroundingElectrode2023Lines();
    EXPECT_EQ(TrimmedRight(gec[0]), std::string(27, ' ') + "NEC 2023 Table 250.66");
    EXPECT_EQ(gec[11], Cp437(" 2 or smaller        │ 1/0 or smaller      │      8        │      6"));
    EXPECT_EQ(gec[14], Cp437(" Over 3/0 through    │ Over 250 through    │      2        │      1/0"));
    EXPECT_EQ(gec[15], Cp437("   350               │   500               │               │"));
    EXPECT_EQ(gec[20], Cp437(" Over 1100           │ Over 1750           │      3/0      │      250 kcmil"));
    EXPECT_EQ(gec[22], "* See installation restrictions in 250.64.");
    EXPECT_EQ(LineStarting(gec, "1. With multiple sets").substr(0, 40), "1. With multiple sets of service-entranc");
    EXPECT_EQ(LineStarting(gec, "2. Where there are no service-entrance conductors"),
              "2. Where there are no service-entrance conductors, size from the equivalent");
}

// Table 300.5(A): the cells under conditions get marks spelled out below
// the rows, the footnoted cell names its footnotes, and the rock row of
// older editions is a note now.
TEST(MinimumCover2023Lines, CellsMarksAndNotes) {
    const std::vector<std::string> lines = MinimumCover2023Lines();
    for (const std::string& l : lines) EXPECT_LE(l.size(), 76u) << l;
    EXPECT_EQ(TrimmedRight(lines[0]), std::string(27, ' ') + "NEC 2023 Table 300.5(A)");
    EXPECT_EQ(TrimmedRight(lines[1]), " MINIMUM COVER REQUIREMENTS, 0 to 1000 V ac and 1500 V dc, BURIAL IN INCHES");
    struct Case {
        std::string Location;
        std::vector<std::string> Cells;
    };
    // clang-format off
    const Case rows[] = {
        {"1", {"24", "6", "18", "12", "6(a,b)"}},
        {"3", {"0*", "0", "0", "0*", "0*"}},
        {"4", {"18", "4", "4", "6@", "or", "4#", "6@", "or", "4#"}},
        {"7", {"18", "18", "18", "18", "18"}},
    };
    // clang-format on
    for (const Case& c : rows) {
        std::vector<std::string> want = c.Cells;
        want.insert(want.begin(), c.Location);
        EXPECT_EQ(Words(LineStarting(lines, c.Location + "  ")), want) << "location " << c.Location;
    }
    EXPECT_EQ(LineStarting(lines, "8 "), "");  // seven locations
    EXPECT_EQ(LineStarting(lines, "* in raceway"),
              "  * in raceway or Type MC or MI cable identified for direct burial");
    EXPECT_EQ(LineStarting(lines, "@"), "  @ direct burial");
    EXPECT_EQ(LineStarting(lines, "#"), "  # in raceway");
    EXPECT_EQ(LineStarting(lines, "4 ........"), "    4 ........ Under minimum 4 in. thick concrete exterior slab, no");
    EXPECT_EQ(LineStarting(lines, "(a)"), "(a) Column 5: lesser depth permitted where listed low-voltage lighting");
    EXPECT_EQ(LineStarting(lines, "Column 3:"),
              "Column 3: 2023 heading adds electrical metallic tubing to column 3. Depths");
    EXPECT_EQ(LineStarting(lines, "Note 5:"),
              "Note 5: In solid rock: metal or direct-burial nonmetallic raceway covered by");
    // A number keeps its unit on its line in the headings.
    bool thirtyVolts = false;
    for (const std::string& l : lines) thirtyVolts = thirtyVolts || l.find("30 V (Type UF") != std::string::npos;
    EXPECT_TRUE(thirtyVolts);
}

// 110.14(C) as the data summarises it: the lead paragraph, then (1)(a)
// with its items, (1)(b) and (2).
TEST(TemperatureLimits2023Lines, ParagraphsUnderTheirNumbers) {
    const std::vector<std::string> lines = TemperatureLimits2023Lines();
    for (const std::string& l : lines) EXPECT_LE(l.size(), 73u) << l;
    const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
    // clang-format off
    EXPECT_EQ(head, (std::vector<std::string>{
                        "NEC 2023 110.14(C) - Temperature Limitations:",
                        "",
                        "     Conductors with a higher temperature rating may use that rating for",
                        "ampacity adjustment and correction.",
                        "",
                        "(1)(a) Circuits rated 100 A or less or marked for 14 AWG through 1 AWG:",
                        "       conductors rated 60\xF8" "C.",
                        "       (2) Higher-rated conductors allowed, ampacity taken from the 60\xF8" "C",
                        "           column.",
                    }));
    // clang-format on
    EXPECT_EQ(LineStarting(lines, "(4)"),
              "       (4) Motors marked with design letter B, C or D: 75" + Deg + "C conductors at");
    EXPECT_EQ(LineStarting(lines, "(1)(b)"), "(1)(b) Circuits over 100 A or conductors larger than 1 AWG: conductors");
    EXPECT_EQ(LineStarting(lines, "(2)    "), "(2)    Separately installed pressure connectors: at the listed and");
}

namespace {

struct Reference2023Screens : Screen2023Test {};

// The title centred on row 2, as the frame puts it.
std::string Title(const tui::Headless& h) {
    const std::string row = h.Text(2, 2, 78);
    const size_t first = row.find_first_not_of(' ');
    return first == std::string::npos ? "" : TrimmedRight(row.substr(first));
}

struct ScrollingCase {
    const char* Name;
    void (*Screen)();
    std::vector<std::string> (*Lines)();
    const char* Title;
    int Left, Width;
};
// clang-format off
const ScrollingCase Scrolling[] = {
    {"ampacity", AmpacityTableScreen, AmpacityTable2023Lines, "CONDUCTOR AMPACITIES - NEC 2023 Table 310.16", 2, 78},
    {"temperature", TemperatureLimitsScreen, TemperatureLimits2023Lines, "CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS", 4, 73},
    {"boxes", BoxCapacitiesScreen, BoxCapacities2023Lines, "BOX CAPACITIES", 3, 76},
    {"equipment grounding", EquipmentGroundingScreen, EquipmentGrounding2023Lines,
     "MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR", 3, 76},
    {"grounding electrode", GroundingElectrodeScreen, GroundingElectrode2023Lines,
     "GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS", 3, 76},
    {"cover", MinimumCoverScreen, MinimumCover2023Lines, "MINIMUM COVER REQUIREMENTS", 3, 76},
};
// clang-format on

}  // namespace

// Each Reference screen of a 2023 run shows the 2023 lines in the viewer,
// its first page naming the edition and table, End the last page.
TEST_F(Reference2023Screens, ScrollingScreensShowThe2023Tables) {
    for (const ScrollingCase& s : Scrolling) {
        SCOPED_TRACE(s.Name);
        const std::vector<std::string> lines = s.Lines();
        ASSERT_GE(lines.size(), 17u);
        for (const std::vector<int>& keys : {std::vector<int>{key::Esc}, {key::End, key::Esc}}) {
            const bool end = keys.size() == 2;
            ResetScreenState();
            tui::Headless h;
            for (int k : keys) h.Key(k);
            ASSERT_TRUE(h.Run(s.Screen));
            ExpectFrame(h);
            EXPECT_EQ(Title(h), s.Title);
            EXPECT_EQ(TrimmedRight(h.Text(24, 2, 78)),
                      std::string(12, ' ') + "\x18,\x19, Home, End, PgUp, PgDn To Scroll     ESC To Return");
            const int first = end ? static_cast<int>(lines.size()) - 16 : 1;
            ExpectViewerRows(h, lines, first, 5, s.Left, 17, s.Width, s.Name);
            if (!end) EXPECT_NE((Title(h) + FlatText(h, 5, 21, 2, 78)).find("NEC 2023"), std::string::npos);
        }
    }
}

// The ampacity screen a page down: the rows the issue checks, on screen.
TEST_F(Reference2023Screens, AmpacityRowsOnScreen) {
    tui::Headless h;
    h.Keys({key::PgDn, key::Esc});
    ASSERT_TRUE(h.Run(AmpacityTableScreen));
    // Lines 18 to 34: the 3 AWG row is line 20, the 1 AWG row line 22.
    EXPECT_EQ(h.Text(7, 2, 34), Cp437("    3 │   85  │   100    │    115 "));
    EXPECT_EQ(h.Text(9, 2, 34), Cp437("    1 │  110  │   130    │    145 "));
}

// The fuse page and the pull box page in a 2023 run: the fuse page shows
// its table from row 4, the pull box page the built-in table with the 2023
// sections on row 22.
TEST_F(Reference2023Screens, FixedPages) {
    {
        tui::Headless h;
        h.Key(key::Esc);
        ASSERT_TRUE(h.Run(FuseSizesScreen));
        ExpectFrame(h);
        EXPECT_EQ(Title(h), "STANDARD FUSE & BREAKER SIZES");
        const std::vector<std::string> lines = FuseSizes2023Lines();
        for (int row = 4; row <= 22; ++row) EXPECT_EQ(h.Text(row, 2, 78), Pad(lines[row - 4])) << "row " << row;
        EXPECT_EQ(h.Text(13, 2, 8), "    10  ");  // no mark after it
        EXPECT_EQ(TrimmedRight(h.Text(24, 2, 78)), std::string(32, ' ') + "ESC To Return");
    }
    ResetScreenState();
    {
        tui::Headless h;
        h.Key(key::Esc);
        ASSERT_TRUE(h.Run(PullBoxSizesScreen));
        EXPECT_EQ(Title(h), "STANDARD PULL & JUNCTION BOXES");
        const std::vector<std::string> lines = PullBoxSizesLines();
        for (int row = 4; row <= 21; ++row)
            EXPECT_EQ(h.Text(row, 2, 78), Pad(std::string(3, ' ') + lines[row - 4])) << "row " << row;
        EXPECT_EQ(h.Text(22, 2, 78),
                  Pad(std::string(5, ' ') + "NEC 2023: 314.28(A)(1) straight pulls, 314.28(A)(2) angle or U pulls"));
    }
}

// The arithmetic tables carry no edition: in a 2023 run they are the
// built-in screens, cell for cell.
TEST_F(Reference2023Screens, ArithmeticTablesStayAsTheyAre) {
    for (void (*screen)() : {TransformerTableScreen, KwAmpereTableScreen}) {
        std::vector<std::string> shown[2];
        for (Edition edition : {Edition::Builtin, Edition::Nec2023}) {
            SetEdition(edition);
            ResetScreenState();
            tui::Headless h;
            h.Keys({key::End, key::Esc});
            ASSERT_TRUE(h.Run(screen));
            for (int row = 1; row <= 25; ++row) shown[edition == Edition::Nec2023].push_back(h.Row(row));
        }
        EXPECT_EQ(shown[0], shown[1]);
        for (const std::string& row : shown[1]) EXPECT_EQ(row.find("NEC 2023"), std::string::npos) << row;
    }
}

// As the F2 help of box fill: the scrolling 2023 table over the
// calculator, whose screen comes back whole on Esc.
TEST_F(Reference2023Screens, BoxTableOverACalculator) {
    tui::Headless h;
    FillScreenWithLetters();
    tui::Locate(10, 33);
    const std::vector<tui::Cell> before = ScreenCells(h);
    h.Keys({key::PgDn, key::Esc});
    ASSERT_TRUE(h.Run([] { ShowReferenceOver(BoxCapacitiesScreen); }));
    EXPECT_EQ(ScreenCells(h), before);
    EXPECT_EQ(tui::OpenWindowCount(), 0);
}
