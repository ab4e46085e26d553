/*
 * Picks the first size of a raceway type whose allowed area holds the summed conductor areas.
 * SmallestRaceway checks and totals the areas, takes the fill percent for their count and tests
 * the sizes in turn through AllowedRacewayArea. It stops at the first fit, so the answer is the
 * smallest only while the tables list the sizes in ascending order.
 */
#include "sizing/raceway_fill.h"

namespace sizing {

using codes::Decimal;
using shell::Exact;

Exact AllowedRacewayArea(const codes::RacewaySize& size, const Decimal& fillPercent) {
    const Exact percent = fillPercent.ExactValue();
    const struct {
        int Percent;
        const Decimal& Area;
    } columns[] = {{53, size.Area53}, {31, size.Area31}, {40, size.Area40}, {60, size.Area60}};
    // A matching column that is none falls through to the product below: a whole area of 10 at 40
    // percent gives 4.
    for (const auto& c : columns)
        if (percent == Exact(c.Percent) && !c.Area.IsNone()) return c.Area.ExactValue();
    // A size printed with its whole area only (IMC 5 and 6).
    if (size.Area100.IsNone()) return Exact::Ratio(1, 0);
    return size.Area100.ExactValue() * percent / Exact(100);
}

RacewayFill SmallestRaceway(const codes::CodeTables& tables, const std::string& racewayType,
                            const std::vector<Exact>& areas, bool nipple) {
    RacewayFill fill;
    fill.Conductors = static_cast<int>(areas.size());
    for (const Exact& a : areas) {
        // One bad entry ends the search with Found false and TotalArea holding only the entries
        // before it.
        if (!a.Valid() || a.Sign() <= 0) return fill;
        fill.TotalArea = fill.TotalArea + a;
    }
    fill.FillPercent = tables.FillPercent(fill.Conductors, nipple);
    if (fill.Conductors == 0 || fill.FillPercent.IsNone() || !fill.TotalArea.Valid()) return fill;
    for (const codes::RacewaySize& size : tables.RacewaySizes(racewayType)) {
        const Exact allowed = AllowedRacewayArea(size, fill.FillPercent);
        if (!allowed.Valid() || fill.TotalArea > allowed) continue;
        fill.Found = true;
        fill.TradeSize = size.TradeSize;
        fill.Area100 = size.Area100;
        fill.AllowedArea = allowed;
        fill.PercentFill = fill.TotalArea / size.Area100.ExactValue() * Exact(100);
        break;
    }
    return fill;
}

}  // namespace sizing
