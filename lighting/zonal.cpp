/*
 * Works out a room's cavity ratios and reflectances, then a fixture's CU, then how many fixtures
 * are needed. CavityCalculation comes first; its Stop value tells the other two which results they
 * may use. The CU must be stored in the fixture before FixturesRequired is called. No state is
 * kept between calls.
 */
#include "lighting/zonal.h"

#include <cmath>

#include "lighting/tables.h"

namespace {

// Ratio of a cavity of the given depth: 5 x depth x perimeter / 2 / area.
Single CavityRatio(Single depth, const ZonalInputs& in) {
    // Half the perimeter is length + width. A 20 by 30 room with a cavity 7.5 deep gives 7.5 * 50
    // / 600 * 5 = 3.125.
    return depth * (in.Length + in.Width) / (in.Length * in.Width) * 5;
}

// Effective reflectance of a cavity; a flat cavity (ratio 0) reflects as
// its base does.
Count CavityReflectance(Single ratio, Single base, Single wall, bool& warning) {
    // Negative ratios take this way out too and never reach the table.
    if (DecimalAtMost(ratio, 0)) return RoundHalfEven(base);
    int16_t percent = 0;
    if (EffectiveReflectance(ratio, RoundHalfEven(base), RoundHalfEven(wall), percent) == ReflectanceLookup::NoClass)
        warning = true;
    return percent;
}

}  // namespace

CavityResults CavityCalculation(const ZonalInputs& in) {
    CavityResults r;
    r.RoomArea = in.Length * in.Width;
    // Must precede the ratios, which divide by length times width.
    if (r.RoomArea == 0) {
        r.Stop = CavityStop::EmptyRoom;
        return r;
    }
    r.CeilingCavityRatio = CavityRatio(in.CeilingHeight - in.FixtureHeight, in);
    if (DecimalAbove(r.CeilingCavityRatio, MaxCavityRatio)) {
        r.Stop = CavityStop::CeilingRatio;
        return r;
    }
    r.EffectiveCeilingReflectance =
        CavityReflectance(r.CeilingCavityRatio, in.CeilingReflectance, in.WallReflectance, r.ReflectanceWarning);
    r.RoomCavityRatio = CavityRatio(in.FixtureHeight - in.WorkHeight, in);
    r.FloorCavityRatio = (in.Length + in.Width) * in.WorkHeight / (in.Length * in.Width) * 5;
    if (DecimalAbove(r.FloorCavityRatio, MaxCavityRatio)) {
        r.Stop = CavityStop::FloorRatio;
        return r;
    }
    r.EffectiveFloorReflectance =
        CavityReflectance(r.FloorCavityRatio, in.FloorReflectance, in.WallReflectance, r.ReflectanceWarning);
    return r;
}

Single CatalogueFixtureCU(const LightingFixture& fixture, const CavityResults& cavities, const ZonalInputs& in) {
    if (fixture.FixtureNumber < 1 || fixture.FixtureNumber > CatalogueSize) return 0;
    // A stop at the floor ratio still passes, since the CU uses only the ceiling and room values;
    // FixturesRequired then withholds the count.
    if (!RoomCavityKnown(cavities)) return 0;
    Single cu = 0;
    FixtureCU(FixtureCatalogue[fixture.FixtureNumber - 1].CUTable, cavities.RoomCavityRatio,
              cavities.EffectiveCeilingReflectance, in.WallReflectance, cu);
    return cu;
}

FixtureCountResult FixturesRequired(const ZonalInputs& in, const LightingFixture& fixture,
                                    const CavityResults& cavities) {
    FixtureCountResult result;
    if (fixture.FixtureName.empty() || cavities.Stop != CavityStop::None) return result;
    // Written as a negated test so that a NaN also counts as no CU.
    if (!(fixture.CU > 0)) {
        result.Verdict = CountVerdict::NoCU;
        return result;
    }
    const Single lumensPerFixture = fixture.LampsPerFixture * in.MaintenanceFactor * fixture.CU * fixture.LumensPerLamp;
    if (!(lumensPerFixture > 0)) return result;
    // A 20 by 30 room at 50 footcandles needs 30000 lumens. Four 3150 lumen lamps at maintenance
    // 0.8 and CU 0.53 give 5342.4, so about 5.6 rounds to 6.
    const Single fixtures = (in.Length * in.Width * in.Footcandles) / lumensPerFixture;
    if (!std::isfinite(fixtures)) {
        result.Verdict = CountVerdict::TooMany;
        return result;
    }
    // Rounded as a double so the limit is tested before the cast to Count. A result of 0.5 rounds
    // to 0 and becomes LessThanOne.
    const double rounded = RoundHalfEvenWide(fixtures);
    if (rounded > 32767) {
        result.Verdict = CountVerdict::TooMany;
    } else if (rounded < 1) {
        result.Verdict = CountVerdict::LessThanOne;
    } else {
        result.Verdict = CountVerdict::Counted;
        result.FixtureCount = static_cast<Count>(rounded);
    }
    return result;
}
