// The Conduit Selector's grid on the 2023 tables: the same 15 sizes by 8
// columns as the built-in grid, each column an insulation of the
// conductor area table (TW/THW, THHN/THWN, RHH/RHW without outer covering,
// XHHW), the 18 and 16 AWG rows of the first two columns the fixture wires
// that table lists for those sizes (TF/TFF/XF/XFF, TFN/TFFN). A cell the
// table has no area for is locked.
#pragma once
#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "sizing/conduit_fill.h"
#include "sizing/raceway_fill.h"

namespace sizing {

// The insulation type a field's area is looked up by ("TW", "THHN",
// "RHH*", "XHHW", "TF", "TFN"), and the 13-character text of the listing.
std::string Grid2023Insulation(int field);
std::string Grid2023TypeText(int field);
// The size label without blanks ("12", "1/0", "250").
std::string Grid2023Size(int field);
// The area of one conductor of the field; none for a locked cell.
codes::Decimal Grid2023Area(const codes::CodeTables& tables, int field);
bool Grid2023Locked(const codes::CodeTables& tables, int field);

struct ConduitFill2023 {
    std::string RacewayType;
    bool Nipple = false;
    ConduitFill Listing;  // the entries, in field order, as the listing prints them
    RacewayFill Fill;
};

// quantities[i - 1] is the count typed in field i (0 for none); locked
// fields never count.
ConduitFill2023 CalculateConduitFill2023(const codes::CodeTables& tables, const std::string& racewayType, bool nipple,
                                         const std::vector<int>& quantities);

// The summary lines of the results screen (rows 17 to 22), "" where a row
// stays blank; the too-large message on row 19 when no size holds them.
struct ConduitSummary2023 {
    std::string Total, Area, Allowed, Percent, Required, Edition;
};
ConduitSummary2023 ConduitSummary2023Text(const codes::CodeTables& tables, const ConduitFill2023& fill);

}  // namespace sizing
