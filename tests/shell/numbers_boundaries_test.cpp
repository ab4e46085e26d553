// Inputs that land exactly on a table step, a limit or each other, as a hand
// calculation sees them, beside inputs a hair below and a clear step above:
// the single-precision residue must not move a value across the boundary,
// and the rule that absorbs it must not swallow a real difference.
#include <gtest/gtest.h>

#include <vector>

#include "general/power_factor.h"
#include "lighting/fixtures.h"
#include "lighting/tables.h"
#include "lighting/zonal.h"
#include "sizing/conduit_fill.h"
#include "sizing/motor.h"
#include "sizing/pipe_wire.h"

using namespace general;
using namespace lighting;
using namespace shell;
using namespace sizing;

namespace {

// ------------------------------------------------------------- lighting

constexpr int FourLampLayIn = 8;  // "2 x 4 Lay-in (4 F40 Lamps)", CU table 7

// The light level, reflectances and maintenance factor are fixed, so a case differs from the next
// only in its geometry. Ceiling minus fixture height is the depth of the ceiling cavity, fixture
// minus work height that of the room cavity, and the work height that of the floor cavity.
ZonalInputs Room(Single length, Single width, Single ceiling, Single fixture, Single work) {
    ZonalInputs in;
    in.Length = length;
    in.Width = width;
    in.CeilingHeight = ceiling;
    in.FixtureHeight = fixture;
    in.WorkHeight = work;
    in.Footcandles = 50;
    in.CeilingReflectance = 80;
    in.WallReflectance = 50;
    in.FloorReflectance = 20;
    in.MaintenanceFactor = .8f;
    return in;
}

// Keeps the result of each stage, so that a test can look at Stop alone when the cavities are
// refused.
struct Lit {
    CavityResults Cavities;
    Single Cu;
    FixtureCountResult Count;
};

// Runs the lighting calculation in its required order: the cavities feed the CU lookup, and the CU
// must be stored in the fixture before FixturesRequired reads it. Stop is not tested here, so Cu
// and Count mean something only when it is None.
Lit Light(const ZonalInputs& in) {
    LightingFixture fixture;
    TakeCatalogueFixture(FourLampLayIn, fixture);
    Lit lit;
    lit.Cavities = CavityCalculation(in);
    lit.Cu = CatalogueFixtureCU(fixture, lit.Cavities, in);
    fixture.CU = lit.Cu;
    lit.Count = FixturesRequired(in, fixture, lit.Cavities);
    return lit;
}

}  // namespace

// The ratio is 5 x depth x (length + width) / (length x width). For 60 x 40 and a depth of 12.1 -
// 2.5 = 9.6 that is 2, but 12.1 is stored as a Single slightly above 12.1. Since ratios between
// steps take the higher row, as 2.10 does, an unabsorbed residue would read .53 instead of .61.
TEST(DecimalBoundaries, RoomCavityRatioOnAStepTakesThatStepsRow) {
    struct Case {
        Single Length, Width, Ceiling, Fixture, Work;
        const char* Note;
        Single Cu;
        int Count;  // 0: not checked
    } cases[] = {
        {60, 40, 12.1f, 12.1f, 2.5f, "ratio exactly 2", .61f, 20},
        {60, 40, 12.1f, 12.1f, 2.6f, "1.98, a hair below 2", .61f, 0},
        {60, 40, 12.6f, 12.6f, 2.5f, "2.10, above 2", .53f, 0},
        {60, 40, 7.3f, 7.3f, 2.5f, "ratio exactly 1", .69f, 0},
        {60, 40, 7.3f, 7.3f, 2.4f, "1.02, above 1", .61f, 0},
        {10, 10, 8.1f, 8.1f, 5.1f, "ratio exactly 3", .53f, 0},
        {10, 10, 8.1f, 8.1f, 5.0f, "3.1, above 3", .42f, 0},
    };
    for (const auto& c : cases) {
        const Lit lit = Light(Room(c.Length, c.Width, c.Ceiling, c.Fixture, c.Work));
        EXPECT_EQ(lit.Cavities.Stop, CavityStop::None) << c.Note;
        EXPECT_FLOAT_EQ(lit.Cu, c.Cu) << c.Note;
        // Only the first case carries a count; a CU from the wrong row would change the number of
        // fixtures as well.
        if (c.Count) {
            EXPECT_EQ(lit.Count.Verdict, CountVerdict::Counted) << c.Note;
            EXPECT_EQ(lit.Count.FixtureCount, c.Count) << c.Note;
        }
    }
}

