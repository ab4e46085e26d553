/*
 * Works out the cavities of a room, then a catalogue fixture's CU from them, then the number of
 * fixtures. Each ratio is carried twice: a single for display and an exact value for table steps
 * and limits, so binary rounding cannot tip a decision. CavityCalculation runs first, and the
 * later functions read its Stop value to see what they may use. The CU must be in the fixture
 * before the count is asked for.
 */
#include "lighting/zonal.h"

#include "lighting/tables.h"

namespace lighting {

using shell::Count;
using shell::Exact;
using shell::Number;
using shell::RoundHalfEven;
using shell::Single;

namespace {

// Ratio of a cavity of the given depth: 5 x depth x perimeter / 2 / area,
// in single precision as printed and exactly as decided.
Number CavityRatio(Single depth, const Exact& exactDepth, const ZonalInputs& in) {
    const Exact perimeterOverArea = (in.Length.Decimal + in.Width.Decimal) / (in.Length.Decimal * in.Width.Decimal);
    return Number(static_cast<Single>(depth * (in.Length + in.Width) / (in.Length * in.Width) * 5),
                  exactDepth * perimeterOverArea * Exact(5));
}

// Effective reflectance of a cavity; a flat cavity (ratio 0) reflects as
// its base does.
Count CavityReflectance(const Number& ratio, Single base, Single wall, bool& warning) {
    // A negative ratio, from a fixture above the ceiling, is treated as flat too.
    if (ratio.Decimal <= Exact(0)) return RoundHalfEven(base);
    int16_t percent = 0;
    if (EffectiveReflectance(ratio, RoundHalfEven(base), RoundHalfEven(wall), percent) == ReflectanceLookup::NoClass)
        warning = true;
    return percent;
}

}  // namespace

CavityResults CavityCalculation(const ZonalInputs& in) {
    CavityResults r;
    r.RoomArea = in.Length * in.Width;
    // Every ratio below divides by this area, so a zero length or width must stop here.
    if (!(in.Length.Decimal * in.Width.Decimal != Exact(0))) {
        r.Stop = CavityStop::EmptyRoom;
        return r;
    }
    // For a 20 by 30 room with the ceiling at 10 and fixtures at 8, the depth is 2 and the ratio 2
    // x 50 / 600 x 5 = 0.83.
    const Number ceiling =
        CavityRatio(in.CeilingHeight - in.FixtureHeight, in.CeilingHeight.Decimal - in.FixtureHeight.Decimal, in);
    r.CeilingCavityRatio = ceiling.Value;
    r.ExactCeilingRatio = ceiling.Decimal;
    if (!(ceiling.Decimal <= Exact(MaxCavityRatio))) {
        r.Stop = CavityStop::CeilingRatio;
        return r;
    }
    // The warning flag is passed on to the floor as well and is never cleared, so one bad
    // reflectance in either cavity is enough to set it.
    r.EffectiveCeilingReflectance =
        CavityReflectance(ceiling, in.CeilingReflectance, in.WallReflectance, r.ReflectanceWarning);
    // The room ratio has no stop of its own: above 10 the CU lookup yields 0, which
    // FixturesRequired reports as NoCU.
    const Number room =
        CavityRatio(in.FixtureHeight - in.WorkHeight, in.FixtureHeight.Decimal - in.WorkHeight.Decimal, in);
    r.RoomCavityRatio = room.Value;
    r.ExactRoomRatio = room.Decimal;
    const Number floor(static_cast<Single>((in.Length + in.Width) * in.WorkHeight / (in.Length * in.Width) * 5),
                       (in.Length.Decimal + in.Width.Decimal) * in.WorkHeight.Decimal /
                           (in.Length.Decimal * in.Width.Decimal) * Exact(5));
    r.FloorCavityRatio = floor.Value;
    r.ExactFloorRatio = floor.Decimal;
    // Tested last, so the ceiling and room figures are already filled in and a CU can still be
    // found.
    if (!(floor.Decimal <= Exact(MaxCavityRatio))) {
        r.Stop = CavityStop::FloorRatio;
        return r;
    }
    r.EffectiveFloorReflectance =
        CavityReflectance(floor, in.FloorReflectance, in.WallReflectance, r.ReflectanceWarning);
    return r;
}

Single CatalogueFixtureCU(const LightingFixture& fixture, const CavityResults& cavities, const ZonalInputs& in) {
    // Keeps the index inside the catalogue; 0 for no fixture and the negative number of a
    // specified one both leave here.
    if (fixture.FixtureNumber < 1 || fixture.FixtureNumber > CatalogueSize) return 0;
    if (!RoomCavityKnown(cavities)) return 0;
    Single cu = 0;
    // The returned flag can be ignored because a failed lookup leaves cu at 0.
    FixtureCU(FixtureCatalogue[fixture.FixtureNumber - 1].CUTable,
              Number(cavities.RoomCavityRatio, cavities.ExactRoomRatio), cavities.EffectiveCeilingReflectance,
              in.WallReflectance, cu);
    return cu;
}

FixtureCountResult FixturesRequired(const ZonalInputs& in, const LightingFixture& fixture,
                                    const CavityResults& cavities) {
    FixtureCountResult result;
    if (fixture.FixtureName.empty() || cavities.Stop != CavityStop::None) return result;
    if (!(fixture.CU > 0)) {
        result.Verdict = CountVerdict::NoCU;
        return result;
    }
    // The fixture's CU and lumens are decimals of a few digits (a table
    // percent over 100, or typed into boxes of 3 and 5 characters), which
    // their singles give back exactly.
    const Exact lumensPerFixture = Exact(fixture.LampsPerFixture) * in.MaintenanceFactor.Decimal *
                                   Exact::OfSingle(fixture.CU) * Exact::OfSingle(fixture.LumensPerLamp);
    // No lamps or a zero maintenance factor leaves the verdict at NotReady and avoids a division
    // by zero.
    if (!(lumensPerFixture > Exact(0))) return result;
    const Exact fixtures = in.Length.Decimal * in.Width.Decimal * in.Footcandles.Decimal / lumensPerFixture;
    // Rounding comes before the limits: 0.5 rounds to 0 and is LessThanOne, 0.6 counts as 1. A 600
    // square foot room at 50 footcandles with 2835 lumens per fixture gives 10.58, so 11.
    const Exact rounded = RoundHalfEvenExact(fixtures);
    if (!rounded.Valid() || rounded > Exact(32767)) {
        result.Verdict = CountVerdict::TooMany;
    } else if (rounded < Exact(1)) {
        result.Verdict = CountVerdict::LessThanOne;
    } else {
        result.Verdict = CountVerdict::Counted;
        result.FixtureCount = static_cast<Count>(rounded.Numerator());
    }
    return result;
}

}  // namespace lighting
