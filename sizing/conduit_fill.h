// Conduit fill for a mix of conductors: the grid of quantity boxes by size
// and insulation, the total conductor area, and the smallest trade size
// that holds it at the fill fraction for the number of conductors.
#pragma once
#include <string>
#include <vector>

#include "shell/numbers.h"
#include "sizing/tables.h"

namespace sizing {

// The grid: 8 columns of insulation (TW/THW, THWN/THHN, RHW/RHH/USE, XHHW
// for AWG sizes, then the same four for kcmil sizes) by 15 rows of sizes.
// Field numbers run down each column: field = 15 x (column - 1) + row.
constexpr int GridColumns = 8;
constexpr int GridRows = 15;
constexpr int GridFields = GridColumns * GridRows;

int GridColumn(int field);  // 1..8
int GridRow(int field);     // 1..15
ConductorSize GridSize(int field);
AreaGroup GridGroup(int field);
// The 13-character insulation text of the field's column in the listing.
std::string GridTypeText(int field);
// A size not made in the column's insulation; its box is locked.
bool GridLocked(int field);

struct ConduitEntry {
    int Quantity;
    std::string SizeLabel;     // 4 characters, as in the conductor table
    std::string TypeText;      // 13 characters
    shell::Single Area;        // one conductor, square inches
    double TotalArea() const;  // quantity x area, worked in double
};

struct ConduitFill {
    std::vector<ConduitEntry> Entries;  // in field order
    int Conductors = 0;                 // up to 120 boxes of 999: more than 16 bits hold
    shell::Number TotalArea = 0;        // with its exact decimal, which sizes the conduit
    bool TooLarge = false;
    std::string TradeSize;  // label of the trade size when not too large
    shell::Single ConduitArea = 0;
    double PercentFill() const;  // total area / conduit area x 100, in double
};

// quantities[i - 1] is the value of field i; a value above 0 is an entry
// (rounded to a whole number). Locked fields never count.
ConduitFill CalculateConduitFill(const std::vector<shell::Single>& quantities);

// The listing lines: the short form for up to 8 entries (printed from
// column 2), the 69-character form for the scrolling listing of 9 or more.
std::vector<std::string> ConduitListing(const ConduitFill& fill);
// The summary lines of the results screen: total area, conduit area,
// percent fill and required size; or the total and the too-large message.
struct ConduitSummary {
    std::string Total;     // row 17
    std::string Conduit;   // row 18, "" when too large
    std::string Percent;   // row 19: percent fill, or the too-large message
    std::string Required;  // row 21, "" when too large
};
ConduitSummary ConduitSummaryText(const ConduitFill& fill);

}  // namespace sizing