// With the fixture at 10 ft, a 10.6 ft ceiling leaves a depth of about .6000004 in Single, which
// rounded up plainly would land on step 4 instead of 3.
TEST(DecimalBoundaries, CavityRatioOnAStepReadsThatStepsReflectance) {
    // Reads the table directly, with the same 80 and 50 percent that Room sets, so the result can
    // be compared with the one from the full calculation.
    auto reflectanceAt = [](Single ratio) {
        int16_t percent = 0;
        EffectiveReflectance(ratio, 80, 50, percent);
        return percent;
    };
    // ExactRatio need only lie on the same step as the case's real ratio: .61 belongs to step 4,
    // so .8 stands in for it.
    struct Case {
        Single Ceiling;
        Single ExactRatio;  // the ratio in decimal, whose step must be read
        const char* Note;
    } cases[] = {
        {10.6f, .6f, "0.6 exactly: step 3"},
        {10.8f, .8f, "0.8 exactly: step 4"},
        {10.59f, .6f, "0.59, a hair below 0.6: still step 3"},
        {10.61f, .8f, "0.61: step 4"},
        {10.1f, .2f, "0.1 ft cavity: 0.2 exactly, step 1"},
    };
    for (const auto& c : cases) {
        // A 10 x 10 room has a cavity ratio of depth x 1 (5 x 5: depth x 2).
        const bool small = c.Ceiling == 10.1f;
        const Lit lit = Light(small ? Room(5, 5, c.Ceiling, 10, 2.5f) : Room(10, 10, c.Ceiling, 10, 2.5f));
        EXPECT_EQ(lit.Cavities.EffectiveCeilingReflectance, reflectanceAt(c.ExactRatio)) << c.Note;
    }
    EXPECT_EQ(reflectanceAt(.6f), 71);
    // If steps 3 and 4 held the same reflectance, the cases above would pass whichever of them was
    // read.
    EXPECT_NE(reflectanceAt(.6f), reflectanceAt(.8f));
    EXPECT_EQ(CavityRatioStep(.6f), 3);
    EXPECT_EQ(CavityRatioStep(.61f), 4);
    EXPECT_EQ(CavityRatioStep(.59f), 3);
    // At .2 a step 5.5 would be step 28 and 10 step 50, so the steps are wider up here. Beyond 10
    // there is no step, and the result is 0.
    EXPECT_EQ(CavityRatioStep(5.5f), 26);
    EXPECT_EQ(CavityRatioStep(10), 30);
    EXPECT_EQ(CavityRatioStep(10.01f), 0);
}

// In a 5 x 5 room the ratio is twice the depth. 8.1 - 3.1 comes out as about 5.0000005 in Single,
// so the ratio is a hair over 10 and must still be accepted.
TEST(DecimalBoundaries, CavityRatioOfExactlyTenIsNoError) {
    const Lit ten = Light(Room(5, 5, 8.1f, 3.1f, 2.5f));
    EXPECT_EQ(ten.Cavities.Stop, CavityStop::None);
    EXPECT_EQ(Picture("##.##", ten.Cavities.CeilingCavityRatio), "10.00");
    EXPECT_EQ(Light(Room(5, 5, 8.11f, 3.1f, 2.5f)).Cavities.Stop, CavityStop::CeilingRatio);  // 10.02
    // The floor cavity: 5 ft work plane in a 5 x 5 room is 10 exactly.
    EXPECT_EQ(Light(Room(5, 5, 8.1f, 8.1f, 5)).Cavities.Stop, CavityStop::None);
    // Ceiling and fixture are at the same height, so the ceiling cavity has no depth and only the
    // floor ratio, 10.02, can cause the stop.
    EXPECT_EQ(Light(Room(5, 5, 8.1f, 8.1f, 5.01f)).Cavities.Stop, CavityStop::FloorRatio);
    // The CU table's last row is read at a room cavity ratio of exactly 10.
    Single cu = 0;
    // 10.000001 is the next Single above 10, the size of residue that the subtraction of heights
    // leaves.
    EXPECT_TRUE(FixtureCU(7, 10.000001f, 80, 50, cu));
    EXPECT_FLOAT_EQ(cu, .25f);
    EXPECT_FALSE(FixtureCU(7, 10.01f, 80, 50, cu));
}

// ------------------------------------------------------------- pipe and wire

