// Size of the grounding electrode conductor of an AC system by the largest
// service-entrance conductor.
#include "codes/edition.h"
#include "reference/grounding_text.h"
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"
#include "shell/numbers.h"

namespace reference {

using codes::CurrentEdition;
using codes::Edition;
using shell::RoundHalfEven;

namespace {

// A service-entrance range takes one or two lines; the second continues the
// range two columns further in.
struct ElectrodeRow {
    // The second text is null when the range fits on one line. The printing loop tests only the
    // copper one, so both ranges of a row must break together or neither.
    const char* CopperRange[2];
    const char* AluminumRange[2];
    const char* CopperConductor;
    const char* AluminumConductor;  // or copper-clad aluminum
};

// Ordered from the smallest service conductor up, each range taking up where the one before ends:
// copper "Over 3/0 thru 350 kcmil" is followed by "Over 350 kcmil thru 600 kcmil". A reader finds
// the row by this order, so a changed limit has to be changed in both neighbours.
const ElectrodeRow Rows[] = {
    {{"2 or Smaller", nullptr}, {"1/0 or Smaller", nullptr}, "8", "6"},
    {{"1 or 1/0", nullptr}, {"2/0 or 3/0", nullptr}, "6", "4"},
    {{"2/0 or 3/0", nullptr}, {"4/0 or 250 kcmil", nullptr}, "4", "2"},
    {{"Over 3/0 thru", "350 kcmil"}, {"Over 250 kcmil thru", "500 kcmil"}, "2", "1/0"},
    {{"Over 350 kcmil thru", "600 kcmil"}, {"Over 500 kcmil thru", "900 kcmil"}, "1/0", "3/0"},
    {{"Over 600 kcmil thru", "1100 kcmil"}, {"Over 900 kcmil thru", "1750 kcmil"}, "2/0", "4/0"},
    {{"Over 1100 kcmil", nullptr}, {"Over 1750 kcmil", nullptr}, "3/0", "250 kcmil"},
};

// Uprights between the four columns: copper range | aluminum range |
// copper conductor | aluminum conductor.
constexpr int Uprights[3] = {22, 44, 60};
// Length of the single rules and right edge of the last cell. The double rules at top and bottom
// are one column longer.
constexpr int RuleWidth = 75;

// Each column's cell, for the centred sub-headings.
struct Cell {
    // Both ends belong to the cell, so its width is Right - Left + 1, 21 for the first.
    int Left, Right;
};
// These are the gaps between the uprights: 21 and 23 lie either side of the upright in 22. They
// are written out by hand, so a moved upright needs its two neighbouring cells changed too.
constexpr Cell Cells[4] = {{1, 21}, {23, 43}, {45, 59}, {61, RuleWidth}};

// The explanatory notes, one line each, as they are set below the table.
const char* const MultipleSetsNote[4] = {
    "Where multiple sets of service-entrance conductors are used as permitted by",
    "Section 230-40, Exception No. 2, the equivalent size of the largest",
    "service-entrance conductor is the largest sum of the areas of the",
    "corresponding conductors of each set.",
};
const char* const NoServiceConductorsNote[3] = {
    "Where there are no service-entrance conductors, the grounding electrode",
    "conductor is sized by the equivalent size of the largest service-entrance",
    "conductor required for the load to be served.",
};
const char* const GroundedConductorNote[2] = {
    "FPN: See Section 250-23(b) for the size of the grounded conductor of an",
    "alternating-current system brought to the service equipment.",
};

// Works on its own copy of the line. On a rule it replaces the fill with junctions; on an empty
// line it sets the uprights for a row of text, which is put in afterwards between them.
std::string WithUprights(std::string line, char upright, const std::vector<int>& cols) {
    for (int c : cols) PutText(line, c, std::string(1, upright));
    return line;
}

std::string TextAt(int col, const std::string& text) {
    std::string line;
    PutText(line, col, text);
    return line;
}

}  // namespace

// Builds the page from top to bottom: titles, a heading over each pair of columns, sub-headings
// for the four columns, the ranges, then the footnote and three notes. The uprights and their
// junctions have to agree from line to line for the box to join up.
std::vector<std::string> GroundingElectrodeLines() {
    const std::vector<int> all(Uprights, Uprights + 3);
    std::vector<std::string> lines;
    lines.push_back(TextAt(30, "NEC Table 250-94"));
    lines.push_back(TextAt(16, "GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS"));
    // Only the middle upright starts here, because each main heading spans two columns.
    lines.push_back(WithUprights(std::string(76, '\xCD'), '\xD1', {44}));

    const char* const leftHeading[3] = {"Size of Largest Service-Entrance", "Conductor or Equivalent Area For",
                                        "Parallel Conductors"};
    const int leftFrom[3] = {6, 6, 12};
    const char* const rightHeading[3] = {"Size of Grounding", "Electrode", "Conductor"};
    const int rightFrom[3] = {52, 56, 56};
    for (int i = 0; i < 3; ++i) {
        std::string line = WithUprights("", '\xB3', {44});
        PutText(line, leftFrom[i], leftHeading[i]);
        PutText(line, rightFrom[i], rightHeading[i]);
        lines.push_back(line);
    }

    // Drawn in two passes because the junctions differ: the uprights in 22 and 60 begin at this
    // rule, while the one in 44 comes from above and crosses it.
    std::string rule = WithUprights(std::string(RuleWidth, '\xC4'), '\xC2', {22, 60});
    lines.push_back(WithUprights(rule, '\xC5', {44}));

    // Sub-headings, lines 8 to 10; the copper columns say only "Copper" on
    // the last one.
    const char* const aluminumHeading[3] = {"Aluminum Or", "Copper Clad", "Aluminum"};
    for (int i = 0; i < 3; ++i) {
        std::string line = WithUprights("", '\xB3', all);
        for (int c = 0; c < 4; ++c) {
            const bool copper = c % 2 == 0;
            std::string text = copper ? (i == 2 ? "Copper" : "") : aluminumHeading[i];
            // Ties the aluminum conductor column to the footnote under the table. The mark is not
            // counted in the width below, so "Aluminum" stays in line with the words above it.
            if (c == 3 && i == 2) text += " *";
            // The three lines of a heading share the start of its widest.
            const int widest = copper ? 6 : 11;
            const int room = Cells[c].Right - Cells[c].Left + 1;
            // The copper conductor's cell is 15 wide and "Copper" 6, which gives 45 + 4.5 = 49.5,
            // rounded to the even 50. Dividing by 2.0 keeps that half; whole-number division would
            // give 49. The aluminum conductor's heading starts at 61 + 2 = 63.
            if (!text.empty()) PutText(line, RoundHalfEven(Cells[c].Left + (room - widest) / 2.0), text);
        }
        lines.push_back(line);
    }
    lines.push_back(WithUprights(std::string(RuleWidth, '\xC4'), '\xC5', all));

    for (const ElectrodeRow& r : Rows) {
        for (int part = 0; part < 2; ++part) {
            // A one-line range stops here, before a null text could reach PutText. The aluminum
            // range is not tested on its own.
            if (part == 1 && !r.CopperRange[1]) break;
            std::string line = WithUprights("", '\xB3', all);
            PutText(line, part == 0 ? 2 : 4, r.CopperRange[part]);
            PutText(line, part == 0 ? 25 : 27, r.AluminumRange[part]);
            // The conductor sizes belong to the whole range and stand on its first line only.
            if (part == 0) {
                PutText(line, 51, r.CopperConductor);
                PutText(line, 67, r.AluminumConductor);
            }
            lines.push_back(line);
        }
    }
    lines.push_back(WithUprights(std::string(76, '\xCD'), '\xCF', all));
    lines.push_back(TextAt(10, "* See installation restrictions in NEC Section 250-92(a)."));

    // The notes are already broken into lines that fit the page, so they go in without wrapping;
    // blank lines keep the three apart.
    for (const char* l : MultipleSetsNote) lines.push_back(l);
    lines.push_back("");
    for (const char* l : NoServiceConductorsNote) lines.push_back(l);
    lines.push_back("");
    for (const char* l : GroundedConductorNote) lines.push_back(l);
    return lines;
}

void GroundingElectrodeScreen() {
    if (CurrentEdition() == Edition::Nec2023) return GroundingElectrode2023Screen();
    RunScrollingReference("GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS", 3, 76, GroundingElectrodeLines);
}

}  // namespace reference
