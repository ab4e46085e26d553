/*
 * Turns the quantities typed in a grid of boxes into a list of conductors, their summed area and a
 * conduit size, then into text for the results screen. A field number alone yields the column,
 * row, size and area group that the table lookups need. CalculateConduitFill builds the
 * ConduitFill, and the listing and summary functions read it without changing it. The total
 * travels in two forms, a rounded value for display and an exact decimal.
 */
#include "sizing/conduit_fill.h"

#include <algorithm>

namespace sizing {

using shell::Exact;
using shell::Number;
using shell::NumberText;
using shell::Picture;
using shell::RoundHalfEvenWide;
using shell::Single;

namespace {

bool ValidField(int field) { return field >= 1 && field <= GridFields; }

// Columns 1-4 and 5-8 repeat the same four insulations.
int Insulation(int field) { return (GridColumn(field) - 1) % 4 + 1; }

std::string RightAligned(const std::string& text, size_t width) {
    // Text already at or over the width comes back whole; without the test the unsigned
    // subtraction would wrap to a huge count.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

// Subtracting 1 before dividing keeps row 15 in its own column: field 15 is column 1, row 15, and
// field 16 is column 2, row 1.
int GridColumn(int field) { return (field - 1) / GridRows + 1; }
int GridRow(int field) { return (field - 1) % GridRows + 1; }

// The kcmil half continues the same table after the last AWG size, so field 61 (column 5, row 1)
// is LargestAwgSize + 1. A number outside the grid gives 0.
ConductorSize GridSize(int field) {
    if (!ValidField(field)) return 0;
    return static_cast<ConductorSize>(GridColumn(field) <= 4 ? GridRow(field) : LargestAwgSize + GridRow(field));
}

AreaGroup GridGroup(int field) {
    switch (Insulation(field)) {
    case 2: return AreaGroup::ThhnThwn;
    case 4: return AreaGroup::Xhhw;
    }
    return AreaGroup::TwThw;  // TW/THW and RHW/RHH/USE
}

std::string GridTypeText(int field) {
    static const char* const texts[] = {"", "TW, THW      ", "THWN, THHN   ", "RHW, RHN, USE", "XHHW         "};
    return ValidField(field) ? texts[Insulation(field)] : "";
}

// A table area of 0 is what marks the lock. A number outside the grid is reported as not locked.
bool GridLocked(int field) { return ValidField(field) && ConductorArea(GridSize(field), GridGroup(field)) == 0; }

double ConduitEntry::TotalArea() const { return Quantity * static_cast<double>(Area); }

double ConduitFill::PercentFill() const {
    // ConduitArea stays 0 when no conduit was found, and dividing by it must be avoided.
    if (ConduitArea == 0) return 0;
    return static_cast<double>(TotalArea.Value) / ConduitArea * 100;
}

ConduitFill CalculateConduitFill(const std::vector<Single>& quantities) {
    ConduitFill fill;
    const int fields = std::min<int>(GridFields, static_cast<int>(quantities.size()));
    for (int f = 1; f <= fields; ++f) {
        // The negated comparison skips a NaN along with zero and negative values.
        if (!(quantities[f - 1] > 0) || GridLocked(f)) continue;
        ConduitEntry e;
        e.Quantity = static_cast<int>(RoundHalfEvenWide(quantities[f - 1]));
        if (e.Quantity <= 0) continue;  // a fraction of one conductor is none
        const ConductorSize size = GridSize(f);
        e.SizeLabel = ConductorTable[size].Label;
        e.TypeText = GridTypeText(f);
        e.Area = ConductorArea(size, GridGroup(f));
        fill.Conductors += e.Quantity;
        // The value is rounded to Single after each entry, while the decimal beside it adds up
        // without that rounding.
        fill.TotalArea = Number(static_cast<Single>(static_cast<double>(fill.TotalArea.Value) + e.TotalArea()),
                                fill.TotalArea.Decimal + Exact(e.Quantity) * ConductorArea(size, GridGroup(f)).Decimal);
        fill.Entries.push_back(e);
    }
    const int16_t t = TradeSizeIndex(fill.Conductors, fill.TotalArea);
    fill.TooLarge = t == 0;
    if (!fill.TooLarge) {
        fill.TradeSize = ConduitTable[t].Label;
        fill.ConduitArea = ConduitTable[t].Area;
    }
    return fill;
}

std::vector<std::string> ConduitListing(const ConduitFill& fill) {
    std::vector<std::string> lines;
    // This limit must agree with ShowConduitListing, which prints up to 8 lines itself and passes
    // 9 or more to the viewer.
    const bool scrolling = fill.Entries.size() >= 9;
    for (const ConduitEntry& e : fill.Entries) {
        if (scrolling)
            lines.push_back(RightAligned(NumberText(e.Quantity), 8) + std::string(8, ' ') + e.SizeLabel +
                            std::string(9, ' ') + e.TypeText + RightAligned(NumberText(e.Area), 12) +
                            RightAligned(NumberText(e.TotalArea()), 15));
        else
            lines.push_back(Picture("    ####         \\  \\         \\             \\    #.####        ##.####",
                                    {e.Quantity, e.SizeLabel, e.TypeText, e.Area, e.TotalArea()}));
    }
    return lines;
}

ConduitSummary ConduitSummaryText(const ConduitFill& fill) {
    ConduitSummary s;
    s.Total = "Total Conductor Cross Sectional Area       = " + Picture("##.####", fill.TotalArea) + " (Sq.in)";
    if (fill.TooLarge) {
        s.Percent = "Total Conductor Cross Sectional Area Too Large For 1 Conduit.";
        return s;
    }
    s.Conduit = "Total " + fill.TradeSize +
                " Inch Conduit Cross Sectional Area = " + Picture("##.##", fill.ConduitArea) + " (Sq.in)";
    s.Percent = "Percent Conduit Fill For This Calculation  = " + Picture("##.##", fill.PercentFill()) + " %";
    s.Required = "REQUIRED TRADE SIZE CONDUIT = " + fill.TradeSize + " Inch";
    return s;
}

}  // namespace sizing
