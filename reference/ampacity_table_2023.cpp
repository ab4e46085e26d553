// Table 310.16 of the 2023 NEC in the ampacity screen's grid: the
// ampacities of copper and aluminum by size, the ambient correction
// factors of Table 310.15(B)(1)(1) below them, and the 240.4(D) limits of
// the small conductors marked *.
#include <array>
#include <cstring>

#include "codes/nec2023_tables.h"
#include "reference/ampacity_grid.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

using codes::Decimal;
using codes::Metal;
using codes::Topic;

namespace {

using namespace ampacity_grid;
using codes::Metal;
using codes::Topic;

// Joined with + instead of written inside the texts, where a following C or F would be taken as
// part of the hex escape.
const std::string Deg = "\xF8";

// The columns left to right: metal and temperature rating.
constexpr Metal ColumnMetals[6] = {Metal::Copper,   Metal::Copper,   Metal::Copper,
                                   Metal::Aluminum, Metal::Aluminum, Metal::Aluminum};
// Read in step with ColumnMetals: index 4 is aluminum at 75 degC. The order must stay that of the
// grid's rating header, which prints the same sequence as fixed text.
constexpr int16_t ColumnRatings[6] = {60, 75, 90, 60, 75, 90};

void AddHeader(std::vector<std::string>& lines) {
    const std::string heading[3] = {
        "Ampacities Of Insulated Conductors Rated Up To And Including 2000 Volts,",
        "60" + Deg + "C Through 90" + Deg + "C, Not More Than Three Current-Carrying Conductors",
        "In Raceway, Cable, Or Earth (Directly Buried), Ambient Of 30" + Deg + "C (86" + Deg + "F).",
    };
    for (const std::string& h : heading) {
        std::string line;
        PutCentred(line, 1, 78, h);
        lines.push_back(line);
    }
    lines.push_back(std::string(78, Horiz));
    AddRatingHeader(lines);
    // This table has no lines of insulation types, so the columns close directly under the
    // ratings.
    lines.push_back(Rule(AmpacitySeps, {TeeLeft, TeeUp, TeeUp, DoubleCross, TeeUp, TeeUp, TeeRight}));
    // The sizes' units in the side columns, on the metal line and the rule
    // below it.
    std::string metals = MetalLine("ALUMINUM OR COPPER-CLAD ALUM.");
    // Held in a variable, unlike the rules before it, because kcmil still has to be written at
    // both ends before the line is added. The rule itself covers columns 7 to 72, leaving 1 to 6
    // and 73 to 78 free for the units.
    std::string rule = Rule(AmpacitySeps, {TeeLeft, TeeDown, TeeDown, DoubleCross, TeeDown, TeeDown, TeeRight});
    PutCentred(metals, 1, AmpacitySeps[0] - 1, "AWG");
    PutCentred(metals, AmpacitySeps[6] + 1, 78, "AWG");
    PutCentred(rule, 1, AmpacitySeps[0] - 1, "kcmil");
    PutCentred(rule, AmpacitySeps[6] + 1, 78, "kcmil");
    lines.push_back(metals);
    lines.push_back(rule);
}

// A value the table gives, "*" after it where 240.4(D) limits the device
// protecting that size and metal; "...." where the table has none.
void AddAmpacityRows(std::vector<std::string>& lines, const codes::CodeTables& tables) {
    // The sizes and their order come from the code tables, so the number of rows is not fixed
    // here.
    for (const std::string& size : tables.ConductorSizes()) {
        std::array<std::string, 6> values;
        // Stays false until one of the last three columns yields a value. A size with copper
        // ratings only then gets dots at the right side instead of its name.
        bool aluminum = false;
        for (int i = 0; i < 6; ++i) {
            const Decimal amps = tables.Ampacity(size, ColumnMetals[i], ColumnRatings[i]);
            if (amps.IsNone()) {
                values[i] = "....";
                continue;
            }
            values[i] = amps.Text();
            // Asked per metal, so the same size can be starred in the copper half and plain in the
            // aluminum half.
            if (!tables.SmallConductorLimit(size, ColumnMetals[i]).IsNone()) values[i] += "*";
            if (ColumnMetals[i] == Metal::Aluminum) aluminum = true;
        }
        lines.push_back(AmpacityRow(size, values, aluminum ? size : "..."));
    }
    lines.push_back(AmpacityBottom());
}

// An ambient range: the table's "10 or less" as "<=10" in the room of the
// side columns.
std::string Range(const char* text, const Decimal& lo, const Decimal& hi) {
    // The two characters are the single-column <= and >= of the IBM PC set. A range with no lower
    // bound that ends at 10 becomes 3 characters; one with both bounds is returned as the table
    // words it.
    if (lo.IsNone()) return "\xF3" + std::string(hi.Text());
    if (hi.IsNone()) return "\xF2" + std::string(lo.Text());
    return text;
}

void AddCorrectionTable(std::vector<std::string>& lines, const codes::CodeTables& tables) {
    AddCorrectionHeader(
        lines, std::string("====  TABLE ") + tables.Section(Topic::AmbientCorrection) + " CORRECTION FACTORS  ====");
    // The factors are read straight from the 2023 table; `tables` supplies only the section number
    // in the title. Each row holds three factors, passed twice because copper and aluminum of the
    // same rating share them.
    for (const auto& row : codes::nec2023::Table310_15B1_1) {
        const std::string f60 = Hundredths(row.Factor60), f75 = Hundredths(row.Factor75),
                          f90 = Hundredths(row.Factor90);
        lines.push_back(CorrectionRow(Range(row.RangeC, row.LoC, row.HiC), {f60, f75, f90, f60, f75, f90},
                                      Range(row.RangeF, row.LoF, row.HiF)));
    }
    lines.push_back(CorrectionBottom());
}

// The small-conductor limits, one line per paragraph of 240.4(D).
void AddSmallConductorNote(std::vector<std::string>& lines, const codes::CodeTables& tables) {
    const std::string section = tables.Section(Topic::SmallConductors);
    // The section number is part of the first line's lead-in, and later lines are indented by
    // three blanks to sit under the text.
    for (const std::string& l :
         Wrapped("Unless the Code specifically permits otherwise, the overcurrent device protecting a conductor "
                 "marked * is not to exceed the limit below, after any correction factors for ambient temperature "
                 "and for the number of conductors have been applied:",
                 77, " * " + section + ": ", "   "))
        lines.push_back(l);
    for (const auto& row : codes::nec2023::Rule240_4D) {
        std::string line;
        const std::string paragraph = row.Paragraph;
        // Drops the section number that the note above already gives: with section 240.4(D), a
        // paragraph 240.4(D)(3) is shown as (3). A paragraph that does not begin with it is
        // printed whole.
        PutText(line, 6,
                paragraph.compare(0, section.size(), section) == 0 ? paragraph.substr(section.size()) : paragraph);
        // The size ends in column 13 and its unit starts in 15, so sizes of different lengths stay
        // aligned; the limits likewise end together in column 58.
        PutRight(line, 13, row.Size);
        PutText(line, 15, row.SizeUnit);
        PutText(line, 21, row.Material);
        PutRight(line, 58, std::string(row.MaxDevice.Text()) + " A");
        // Note must point to a string, even an empty one, as strstr may not be given a null
        // pointer. Only the presence of the word is shown, not the note itself.
        if (std::strstr(row.Note, "conditions") != nullptr) PutText(line, 61, "(with conditions)");
        lines.push_back(line);
    }
}

}  // namespace

std::vector<std::string> AmpacityTable2023Lines() {
    // One set of tables serves the rows, the section numbers and the notes, so they agree with one
    // another.
    const codes::CodeTables& tables = Nec2023Tables();
    std::vector<std::string> lines;
    AddHeader(lines);
    AddAmpacityRows(lines, tables);
    lines.push_back("");
    AddCorrectionTable(lines, tables);
    for (const std::string& l : Wrapped(std::string("More than three current-carrying conductors: adjust by Table ") +
                                            tables.Section(Topic::Adjustment) + ".",
                                        77, " ", " "))
        lines.push_back(l);
    lines.push_back("");
    AddSmallConductorNote(lines, tables);
    // Padding waits until the wrapped notes are in, so they get the same treatment as the grid
    // lines.
    for (std::string& l : lines) l = Padded(l);
    return lines;
}

void AmpacityTable2023Screen() {
    // The table's name in the title is looked up by topic, not written out here.
    RunScrollingReference("CONDUCTOR AMPACITIES - " + TableName(Topic::Ampacity), 2, 78, AmpacityTable2023Lines);
}

}  // namespace reference