namespace {

constexpr WireType ThwnCu75 = 7;
constexpr AmbientRange C26to30 = 2, C31to35 = 3;
// Size numbers rise with the thickness of the conductor, so a calculation that rejects one size
// moves on to a higher number.
constexpr ConductorSize Awg10 = 5, Awg8 = 6, Awg6 = 7, Awg3 = 9, Awg1_0 = 12, Awg2_0 = 13;

// A fixed 100 ft run of two conductors in THWN copper; drop limit, current, voltage and ambient
// range are what the cases vary.
PipeWireInputs Circuit(Single dropLimit, Single amps, Single volts, AmbientRange ambient = C26to30) {
    PipeWireInputs in{};
    in.DropLimitPercent = dropLimit;
    in.Amperes = amps;
    in.SourceVolts = volts;
    in.LengthFeet = 100;
    in.Wire = ThwnCu75;
    in.Ambient = ambient;
    in.Multiplier = 1.0f;
    in.Conductors = 2;
    return in;
}

}  // namespace

// The limit is 1 percent of the source voltage. Over this run 1/0 drops .0244 V per ampere: 100 A
// gives 2.44 V, just allowed at 244 V, while 100.1 A gives 2.442 V and needs 2/0. At 243 V the
// limit itself falls to 2.43 V, with the same outcome.
TEST(DecimalBoundaries, VoltsDroppedEqualToTheLimitPass) {
    struct Case {
        Single Amps, Volts;
        ConductorSize Size;
        const char* Note;
    } cases[] = {
        {100, 244, Awg1_0, "2.44 V of 244 V"},  {50, 122, Awg1_0, "1.22 V of 122 V"},
        {10, 242, Awg10, "2.42 V of 242 V"},    {50, 245, Awg3, "2.45 V of 245 V"},
        {100.1f, 244, Awg2_0, "2.442 V: over"}, {100, 243, Awg2_0, "limit 2.43 V: over"},
        {99.9f, 244, Awg1_0, "2.438 V: under"},
    };
    for (const auto& c : cases) {
        const PipeWireResult r = CalculatePipeAndWire(Circuit(1, c.Amps, c.Volts));
        ASSERT_TRUE(r.Found) << c.Note;
        EXPECT_EQ(r.Size, c.Size) << c.Note;
    }
    const PipeWireResult onLimit = CalculatePipeAndWire(Circuit(1, 100, 244));
    EXPECT_EQ(PipeWireText(onLimit, ThwnCu75).PercentDrop, "  1.00");
}

// At 31-35 C the adjusted ampacity is 47.00 A for 8 AWG and 61.10 A for 6 AWG, so the change of
// size must come just above 47 A.
TEST(DecimalBoundaries, CurrentEqualToTheAdjustedAmpacityTakesThatSize) {
    struct Case {
        Single Amps;
        ConductorSize Size;
    } cases[] = {{47, Awg8}, {46.99f, Awg8}, {47.01f, Awg6}};
    for (const auto& c : cases) {
        // The drop limit of 0 leaves ampacity alone to decide the size; taken as a real limit, it
        // would rule out every conductor.
        const PipeWireResult r = CalculatePipeAndWire(Circuit(0, c.Amps, 240, C31to35));
        ASSERT_TRUE(r.Found) << c.Amps;
        EXPECT_EQ(r.Size, c.Size) << c.Amps;
        EXPECT_EQ(PipeWireText(r, ThwnCu75).Adjusted, c.Size == Awg8 ? " 47.00" : " 61.10") << c.Amps;
    }
}

// ------------------------------------------------------------- motor

namespace {

constexpr WireType ThhnAl90 = 16;
constexpr AmbientRange C51to55 = 7;
constexpr int16_t Hp7_5 = 11;
constexpr ConductorSize Awg3_0 = 14, Awg4_0 = 15;

// Power factor is the one open input, because it sets the current multiplier: 1.33 at 75 percent
// and 1.43 at 70. The 51-55 C ambient brings in the .76 divisor.
MotorInputs SevenAndAHalfHorse(Single powerFactorPercent) {
    MotorInputs in{};
    in.NameplateAmps = 80;
    in.ServiceFactor = 1.15f;
    in.TemperatureRise = 40;
    in.PowerFactorPercent = powerFactorPercent;
    in.MotorType = SquirrelCage;
    in.StartMethod = FullVoltageStart;
    in.Volts = 115;
    in.Horsepower = Hp7_5;
    in.CodeLetter = CodeFToV;
    in.Wire = ThhnAl90;
    in.Ambient = C51to55;
    in.Device = InverseTimeBreaker;
    return in;
}

}  // namespace

