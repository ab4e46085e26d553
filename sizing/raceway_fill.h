// The smallest trade size of a raceway type that holds a set of insulated
// conductors: their areas added up against the raceway's inside area at
// the fill percent for the number of conductors (one 53 %, two 31 %, more
// 40 %; a nipple of 24 in. or less 60 % whatever the number). Decided on
// the exact table areas.
#pragma once
#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "shell/exact.h"

namespace sizing {

struct RacewayFill {
    bool Found = false;  // false: no trade size holds them, or nothing to hold
    int Conductors = 0;
    shell::Exact TotalArea;                               // sq. in.
    codes::Decimal FillPercent = codes::Decimal::None();  // allowed for the count (or the nipple)
    // The chosen trade size, when found: its whole inside area, the area
    // conductors may fill (the table's column for the fill percent, or the
    // whole area times the percent where the table prints none), and the
    // percent of the whole area the conductors take.
    std::string TradeSize;
    codes::Decimal Area100 = codes::Decimal::None();
    shell::Exact AllowedArea;
    shell::Exact PercentFill;
};

// `areas` holds one entry per conductor (grounding conductors included);
// an entry that is invalid or not above 0 finds nothing.
RacewayFill SmallestRaceway(const codes::CodeTables& tables, const std::string& racewayType,
                            const std::vector<shell::Exact>& areas, bool nipple);

// The area a trade size allows at a fill percent of Table 1 (53, 31, 40,
// 60): the printed column, or the whole area times the percent; invalid
// where there is neither.
shell::Exact AllowedRacewayArea(const codes::RacewaySize& size, const codes::Decimal& fillPercent);

}  // namespace sizing
