/*
 * Works out conduit fill from code tables passed in by the caller, on the same field numbering as
 * the built-in grid. A field maps to an insulation type and a size label, and that pair looks up
 * the area; a cell without a type or an area is locked and its count is ignored. The calculation
 * keeps two results side by side, the entries for the listing and the raceway found from the exact
 * areas. The summary text is made from the raceway result.
 */
#include "sizing/conduit_fill_2023.h"

#include <algorithm>

#include "shell/numbers.h"
#include "shell/text.h"
#include "sizing/tables.h"

namespace sizing {

using codes::Decimal;
using shell::Exact;
using shell::Picture;

namespace {

bool ValidField(int field) { return field >= 1 && field <= GridFields; }

// Columns 1-4 and 5-8 repeat the same four insulations.
int Insulation(int field) { return (GridColumn(field) - 1) % 4 + 1; }

// The 18 and 16 AWG rows of the AWG half hold the fixture wires.
bool FixtureRow(int field) { return GridColumn(field) <= 4 && GridRow(field) <= 2; }

// Type is the lookup key and TypeText is just for print. Both arrays below are indexed by
// insulation number less 1, so their order must follow the grid's columns.
struct ColumnInsulation {
    const char* Type;      // as the area table lists it
    const char* TypeText;  // 13 characters
};

// clang-format off
const ColumnInsulation Columns[] = {
    {"TW",   "TW, THW      "},
    {"THHN", "THHN, THWN   "},
    {"RHH*", "RHH*, RHW*   "},
    {"XHHW", "XHHW, XHH    "},
};
// An empty Type leaves the cell without an area, which locks it.
const ColumnInsulation FixtureColumns[] = {
    {"TF",  "TF,TFF,XF,XFF"},
    {"TFN", "TFN, TFFN    "},
    {"",    "RHH*, RHW*   "},
    {"",    "XHHW, XHH    "},
};
// clang-format on

const ColumnInsulation& ColumnOf(int field) {
    // Field 17 (column 2, row 2) gives TFN, while field 77, also row 2 but in column 6, gives
    // THHN.
    return (FixtureRow(field) ? FixtureColumns : Columns)[Insulation(field) - 1];
}

}  // namespace

std::string Grid2023Insulation(int field) { return ValidField(field) ? ColumnOf(field).Type : ""; }
std::string Grid2023TypeText(int field) { return ValidField(field) ? ColumnOf(field).TypeText : ""; }
std::string Grid2023Size(int field) { return ValidField(field) ? TrimmedLabel(GridSize(field)) : ""; }

// A field outside the grid and a column without a type both arrive as an empty string and give
// none without a lookup.
Decimal Grid2023Area(const codes::CodeTables& tables, int field) {
    const std::string type = Grid2023Insulation(field);
    return type.empty() ? Decimal::None() : tables.ConductorArea(type, Grid2023Size(field));
}

bool Grid2023Locked(const codes::CodeTables& tables, int field) {
    return ValidField(field) && Grid2023Area(tables, field).IsNone();
}

ConduitFill2023 CalculateConduitFill2023(const codes::CodeTables& tables, const std::string& racewayType, bool nipple,
                                         const std::vector<int>& quantities) {
    ConduitFill2023 out;
    out.RacewayType = racewayType;
    out.Nipple = nipple;
    std::vector<Exact> areas;
    const int fields = std::min<int>(GridFields, static_cast<int>(quantities.size()));
    for (int f = 1; f <= fields; ++f) {
        const int quantity = quantities[static_cast<size_t>(f - 1)];
        const Decimal area = Grid2023Area(tables, f);
        if (quantity <= 0 || area.IsNone()) continue;
        ConduitEntry e;
        e.Quantity = quantity;
        // The listing takes the label at its full table width to keep its columns aligned; the
        // trimmed one serves the area lookup.
        e.SizeLabel = ConductorTable[GridSize(f)].Label;
        e.TypeText = Grid2023TypeText(f);
        e.Area = area.Value();
        out.Listing.Conductors += quantity;
        out.Listing.Entries.push_back(e);
        // Adds one area per conductor, not a product: a quantity of 3 appends three equal items,
        // so the list's length is the conductor count.
        areas.insert(areas.end(), static_cast<size_t>(quantity), area.ExactValue());
    }
    // The sizing result goes into Fill; the total, trade size and conduit area inside Listing keep
    // their defaults.
    out.Fill = SmallestRaceway(tables, racewayType, areas, nipple);
    return out;
}

namespace {

// "label ... = value": the labels padded so the signs line up.
std::string SummaryLine(std::string label, const std::string& value) {
    // The 36-character total label gains 9 blanks. The test is needed because resize would cut a
    // longer label short.
    if (label.size() < 45) label.resize(45, ' ');
    return label + "= " + value;
}

}  // namespace

ConduitSummary2023 ConduitSummary2023Text(const codes::CodeTables& tables, const ConduitFill2023& fill) {
    const RacewayFill& f = fill.Fill;
    ConduitSummary2023 s;
    s.Total =
        SummaryLine("Total Conductor Cross Sectional Area", Picture("##.####", f.TotalArea.ToDouble()) + " (Sq.in)");
    // Set ahead of the test below, so the edition line appears even when no raceway is large
    // enough.
    s.Edition = codes::EditionLine(
        tables, {codes::Topic::ConduitFill, codes::Topic::RacewayAreas, codes::Topic::ConductorAreas});
    if (!f.Found) {
        s.Percent = "Total Conductor Cross Sectional Area Too Large For 1 " + fill.RacewayType + ".";
        return s;
    }
    // The nipple is tested first, so its wording wins whatever the count; otherwise 1 and 3 give
    // "1 Conductor" and "3 Conductors".
    const std::string allowedFor = fill.Nipple         ? "Nipple 24 In. Or Less"
                                   : f.Conductors == 1 ? "1 Conductor"
                                                       : std::to_string(f.Conductors) + " Conductors";
    s.Area = SummaryLine("Total " + f.TradeSize + " Inch " + fill.RacewayType + " Cross Sectional Area",
                         Picture("##.###", f.Area100.Value()) + " (Sq.in)");
    s.Allowed = SummaryLine("Allowed At " + std::string(f.FillPercent.Text()) + " % (" + allowedFor + ")",
                            Picture("##.###", f.AllowedArea.ToDouble()) + " (Sq.in)");
    s.Percent =
        SummaryLine("Percent Raceway Fill For This Calculation", Picture("##.##", f.PercentFill.ToDouble()) + " %");
    s.Required = "REQUIRED TRADE SIZE " + fill.RacewayType + " = " + f.TradeSize + " Inch";
    return s;
}

}  // namespace sizing
