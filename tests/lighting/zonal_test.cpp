/*
 * Checks the zonal lighting calculation from room dimensions to a whole number of fixtures,
 * comparing results with hand-worked figures. A typical case builds inputs and a fixture, runs
 * CavityCalculation, looks up the fixture's CU from the cavity results, then passes all of it to
 * FixturesRequired. That order matters because the CU depends on the cavities and the count
 * depends on both. Inputs come either as Single values or as typed text; the typed form lets the
 * tests place a value a billionth from a boundary. Other tests pin the catalogue tables entry by
 * entry and sweep the fields over their limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lighting/fixtures.h"
#include "lighting/tables.h"
#include "lighting/zonal.h"
#include "tests/support/field_limits.h"

using namespace lighting;
using namespace shell;

namespace {

// The ten arguments share one type, so a swapped pair still compiles; keep to the order length,
// width, three heights, footcandles, three reflectances, maintenance factor. Reflectances are
// passed as whole figures such as 80, the maintenance factor as a fraction such as .8.
ZonalInputs Room(Single length, Single width, Single ceiling, Single fixture, Single work, Single fc, Single rc,
                 Single rw, Single rf, Single mf) {
    ZonalInputs in;
    in.Length = length;
    in.Width = width;
    in.CeilingHeight = ceiling;
    in.FixtureHeight = fixture;
    in.WorkHeight = work;
    in.Footcandles = fc;
    in.CeilingReflectance = rc;
    in.WallReflectance = rw;
    in.FloorReflectance = rf;
    in.MaintenanceFactor = mf;
    return in;
}

// Catalogue fixture n (with lamp choice `lamp` where the fixture takes one).
LightingFixture BuiltIn(int n, int lamp = 0) {
    // Fixture numbers count from 1. The fixture must be taken before the lamp, since the lamp
    // choice completes an entry that has no lamp of its own; lamp 0 means no choice is applied,
    // and choices also count from 1.
    LightingFixture f;
    TakeCatalogueFixture(n, f);
    if (lamp) TakeLampChoice(lamp, f);
    return f;
}

// Builds a fixture whose CU is given directly instead of being read from a catalogue table, so a
// test can pick figures that make the quotient come out exactly.
LightingFixture Specified(int lamps, Single lumens, Single cu) {
    LightingFixture f;
    f.FixtureName = "Specified Fixtures";
    f.LampType = "Specified Lamp";
    f.LampsPerFixture = static_cast<Count>(lamps);
    f.LumensPerLamp = lumens;
    f.CU = cu;
    f.FixtureNumber = SpecifiedFixtureNumber;
    return f;
}

}  // namespace

TEST(Zonal, CatalogueFixturesAndLamps) {
    LightingFixture f = BuiltIn(8);
    EXPECT_EQ(f.FixtureName, "2 x 4 Lay-in (4 F40 Lamps)");
    EXPECT_EQ(f.LampType, "F40");
    EXPECT_EQ(f.LampsPerFixture, 4);
    EXPECT_EQ(f.LumensPerLamp, 3150);
    EXPECT_EQ(f.FixtureNumber, 8);

    // Fixture 4 has no lamp in its catalogue entry, so its lamp name and its 830 lumens both come
    // from lamp choice 1.
    f = BuiltIn(4, 1);
    EXPECT_EQ(f.FixtureName, "Coilex Baffle");
    EXPECT_EQ(f.LampType, "75 Watt R30");  // leading blank of the list item dropped
    EXPECT_EQ(f.LumensPerLamp, 830);
    EXPECT_EQ(f.LampsPerFixture, 1);
}

// The worked rooms: every result from the area to the fixture count.
TEST(Zonal, WorkedRooms) {
    // The ratios follow 5 x depth x (length + width) / area. In the first room the depth from
    // fixture to work plane is 10 - 2.5 = 7.5, giving 5 x 7.5 x 70 / 1200 = 2.1875; the 2.5 ft
    // below the work plane gives .7291667 in the same way.
    const struct {
        const char* Name;
        ZonalInputs In;
        LightingFixture Fixture;
        Single Area, Ccr;
        // Where the ceiling cavity has no depth, the effective reflectance expected is the
        // ceiling's own, 80 or 70 in these rows. The last room shows the same for the floor: ratio
        // 0 leaves 20.
        int Ecr;
        Single Rcr, Fcr;
        int Efr;
        Single Cu;
        // Area x footcandles over lamps x lumens x CU x maintenance factor, rounded. First room:
        // 1200 x 50 / (4 x 3150 x .53 x .8) = 11.23, so 11.
        int Count;
    } cases[] = {
        {"4 lamp lay-in, fixture at the ceiling", Room(40, 30, 10, 10, 2.5f, 50, 80, 50, 20, .8f), BuiltIn(8), 1200, 0,
         80, 2.1875f, .7291667f, 19, .53f, 11},
        {"2 x 2 lay-in, 12 ft ceiling", Room(40, 30, 12, 10, 2.5f, 50, 80, 50, 20, .8f), BuiltIn(6), 1200, .5833333f,
         71, 2.1875f, .7291667f, 19, .57f, 22},
        {"open unit, 100 W R40", Room(20, 15, 9, 9, 3, 30, 70, 50, 20, .8f), BuiltIn(1, 2), 300, 0, 70, 3.5f, 1.75f, 18,
         .79f, 12},
        {"work plane on the floor", Room(40, 30, 10, 10, 0, 50, 80, 50, 20, .8f), BuiltIn(8), 1200, 0, 80, 2.9166667f,
         0, 20, .53f, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const CavityResults r = CavityCalculation(c.In);
        EXPECT_EQ(r.Stop, CavityStop::None);
        EXPECT_FLOAT_EQ(r.RoomArea, c.Area);
        EXPECT_FLOAT_EQ(r.CeilingCavityRatio, c.Ccr);
        EXPECT_EQ(r.EffectiveCeilingReflectance, c.Ecr);
        EXPECT_FLOAT_EQ(r.RoomCavityRatio, c.Rcr);
        EXPECT_FLOAT_EQ(r.FloorCavityRatio, c.Fcr);
        EXPECT_EQ(r.EffectiveFloorReflectance, c.Efr);
        EXPECT_FALSE(r.ReflectanceWarning);

        LightingFixture fixture = c.Fixture;
        // The CU has to be stored in the fixture before the count, because FixturesRequired takes
        // it from there. A local copy is used since the case table is const in the loop.
        fixture.CU = CatalogueFixtureCU(fixture, r, c.In);
        EXPECT_FLOAT_EQ(fixture.CU, c.Cu);
        const FixtureCountResult count = FixturesRequired(c.In, fixture, r);
        EXPECT_EQ(count.Verdict, CountVerdict::Counted);
        EXPECT_EQ(count.FixtureCount, c.Count);
    }
}

// A cavity ratio above 10 stops the calculation at that ratio; a room of no
// length or width stops it after the area, without dividing by zero.
TEST(Zonal, CalculationStops) {
    const struct {
        const char* Name;
        ZonalInputs In;
        CavityStop Stop;
        // Ratios not reached before the stop are expected to be 0. A 10 x 10 room makes each ratio
        // equal its depth: ceiling 20 with fixture 9 gives 11, and the room and floor ratios stay
        // 0.
        Single Ccr, Rcr, Fcr;
        // Stays true after a floor stop, because the room ratio is worked out before the floor
        // ratio fails; a ceiling stop or an empty room leaves it false.
        bool RoomCavityKnown;
    } cases[] = {
        {"ceiling cavity ratio 11", Room(10, 10, 20, 9, 3, 50, 80, 50, 20, .8f), CavityStop::CeilingRatio, 11, 0, 0,
         false},
        {"ceiling cavity ratio exactly 10", Room(10, 10, 20, 10, 3, 50, 80, 50, 20, .8f), CavityStop::None, 10, 7, 3,
         true},
        {"floor cavity ratio 11", Room(10, 10, 12, 12, 11, 50, 80, 50, 20, .8f), CavityStop::FloorRatio, 0, 1, 11,
         true},
        {"no length", Room(0, 30, 10, 10, 2.5f, 50, 80, 50, 20, .8f), CavityStop::EmptyRoom, 0, 0, 0, false},
        {"no width", Room(40, 0, 10, 10, 2.5f, 50, 80, 50, 20, .8f), CavityStop::EmptyRoom, 0, 0, 0, false},
    };
    // With its own CU and lumens this fixture needs no table lookup, so the verdict below turns on
    // the stop alone.
    const LightingFixture fixture = Specified(2, 3000, .5f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const CavityResults r = CavityCalculation(c.In);
        EXPECT_EQ(r.Stop, c.Stop);
        EXPECT_FLOAT_EQ(r.CeilingCavityRatio, c.Ccr);
        EXPECT_FLOAT_EQ(r.RoomCavityRatio, c.Rcr);
        EXPECT_FLOAT_EQ(r.FloorCavityRatio, c.Fcr);
        EXPECT_EQ(RoomCavityKnown(r), c.RoomCavityKnown);
        for (Single v : {r.RoomArea, r.CeilingCavityRatio, r.RoomCavityRatio, r.FloorCavityRatio})
            EXPECT_TRUE(std::isfinite(v));
        // Any stop must block the count, including the floor stop, where the room ratio is already
        // known.
        const FixtureCountResult count = FixturesRequired(c.In, fixture, r);
        EXPECT_EQ(count.Verdict, c.Stop == CavityStop::None ? CountVerdict::Counted : CountVerdict::NotReady);
    }
}

TEST(Zonal, FixtureCountVerdicts) {
    // 10 x 10 room, 10 ft ceiling and fixture, work plane at 2.5 ft.
    const ZonalInputs small = Room(10, 10, 10, 10, 2.5f, 25, 80, 50, 20, 1);
    // At 1000 lumens, CU 1 and maintenance factor 1, 100 square feet at 25 fc needs 2.5 fixtures
    // and at 35 fc needs 3.5. Together they tell half-to-even from rounding up (3 and 4) and from
    // truncation (2 and 3).
    ZonalInputs halfUp = small;
    halfUp.Footcandles = 35;
    ZonalInputs dim = small;
    dim.Footcandles = 1;
    const ZonalInputs deepRoom = Room(10, 10, 12, 12, 1, 50, 80, 50, 20, .8f);  // room cavity ratio 11
    // With the tiny fixture below, the quotient is about 9999 x 9999 x 999 / (.001 x .01 x .4) =
    // 2.5e16, far beyond a 32-bit integer, so the limit has to be tested before the value is
    // narrowed.
    const ZonalInputs hall = Room(9999, 9999, 10, 10, 2.5f, 999, 80, 50, 20, .4f);
    // At 1 fc with a fixture of one lumen, CU 1 and maintenance factor 1, the count equals the
    // area. This room and the next therefore sit on either side of the largest count allowed,
    // 32767.
    const ZonalInputs justFits = Room(217, 151, 10, 10, 2.5f, 1, 80, 50, 20, 1);  // 32767 square feet
    const ZonalInputs justOver = Room(128, 256, 10, 10, 2.5f, 1, 80, 50, 20, 1);  // 32768 square feet
    LightingFixture none;

    const struct {
        const char* Name;
        ZonalInputs In;
        LightingFixture Fixture;
        CountVerdict Verdict;
        int Count;
    } cases[] = {
        {"2.5 rounds to 2", small, Specified(1, 1000, 1), CountVerdict::Counted, 2},
        {"3.5 rounds to 4", halfUp, Specified(1, 1000, 1), CountVerdict::Counted, 4},
        {"below one fixture", dim, Specified(4, 3150, .6f), CountVerdict::LessThanOne, 0},
        {"no fixture chosen", small, none, CountVerdict::NotReady, 0},
        {"built-in fixture, room cavity ratio 11", deepRoom, BuiltIn(8), CountVerdict::NoCU, 0},
        {"specified CU, room cavity ratio 11", deepRoom, Specified(1, 1000, .5f), CountVerdict::Counted, 12},
        {"32767 fixtures", justFits, Specified(1, 1, 1), CountVerdict::Counted, 32767},
        {"32768 fixtures", justOver, Specified(1, 1, 1), CountVerdict::TooMany, 0},
        {"a hall of tiny fixtures", hall, Specified(1, .001f, .01f), CountVerdict::TooMany, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const CavityResults r = CavityCalculation(c.In);
        LightingFixture fixture = c.Fixture;
        // The lookup is for numbered catalogue fixtures. The specified fixture in the deep room
        // must keep its own CU .5 to reach 100 x 50 / (1000 x .5 x .8) = 12.5, rounded to 12,
        // where the built-in one ends in NoCU.
        if (fixture.FixtureNumber > 0) fixture.CU = CatalogueFixtureCU(fixture, r, c.In);
        const FixtureCountResult count = FixturesRequired(c.In, fixture, r);
        EXPECT_EQ(count.Verdict, c.Verdict);
        EXPECT_EQ(count.FixtureCount, c.Count);
    }
}

// The whole catalogue as the lists offer it: a slip in a name, a lamp, a
// lumen figure or a CU table shows up here with the fixture it belongs to.
TEST(Zonal, CatalogueEntries) {
    // Rows are in catalogue order, since fixture n is compared with row n - 1. If CatalogueSize
    // grows without a new row here, the missing row is zero-filled and its null name fails the
    // comparison.
    const struct {
        const char* Name;
        const char* LampType;  // "" = chosen from the lamp list
        int Lamps;
        // 0 for the entries whose lamp comes from the lamp list, because the lumens then come with
        // the lamp.
        Single Lumens;
        // Fixtures may share a CU table: numbers 7 and 8 differ in lamp count but both use table
        // 7. Group counts from 1, while FixtureGroups is indexed from 0.
        int CuTable, Group;
    } catalogue[CatalogueSize] = {
        {"Open Unit", "", 1, 0, 1, 1},
        {"PS-25 Fresnelens", "150 Watt A21", 1, 2850, 2, 1},
        {"A-23 Low Brightness", "", 1, 0, 3, 1},
        {"Coilex Baffle", "", 1, 0, 4, 1},
        {"Ellipsoidal Pinhole", "", 1, 0, 5, 1},
        {"2 x 2 Lay-in (2 U-Tubes)", "FB40/6", 2, 2950, 6, 2},
        {"2 x 4 Lay-in (2 F40 Lamps)", "F40", 2, 3150, 7, 2},
        {"2 x 4 Lay-in (4 F40 Lamps)", "F40", 4, 3150, 7, 2},
        {"2 Lamp F48 Surface Mount", "F48T12", 2, 3000, 8, 2},
        {"2 Lamp F96 Surface Mount", "F96T12", 2, 6300, 8, 2},
        {"400 Watt Hi-Pressure Sodium", "C400S51", 1, 50000, 9, 3},
        {"400 Watt Mercury Vapor", "H33CD-400", 1, 21800, 10, 3},
        {"400 Watt Metal Halide", "MH400/U", 1, 36000, 9, 3},
    };
    for (int n = 1; n <= CatalogueSize; ++n) {
        const auto& e = catalogue[n - 1];
        const CatalogueFixture& f = FixtureCatalogue[n - 1];
        SCOPED_TRACE("fixture " + std::to_string(n));
        EXPECT_STREQ(f.Name, e.Name);
        EXPECT_STREQ(f.LampType, e.LampType);
        EXPECT_EQ(f.Lamps, e.Lamps);
        EXPECT_EQ(f.LumensPerLamp, e.Lumens);
        EXPECT_EQ(f.CUTable, e.CuTable);
        EXPECT_EQ(f.Group, e.Group);
    }
    EXPECT_STREQ(FixtureGroups[0], "Recessed Incandescent ");  // the trailing blank is part of the item
    EXPECT_STREQ(FixtureGroups[1], "Fluorescent");
    EXPECT_STREQ(FixtureGroups[2], "Hi-Intensity Discharge");
    const struct {
        const char* Item;
        Single Lumens;
    } lamps[LampChoiceCount] = {{" 75 Watt R30", 830}, {"100 Watt R40", 1160}, {"150 Watt R40", 1900}};
    for (int i = 0; i < LampChoiceCount; ++i) {
        // The list text keeps its leading blank here; it is dropped when TakeLampChoice copies the
        // name into a fixture.
        EXPECT_STREQ(LampChoices[i].Item, lamps[i].Item);
        EXPECT_EQ(LampChoices[i].Lumens, lamps[i].Lumens);
    }
}

// ------------------------------------------------ decisions on exact values

namespace {

// A room typed into the form: every field as its text.
ZonalInputs TypedRoom(const char* length, const char* width, const char* ceiling, const char* fixture,
                      const char* work) {
    // The zeros are placeholders overwritten below. The maintenance factor is also set again from
    // text, so that it enters as the decimal .8.
    ZonalInputs in = Room(0, 0, 0, 0, 0, 50, 80, 50, 20, .8f);
    in.Length = Number::Typed(length);
    in.Width = Number::Typed(width);
    in.CeilingHeight = Number::Typed(ceiling);
    in.FixtureHeight = Number::Typed(fixture);
    in.WorkHeight = Number::Typed(work);
    in.MaintenanceFactor = Number::Typed(".8");
    return in;
}

struct Lit {
    CavityResults Cavities;
    Single Cu = 0;
    FixtureCountResult Count;
};

// Runs the whole chain for one catalogue fixture and keeps each stage, so a test can check the
// stop, the CU and the count separately. It carries on after a stop, which lets callers check that
// the count then reports NotReady.
Lit Light(const ZonalInputs& in, int fixtureNumber) {
    LightingFixture fixture = BuiltIn(fixtureNumber);
    Lit lit;
    lit.Cavities = CavityCalculation(in);
    lit.Cu = CatalogueFixtureCU(fixture, lit.Cavities, in);
    fixture.CU = lit.Cu;
    lit.Count = FixturesRequired(in, fixture, lit.Cavities);
    return lit;
}

constexpr int TwoLampLayIn = 7;  // "2 x 4 Lay-in (2 F40 Lamps)"

}  // namespace

TEST(Zonal, CavityRatiosAMillionthAboveAStepOrTheLimit) {
    // 5 x 9.93 x 714 / 3545 = 10.0000282: above 10, an error however close.
    const Lit ceiling = Light(TypedRoom("5", "709", "10.9", ".97", "0"), TwoLampLayIn);
    // The ceiling cavity is 10.9 - .97 = 9.93 deep. Rounding the ratio to a few decimals before
    // comparing would give 10 and let this room through.
    EXPECT_EQ(ceiling.Cavities.Stop, CavityStop::CeilingRatio);
    EXPECT_EQ(ceiling.Count.Verdict, CountVerdict::NotReady);
    // 5 x 2.39 x 1439 / 8598 = 2.0000058: the row of step 3, CU .53, 161.
    const Lit room = Light(TypedRoom("6", "1433", "2.39", "2.39", "0"), TwoLampLayIn);
    EXPECT_EQ(room.Cavities.Stop, CavityStop::None);
    EXPECT_FLOAT_EQ(room.Cu, .53f);
    EXPECT_EQ(room.Count.Verdict, CountVerdict::Counted);
    // The count also shows which row was read: 8598 x 50 / (2 x 3150 x .53 x .8) = 160.9, so 161,
    // while the .61 of step 2 would give 140.
    EXPECT_EQ(room.Count.FixtureCount, 161);
}

// A 10 x 10 room has cavity ratios equal to the cavity depths, so each
// boundary is typed as a height.
TEST(Zonal, BoundariesDecidedOnTheExactValues) {
    // A float near 20 has steps of about .000002, so 20.000000001 and 20 become the same Single.
    // The rows that differ by a billionth pass only if the limit and the table step are decided on
    // the exact typed value, not on the rounded ratio.
    struct Case {
        const char *Ceiling, *Fixture, *Work;
        CavityStop Stop;
        Single Cu;  // fixture 7; 0: not checked
    } cases[] = {
        {"20", "10", "0", CavityStop::None, .24f},  // ceiling cavity ratio exactly 10, room ratio 10: the last row
        {"20.000001", "10", "0", CavityStop::CeilingRatio, 0},
        {"20.000000001", "10", "0", CavityStop::CeilingRatio, 0},
        {"19.999999999", "10", "0", CavityStop::None, .24f},
        {"12", "12", "10", CavityStop::None, 0},  // floor cavity ratio exactly 10
        {"12", "12", "10.000001", CavityStop::FloorRatio, 0},
        {"12", "12", "10.000000001", CavityStop::FloorRatio, 0},
        {"12", "12", "9.999999999", CavityStop::None, 0},
        {"2", "2", "0", CavityStop::None, .61f},  // room cavity ratio 2: the row of step 2 (ECR 80, wall 50)
        {"2.000001", "2.000001", "0", CavityStop::None, .53f},
        {"2.000000001", "2.000000001", "0", CavityStop::None, .53f},
        {"1.999999999", "1.999999999", "0", CavityStop::None, .61f},
    };
    for (const auto& c : cases) {
        const Lit lit = Light(TypedRoom("10", "10", c.Ceiling, c.Fixture, c.Work), TwoLampLayIn);
        EXPECT_EQ(lit.Cavities.Stop, c.Stop) << c.Ceiling << " / " << c.Fixture << " / " << c.Work;
        if (c.Cu > 0) EXPECT_FLOAT_EQ(lit.Cu, c.Cu) << c.Ceiling << " / " << c.Fixture;
    }
    // The effective reflectance steps: 0.6 reads step 3, a billionth more step 4.
    EXPECT_EQ(CavityRatioStep(Number::Typed("0.6")), 3);
    // A step includes its upper bound, so the smallest excess moves to the next one.
    EXPECT_EQ(CavityRatioStep(Number::Typed("0.600001")), 4);
    EXPECT_EQ(CavityRatioStep(Number::Typed("0.600000001")), 4);
    EXPECT_EQ(CavityRatioStep(Number::Typed("0.599999999")), 3);
    // Past 10 there is no step left, and 0 is the answer for that.
    EXPECT_EQ(CavityRatioStep(Number::Typed("10.000000001")), 0);
    // The height checks compare the heights as typed.
    EXPECT_FALSE(FixtureAboveCeiling(TypedRoom("10", "10", "9", "9", "0")));
    // Equality falls differently in the two checks: a fixture level with the ceiling is accepted,
    // while a work plane level with the fixture is reported.
    EXPECT_TRUE(FixtureAboveCeiling(TypedRoom("10", "10", "9", "9.000000001", "0")));
    EXPECT_TRUE(WorkPlaneNotBelowFixture(TypedRoom("10", "10", "9", "3", "3")));
    EXPECT_FALSE(WorkPlaneNotBelowFixture(TypedRoom("10", "10", "9", "3.000000001", "3")));
    // The wall class of the CU: 40 the first column of the pair, above it the second.
    Single cu = 0;
    // Ratio, ceiling reflectance and fixture stay fixed so that only the wall value can change the
    // result, which arrives through the last argument.
    FixtureCU(7, Number::Typed("2"), 80, Number::Typed("40"), cu);
    EXPECT_FLOAT_EQ(cu, .57f);
    FixtureCU(7, Number::Typed("2"), 80, Number::Typed("40.000000001"), cu);
    EXPECT_FLOAT_EQ(cu, .61f);
}

// The count is rounded on its exact value, a half to the even number.
TEST(Zonal, FixtureCountRoundsTheExactQuotient) {
    // 10 x 10 x 63 fc over 2 lamps x .8 x CU .5 x 3150 lumens = 2.5 exactly: 2.
    const ZonalInputs in = Room(10, 10, 10, 10, 0, 63, 80, 50, 20, .8f);
    const FixtureCountResult half = FixturesRequired(in, Specified(2, 3150, .5f), CavityCalculation(in));
    EXPECT_EQ(half.Verdict, CountVerdict::Counted);
    EXPECT_EQ(half.FixtureCount, 2);
    // 3.5 exactly (88.2 fc): 4.
    ZonalInputs more = in;
    // As a float 88.2 is about 88.199997, which would put the quotient just under 3.5 and round it
    // to 3. The maintenance factor is still the .8f from Room, so the expected 4 also needs that
    // to count as exactly .8.
    more.Footcandles = Number::Typed("88.2");
    EXPECT_EQ(FixturesRequired(more, Specified(2, 3150, .5f), CavityCalculation(more)).FixtureCount, 4);
}

// Every length at each of its limits with the extremes of the other fields:
// every ratio computed is a number (and so is its exact value), and the
// count is a number of fixtures or one of the verdicts.
TEST(Zonal, EveryFieldAtItsLimitsGivesNumbersOrAVerdict) {
    // The same list serves all five lengths, so the heights meet in every order, including a
    // fixture above the ceiling and a work plane above the fixture. The work grows with the fifth
    // power of the list's size, times 18 for the inner loops.
    const std::vector<std::string> lengths = FieldLimits(4, true);
    for (const std::string& l : lengths)
        for (const std::string& w : lengths)
            for (const std::string& ceiling : lengths)
                for (const std::string& fixture : lengths)
                    for (const std::string& work : lengths)
                        for (const char* fc : {"", "1", "999"})
                            for (const char* mf : {"", ".4", "1"})
                                for (int reflectance : {10, 90}) {
                                    ZonalInputs in =
                                        TypedRoom(l.c_str(), w.c_str(), ceiling.c_str(), fixture.c_str(), work.c_str());
                                    in.Footcandles = Number::Typed(fc);
                                    in.MaintenanceFactor = Number::Typed(mf);
                                    in.CeilingReflectance = in.WallReflectance = in.FloorReflectance = reflectance;
                                    const CavityResults r = CavityCalculation(in);
                                    // Names the failing combination. The ASSERT forms leave the
                                    // test at the first failure, which avoids a flood of messages
                                    // from the nested loops.
                                    const std::string what = l + " x " + w + ", " + ceiling + " / " + fixture + " / " +
                                                             work + ", " + fc + " fc, MF " + mf;
                                    ASSERT_TRUE(AllFinite(
                                        {r.RoomArea, r.CeilingCavityRatio, r.RoomCavityRatio, r.FloorCavityRatio}))
                                        << what;
                                    // An empty room has no ratios to examine. After any other
                                    // outcome the ceiling ratio has been computed, even when it is
                                    // the one that stopped the calculation.
                                    if (r.Stop != CavityStop::EmptyRoom)
                                        ASSERT_TRUE(r.ExactCeilingRatio.Valid()) << what;
                                    // A ceiling stop ends before the room ratio, so its exact
                                    // value is checked only when it is known.
                                    if (RoomCavityKnown(r)) ASSERT_TRUE(r.ExactRoomRatio.Valid()) << what;
                                    LightingFixture f = BuiltIn(8);
                                    f.CU = CatalogueFixtureCU(f, r, in);
                                    const FixtureCountResult count = FixturesRequired(in, f, r);
                                    ASSERT_TRUE(std::isfinite(f.CU)) << what;
                                    // Zero is not a valid count: less than one fixture and more
                                    // than 32767 each have their own verdict.
                                    if (count.Verdict == CountVerdict::Counted)
                                        ASSERT_TRUE(count.FixtureCount >= 1 && count.FixtureCount <= 32767) << what;
                                }
}
