#include "sizing/tables.h"

namespace sizing {

using shell::Exact;
using shell::Number;
using shell::Single;

// Decided on the exact areas: an area equal to the allowed one fits
// (450 x .0088 = 3.96 = 9.9 x .40), one a millionth above does not.
int16_t TradeSizeIndex(int conductors, const Number& totalArea) {
    const FillRuleRow& rule = FillRuleFor(conductors);
    const Exact total = totalArea.Decimal;
    if (!total.Valid() || total > rule.LargestTotal.ToExact()) return 0;
    for (int16_t t = 1; t <= ConduitSizeCount; ++t)
        if (ConduitTable[t].Area.ToExact() * rule.Fraction.ToExact() >= total) return t;
    return 0;
}

std::string ChooseTradeSize(int16_t conductors, WireType type, ConductorSize size) {
    const Number area = WireArea(type, size);
    // A size the insulation is not made in has area 0; it must not be
    // sized into the smallest conduit.
    if (!(area.Decimal > Exact(0))) return "";
    const Number total(static_cast<Single>(static_cast<double>(conductors) * static_cast<double>(area.Value)),
                       Exact(conductors) * area.Decimal);
    return ConduitTable[TradeSizeIndex(conductors, total)].Label;
}

int16_t MotorVoltageGroup(const Number& volts) {
    const Exact& v = volts.Decimal;
    if (v >= Exact(110) && v <= Exact(120)) return Group115V;
    if (v == Exact(208)) return Group208V;
    if (v >= Exact(220) && v <= Exact(240)) return Group230V;
    return 0;
}

void NextStandardRating(OvercurrentDevice device, const Number& amperes, int16_t& rating) {
    const bool fuse = device == NonTimeDelayFuse || device == TimeDelayFuse;
    const Exact& a = amperes.Decimal;
    if (fuse && a <= Exact(10)) {
        rating = 10;
        return;
    }
    for (int16_t i = 1; i <= StandardRatingCount; ++i)
        if (Exact(StandardRatings[i]) >= a) {
            rating = StandardRatings[i];
            return;
        }
}

}  // namespace sizing