TEST(DecimalBoundaries, MotorConductorListedAtExactlyTheRequiredAmpacity) {
    int16_t rating = 0;
    // 80 A x 1.33 / .76 x 1.25 = 175.00, and 3/0 aluminum at 90 C is listed at 175.
    const MotorResult exact = CalculateMotorCircuit(SevenAndAHalfHorse(75), rating);
    ASSERT_TRUE(exact.Found);
    // The text has two decimals and would hide a tiny excess over 175, so the size below is the
    // check that shows whether the comparison absorbed it.
    EXPECT_EQ(MotorCircuitText(exact).Required, " 175.00");
    EXPECT_EQ(exact.Size, Awg3_0);
    // 80 A x 1.43 / .76 x 1.25 = 188.16: the next size.
    const MotorResult above = CalculateMotorCircuit(SevenAndAHalfHorse(70), rating);
    EXPECT_EQ(above.Size, Awg4_0);
}

TEST(DecimalBoundaries, OvercurrentAmperesOnAStandardRating) {
    // The next standard size is that rating itself, and is not printed.
    for (Single amps : {90.0f, 89.999992f}) {
        int16_t rating = 0;
        NextStandardRating(InverseTimeBreaker, amps, rating);
        EXPECT_EQ(rating, 90) << amps;
    }
    // Handed over as a number, 90.00001 is above 90: the next size up.
    {
        int16_t rating = 0;
        // This is the next Single above 90. To seven digits it reads 90.00001, a real difference
        // that must not be absorbed.
        NextStandardRating(InverseTimeBreaker, 90.000008f, rating);
        EXPECT_EQ(rating, 100);
    }
    int16_t rating = 0;
    NextStandardRating(InverseTimeBreaker, 90.01f, rating);
    EXPECT_EQ(rating, 100);
    // Also the next Single above its rating, but to seven digits it reads 10.00000, so it counts
    // as 10. The variable still holds 100 from the call before, so a call that left it untouched
    // would fail.
    NextStandardRating(TimeDelayFuse, 10.000001f, rating);
    EXPECT_EQ(rating, 10);
    NextStandardRating(TimeDelayFuse, 10.01f, rating);
    EXPECT_EQ(rating, 15);
}

// ------------------------------------------------------------- conduit fill

namespace {

constexpr int Tw18Field = 1;     // column 1, 18 AWG
constexpr int Xhhw10Field = 50;  // column 4, 10 AWG

// Field numbers start at 1 and the vector at 0, so field 50 goes into element 49. The field must
// lie between 1 and GridFields; the rest of the grid stays at zero.
ConduitFill Fill(int field, Single quantity) {
    std::vector<Single> q(GridFields, 0);
    q[field - 1] = quantity;
    return CalculateConduitFill(q);
}

}  // namespace

// One conductor takes .0088 in the first field (3.96 / 450) and .0216 in the second (11.556 /
// 535). One conductor more therefore exceeds the allowed area: 451 need the next trade size, and
// 536 fit none.
TEST(DecimalBoundaries, ConduitFillEqualToTheAllowedAreaFits) {
    struct Case {
        int Field;
        Single Quantity;
        const char* Trade;  // "" too large
        const char* Percent;
    } cases[] = {
        {Tw18Field, 450, "3 1/2", "Percent Conduit Fill For This Calculation  = 40.00 %"},  // 3.9600 = 9.9 x .40
        {Tw18Field, 451, "4", nullptr},
        {Xhhw10Field, 535, "6", "Percent Conduit Fill For This Calculation  = 40.00 %"},  // 11.5560 = 28.89 x .40
        {Xhhw10Field, 536, "", nullptr},
    };
    for (const auto& c : cases) {
        const ConduitFill fill = Fill(c.Field, c.Quantity);
        // The flag and an empty trade size must go together; a null Percent only means that the
        // text is not checked.
        EXPECT_EQ(fill.TooLarge, *c.Trade == 0) << c.Quantity;
        EXPECT_EQ(fill.TradeSize, c.Trade) << c.Quantity;
        if (c.Percent) EXPECT_EQ(ConduitSummaryText(fill).Percent, c.Percent) << c.Quantity;
    }
    EXPECT_EQ(TradeSizeIndex(3, 11.56f), 0);  // above 28.89 x .40, though within 11.56
    EXPECT_EQ(TradeSizeIndex(3, 11.5601f), 0);
    EXPECT_EQ(TradeSizeIndex(1, 15.31f), 12);  // one conductor: 28.89 x .53 holds the largest total
    // 28.89 x .53 is 15.3117, so the fill percentage alone would admit this total; anything above
    // 15.31 still gets index 0, meaning no size.
    EXPECT_EQ(TradeSizeIndex(1, 15.3101f), 0);
}

