// The zonal cavity method for a rectangular room: cavity ratios, effective
// cavity reflectances, the fixture's CU and the number of fixtures needed.
// Lengths in feet, reflectances in percent, illuminance in footcandles.
#pragma once
#include "lighting/fixtures.h"
#include "shell/exact.h"
#include "shell/numbers.h"

namespace lighting {

struct ZonalInputs {
    shell::Number Length = 0;
    shell::Number Width = 0;
    shell::Number CeilingHeight = 0;
    shell::Number FixtureHeight = 0;
    shell::Number WorkHeight = 0;
    shell::Number Footcandles = 0;
    shell::Number CeilingReflectance = 0;
    shell::Number WallReflectance = 0;
    shell::Number FloorReflectance = 0;
    shell::Number MaintenanceFactor = 0;
};

// The two height checks, on the heights as typed; either one holds the
// calculation back.
inline bool FixtureAboveCeiling(const ZonalInputs& in) { return in.FixtureHeight.Decimal > in.CeilingHeight.Decimal; }
inline bool WorkPlaneNotBelowFixture(const ZonalInputs& in) {
    return in.WorkHeight.Decimal >= in.FixtureHeight.Decimal;
}

// Where the cavity calculation stopped; the values after that point are not
// computed (left 0).
enum class CavityStop {
    None,
    EmptyRoom,     // length or width 0: only the area is known
    CeilingRatio,  // ceiling cavity ratio above 10
    FloorRatio,    // floor cavity ratio above 10
};

constexpr int MaxCavityRatio = 10;

struct CavityResults {
    CavityStop Stop = CavityStop::None;
    shell::Single RoomArea = 0;
    shell::Single CeilingCavityRatio = 0;
    shell::Count EffectiveCeilingReflectance = 0;
    shell::Single RoomCavityRatio = 0;
    shell::Single FloorCavityRatio = 0;
    // The exact ratios beside the printed ones: the table rows and the
    // limit of 10 are decided on these.
    shell::Exact ExactCeilingRatio, ExactRoomRatio, ExactFloorRatio;
    shell::Count EffectiveFloorReflectance = 0;
    bool ReflectanceWarning = false;  // a reflectance had no class in the table
};

// Whether the room cavity ratio and the effective ceiling reflectance, which
// the CU rests on, were computed.
inline bool RoomCavityKnown(const CavityResults& r) {
    return r.Stop == CavityStop::None || r.Stop == CavityStop::FloorRatio;
}

CavityResults CavityCalculation(const ZonalInputs& in);

// CU of a built-in fixture from its CU table; 0 when the room cavity ratio
// is unknown or beyond the table.
shell::Single CatalogueFixtureCU(const LightingFixture& fixture, const CavityResults& cavities, const ZonalInputs& in);

enum class CountVerdict {
    NotReady,  // no fixture chosen, or a cavity ratio stopped the calculation
    NoCU,      // the fixture has no CU for this room (room cavity ratio above 10)
    Counted,   // FixtureCount holds the number, 1 to 32767
    LessThanOne,
    TooMany,  // more than a 16-bit count holds
};

struct FixtureCountResult {
    CountVerdict Verdict = CountVerdict::NotReady;
    shell::Count FixtureCount = 0;
};

// Fixtures = area x footcandles / (lamps x maintenance factor x CU x lumens
// per lamp), rounded to the nearest whole number, a half to the even one.
FixtureCountResult FixturesRequired(const ZonalInputs& in, const LightingFixture& fixture,
                                    const CavityResults& cavities);

}  // namespace lighting
