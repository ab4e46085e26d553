// Minimum size of the equipment grounding conductor by the rating of the
// overcurrent device ahead of the equipment.
#include <iterator>

#include "codes/edition.h"
#include "reference/grounding_text.h"
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

using codes::CurrentEdition;
using codes::Edition;

namespace {

// Printed from top to bottom in this order, so the ratings must stay ascending. The three texts of
// a row are rating, copper size and aluminum size; they are printed as they stand, so a size past
// 4/0 carries its own "kcmil".
const GroundingSizeRow Rows[] = {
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

// Uprights: the box's outer sides, the rating/size divider, the
// copper/aluminum divider.
constexpr int Outer = 1, SizeDivider = 26, MetalDivider = 50, RightSide = 76;

const char* const RatingHeading[6] = {
    "Rating or Setting Of", "Automatic Overcurrent", "Device In Circuit",
    "Ahead Of Equipment,",  "Conduit, etc., (Not",   "Exceeding Amperes).",
};

// A rule from column 1 to 76 of one character with the given ends and
// junctions.
std::string Rule(char fill, char left, char right, char atSize, char atMetal) {
    // Columns count from 1 and string positions from 0, hence the "- 1" on each position below.
    std::string line(RightSide, fill);
    line[Outer - 1] = left;
    line[RightSide - 1] = right;
    // A junction of 0 leaves the fill character in place, as in the top rule, where the metals are
    // not yet divided.
    if (atSize) line[SizeDivider - 1] = atSize;
    if (atMetal) line[MetalDivider - 1] = atMetal;
    return line;
}

}  // namespace

// Builds the table for both editions: the callers differ in name, rows, aluminum heading and
// footnote. The header always takes ten lines, then comes one line for each row, a closing rule
// and the footnote, if any.
std::vector<std::string> EquipmentGroundingTableLines(const std::string& tableName,
                                                      const std::vector<GroundingSizeRow>& rows,
                                                      const std::string& aluminumHeading, const std::string& footnote) {
    std::vector<std::string> lines;
    std::string first;
    PutCentred(first, Outer, RightSide, tableName);
    lines.push_back(first);
    lines.push_back("MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR FOR GROUNDING RACEWAY & EQUIPMENT");
    lines.push_back(Rule('\xCD', '\xD5', '\xB8', '\xD1', 0));  // double top: single uprights hang from it

    // Header box, lines 4 to 9.
    for (int i = 0; i < 6; ++i) {
        // Three lines are already in the list, so this counter matches the line's real place.
        // Another line pushed before the loop would shift the header and the fixed indexes used
        // after it.
        const int lineNo = 4 + i;
        std::string line;
        if (lineNo == 5) {
            line = Rule('\xC4', '\xB3', '\xB4', '\xC3', '\xC2');
            for (int c = Outer + 1; c < SizeDivider; ++c) line[c - 1] = ' ';
        } else {
            line = std::string(RightSide, ' ');
            line[Outer - 1] = line[SizeDivider - 1] = line[RightSide - 1] = '\xB3';
            if (lineNo >= 6) line[MetalDivider - 1] = '\xB3';
        }
        PutText(line, 3, RatingHeading[i]);
        lines.push_back(line);
    }
    PutCentred(lines[3], SizeDivider + 1, RightSide - 1, "Size, AWG, kcmil");
    PutText(lines[8], 31, "Copper Wire No.");
    PutCentred(lines[6], MetalDivider + 1, RightSide - 1, "Aluminum Or");
    PutCentred(lines[7], MetalDivider + 1, RightSide - 1, "Copper Clad");
    PutCentred(lines[8], MetalDivider + 1, RightSide - 1, aluminumHeading);
    lines.push_back(Rule('\xC4', '\xC0', '\xD9', '\xC5', '\xC5'));

    for (const GroundingSizeRow& r : rows) {
        std::string line;
        // Ratings end in column 13 so their digits line up, "15" in columns 12 and 13 and "6000"
        // in 10 to 13. The rows have only the two inner dividers, since the rule above has closed
        // the outer sides.
        PutRight(line, 13, r.Rating);
        PutText(line, SizeDivider, "\xB3");
        PutText(line, 37, r.Copper);
        PutText(line, MetalDivider, "\xB3");
        PutText(line, 61, r.Aluminum);
        lines.push_back(line);
    }
    lines.push_back(Rule('\xCD', '\xCD', '\xCD', '\xCF', '\xCF'));
    // The 2023 table passes an empty footnote and so ends with the rule.
    if (!footnote.empty()) {
        std::string note;
        PutText(note, 11, footnote);
        lines.push_back(note);
    }
    return lines;
}

std::vector<std::string> EquipmentGroundingLines() {
    return EquipmentGroundingTableLines("NEC Table 250-95", {std::begin(Rows), std::end(Rows)}, "Aluminum Wire No. *",
                                        "* See installation restrictions in NEC Section 250-92(a).");
}

void EquipmentGroundingScreen() {
    // The return keeps the older table from opening after the 2023 screen is left.
    if (CurrentEdition() == Edition::Nec2023) return EquipmentGrounding2023Screen();
    RunScrollingReference("MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR", 3, 76, EquipmentGroundingLines);
}

}  // namespace reference