// ------------------------------------------------------------- power factor

TEST(DecimalBoundaries, DesiredPowerFactorEqualToTheExistingOneIsCorrectedByNothing) {
    // Kilowatts are volts x amps / 1000 times the desired percentage, as in 240 x 50 = 12 kVA and
    // 12 x .90 = 10.8 kW. The existing power factor thus equals the desired one in decimal, though
    // rarely to the last bit in Single.
    struct Case {
        Single Volts, Amps, Kilowatts, Desired;
    } cases[] = {
        {240, 50, 10.8f, 90},  {480, 100, 43.2f, 90}, {208, 30, 4.992f, 80}, {240, 50, 9.6f, 80},
        {240, 50, 6.36f, 53},  {240, 50, 7.8f, 65},   {240, 50, 8.52f, 71},  {240, 50, 10.56f, 88},
        {240, 50, 10.68f, 89}, {240, 50, 11.52f, 96},
    };
    for (const auto& c : cases) {
        const CorrectionInputs in{c.Volts, c.Amps, c.Kilowatts, c.Desired};
        EXPECT_EQ(CheckCorrectionInputs(in), CorrectionCheck::Valid) << c.Kilowatts;
        const CorrectionResult r = CalculateCorrection(in);
        EXPECT_EQ(r.Completed, 1) << c.Kilowatts << " kW, desired " << c.Desired;
        EXPECT_EQ(r.DesiredBelowExisting, 0) << c.Kilowatts;
        // An exact comparison on purpose: angles that differ only by residue would leave a tiny
        // capacitor requirement instead of none.
        EXPECT_EQ(r.ProposedAngle, r.ExistingAngle) << c.Kilowatts;
        // The leading blank is the place of the sign. A leftover of any size would show up here as
        // some other number.
        EXPECT_EQ(NumberText(CapacitiveKvarRequired(r)), " 0") << c.Kilowatts << " kW, desired " << c.Desired;
        EXPECT_EQ(NumberText(r.ProposedKVA), NumberText(r.ExistingKVA)) << c.Kilowatts;
        EXPECT_EQ(NumberText(r.ProposedCurrent), NumberText(r.LineCurrent)) << c.Kilowatts;
    }
    // A clear step below the existing power factor is still refused.
    const CorrectionResult below = CalculateCorrection({240, 50, 10.8f, 89});
    EXPECT_EQ(below.Completed, 0);
    EXPECT_EQ(below.DesiredBelowExisting, 1);
    // 10.79 kW is a hair below 90 %: 90 desired corrects it.
    EXPECT_EQ(CalculateCorrection({240, 50, 10.79f, 90}).Completed, 1);
}

// 2.4 is stored as a Single slightly above 2.4, so a plain comparison with 240 x 10 / 1000 could
// call the true power too large. 2.41 is a real excess and must be refused.
TEST(DecimalBoundaries, TruePowerEqualToTheApparentPowerIsNoError) {
    struct Case {
        Single Volts, Amps, Kilowatts;
        CorrectionCheck Check;
    } cases[] = {
        {240, 10, 2.4f, CorrectionCheck::Valid},
        {120, 10, 1.2f, CorrectionCheck::Valid},
        {208, 30, 6.24f, CorrectionCheck::Valid},
        {999, 9999, 9989, CorrectionCheck::Valid},  // 9989.001 kVA
        {240, 10, 2.41f, CorrectionCheck::TruePowerExceeds},
        {120, 10, 1.3f, CorrectionCheck::TruePowerExceeds},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckCorrectionInputs({c.Volts, c.Amps, c.Kilowatts, 90}), c.Check) << c.Kilowatts;
    // The desired power factor may be 100 percent itself; only values above it are refused.
    EXPECT_EQ(CheckCorrectionInputs({240, 10, 2.4f, 100}), CorrectionCheck::Valid);
    EXPECT_EQ(CheckCorrectionInputs({240, 10, 2.4f, 101}), CorrectionCheck::AboveHundred);
}
