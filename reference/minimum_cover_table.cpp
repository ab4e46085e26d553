// Minimum cover of buried wiring, 0 to 600 volts, by wiring method and
// location, with the locations and notes spelled out below the table.
#include "codes/edition.h"
#include "reference/grounding_text.h"
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

using codes::CurrentEdition;
using codes::Edition;

namespace {

// The heading cells' dividers: the location column, then Col. 1 to Col. 5.
constexpr int Dividers[5] = {11, 24, 34, 47, 61};

// Column headings read top to bottom; the first column and Col. 1 and 2
// fill only the last four of the ten heading lines, Col. 4 the last nine.
const std::vector<std::string> HeadingCells[6] = {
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
// Must equal the longest cell, the ten texts of Col. 3 and Col. 5. With a smaller value the first
// index of those cells turns negative and their top texts drop out without an error.
constexpr int HeadingLines = 10;

// Depths in inches; "*" in raceway only, "@" direct burial, "#" in raceway.
const char* const Depths[8][5] = {
    {"24", "6", "18", "12", "6"},   {"18", "6", "12", "6", "6"},
    {"0*", "0", "0", "0*", "0*"},   {"18", "4", "4", "6@ or 4#", "6@ or 4#"},
    {"24", "24", "24", "24", "24"}, {"18", "18", "18", "12", "18"},
    {"18", "18", "18", "18", "18"}, {"2*", "2", "2", "2*", "2*"},
};
// Where each column's digits end; a mark follows them. The two-depth
// entries stand centred on the column instead.
constexpr int DepthEnd[5] = {17, 28, 40, 54, 68};

// Entry i describes row i of Depths, and both are printed as location i + 1, so the two arrays
// must be reordered together. Each entry needs at least one text, since the first is read
// unconditionally.
const std::vector<std::string> Locations[8] = {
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

// The line breaks are set by hand: the first text follows "Note n: " and the others are indented
// to match, so each text has eight columns less than the line.
const std::vector<std::string> Notes[4] = {
    {"For SI units: one inch = 25.4 millimeters."},
    {"Raceways approved for burial only where concrete encased require a",
     "concrete envelope at least 2 inches thick."},
    {"Lesser depths are permitted where cables and conductors rise for",
     "terminations or splices, or where access is otherwise required."},
    {"Where a wiring method of Columns 1 through 3 is combined with a",
     "circuit type of Columns 4 and 5, the shallower depth of burial is", "permitted."},
};

std::string TextAt(int col, const std::string& text) {
    std::string line;
    PutText(line, col, text);
    return line;
}

// Sets one depth so that the digits of a column line up whether or not a mark follows. For Col. 1,
// with its end at column 17, "24" fills 16 and 17, while "0*" puts the 0 at 17 and the mark at 18.
void PutDepth(std::string& line, int endCol, const std::string& depth) {
    const size_t digits = depth.find_first_not_of("0123456789");
    // The blank has to be tested first: "6@ or 4#" also has a non-digit after its first digit and
    // would otherwise be split there, running from the end column rightwards. Started three
    // columns earlier, its eight characters fill 51 to 58 in Col. 4, between the dividers at 47
    // and 61.
    if (depth.find(' ') != std::string::npos) {
        PutText(line, endCol - 3, depth);
    } else if (digits == std::string::npos) {
        PutRight(line, endCol, depth);
    } else {
        PutRight(line, endCol, depth.substr(0, digits));
        PutText(line, endCol + 1, depth.substr(digits));
    }
}

}  // namespace

std::vector<std::string> MinimumCoverLines() {
    const std::string doubleRule(78, '\xCD');
    std::vector<std::string> lines;
    lines.push_back(TextAt(29, "NEC Table 300-5"));
    lines.push_back("    MINIMUM COVER REQUIREMENTS, 0-600 Volts, Nominal, Burial in Inches");
    // The 66 dashes match the 66 characters of the title above, both after four blanks; a changed
    // title needs a new count.
    lines.push_back("    " + std::string(66, '-'));
    lines.push_back(" (Cover is defined as the shortest distance measured between a point on");
    lines.push_back(" the top surface of any direct buried conductor, cable, conduit, or other");
    lines.push_back(" raceway and the top surface of finished grade, concrete, or similar cover).");
    lines.push_back(doubleRule);
    lines.push_back(std::string(25, ' ') + "Type Of Wiring Method Or Circuit");
    // These bars are typed by hand and must stay on the columns in Dividers: ten blanks put the
    // first at 11, and the cell widths put the rest at 24, 34, 47 and 61.
    lines.push_back(std::string(10, ' ') + "|   Col. 1   | Col. 2  |   Col. 3   |   Col. 4    |    Col. 5");

    // Heading lines 10 to 19: each cell's texts fill its last lines, one
    // blank after the divider before it (the location column has none).
    for (int i = 0; i < HeadingLines; ++i) {
        std::string line;
        for (int d : Dividers) PutText(line, d, "|");
        for (int c = 0; c < 6; ++c) {
            // Index of the heading line that takes the cell's first text. A cell of four texts
            // starts at 10 - 4 = 6, so "Location" stands on the seventh heading line and "Circuit"
            // on the tenth.
            const int first = HeadingLines - static_cast<int>(HeadingCells[c].size());
            if (i < first) continue;
            PutText(line, c == 0 ? 2 : Dividers[c - 1] + 2, HeadingCells[c][i - first]);
        }
        lines.push_back(line);
    }
    lines.push_back(std::string(76, '-'));

    // The depth rows carry no dividers; the columns are held by DepthEnd alone. The number printed
    // here is the key to the location list further down.
    for (int loc = 0; loc < 8; ++loc) {
        std::string line;
        PutText(line, 5, std::to_string(loc + 1));
        for (int c = 0; c < 5; ++c) PutDepth(line, DepthEnd[c], Depths[loc][c]);
        lines.push_back(line);
    }
    lines.push_back("  * (in raceway only.)         @ (direct burial)         # (in raceway)");
    lines.push_back(doubleRule);
    lines.push_back("");
    lines.push_back("Location #:    Location Of Wiring Method or Circuit:");
    lines.push_back(std::string(78, '-'));
    for (int loc = 0; loc < 8; ++loc) {
        const auto& text = Locations[loc];
        // Four blanks, one digit and the ten characters of the dotted leader make 15, the indent
        // of the continuation lines. A two-digit location number would break that alignment.
        lines.push_back("    " + std::to_string(loc + 1) + " ........ " + text[0]);
        for (size_t i = 1; i < text.size(); ++i) lines.push_back(std::string(15, ' ') + text[i]);
    }
    lines.push_back("");
    lines.push_back(std::string(78, '-'));
    for (int n = 0; n < 4; ++n) {
        lines.push_back("Note " + std::to_string(n + 1) + ": " + Notes[n][0]);
        for (size_t i = 1; i < Notes[n].size(); ++i) lines.push_back(std::string(8, ' ') + Notes[n][i]);
    }
    return lines;
}

void MinimumCoverScreen() {
    // The edition is asked for on each call. The 2023 screen draws the whole page itself, so
    // nothing of the built-in table is shown after it; the other editions get the lines above.
    if (CurrentEdition() == Edition::Nec2023) return MinimumCover2023Screen();
    RunScrollingReference("MINIMUM COVER REQUIREMENTS", 3, 76, MinimumCoverLines);
}

}  // namespace reference
