#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "general/power_factor.h"
#include "tests/support/field_limits.h"

using namespace general;
using namespace shell;

TEST(PowerFactor, PhaseAngleSearchWalksTheGridDownFrom90) {
    struct Case {
        Single Pf;
        const char* Angle;  // "###.##"
    } cases[] = {
        {.8f, " 36.85"},     {.95f, " 18.15"},    {0, " 90.00"},  // cos 90 degrees is just above 0
        {.5f, " 60.00"},     {.99983f, "  1.05"},                 // the last angle tried, about 1.049
        {.99984f, "  0.00"},                                      // above its cosine: no angle of 1 degree or more
        {1, "  0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Picture("###.##", PhaseAngleSearch(c.Pf)), c.Angle) << c.Pf;

    // The angle is the first grid point whose cosine reaches the power factor:
    // the grid point above it does not.
    for (Single pf : {.1f, .3f, .7071f, .8f, .866f, .95f, .99f}) {
        Single t = PhaseAngleSearch(pf);
        EXPECT_GE(std::cos(double(t) * double(0.01745329f)), pf);
        EXPECT_LT(std::cos(double(t + .05f) * double(0.01745329f)), pf) << pf;
    }
}

TEST(PowerFactor, InputChecksInOrder) {
    struct Case {
        CorrectionInputs In;
        CorrectionCheck Check;
    } cases[] = {
        {{240, 50, 9.6f, 95}, CorrectionCheck::Valid},
        {{0, 50, 9.6f, 95}, CorrectionCheck::Incomplete},
        {{240, 50, 9.6f, 0}, CorrectionCheck::Incomplete},
        {{240, 50, 0, 95}, CorrectionCheck::Incomplete},
        {{240, 0, 9.6f, 120}, CorrectionCheck::Incomplete},  // incomplete beats any rule
        {{240, 50, 9.6f, 101}, CorrectionCheck::AboveHundred},
        {{240, 50, 9.6f, 100}, CorrectionCheck::Valid},
        {{120, 10, 1.3f, 95}, CorrectionCheck::TruePowerExceeds},
        {{120, 10, 1.3f, 120}, CorrectionCheck::TruePowerExceeds},  // both broken: the second
        {{100, 10, 1, 95}, CorrectionCheck::Valid},                 // true power equal to apparent
        {{240, 10, 2.4f, 95}, CorrectionCheck::Valid},              // equal, 2.4 not exact in binary
        {{120, 10, 1.21f, 95}, CorrectionCheck::TruePowerExceeds},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckCorrectionInputs(c.In), c.Check)
            << c.In.Volts << " V " << c.In.Amperes << " A " << c.In.Kilowatts << " kW " << c.In.DesiredPercent;

    EXPECT_STREQ(CorrectionCheckMessage(CorrectionCheck::AboveHundred),
                 "     You have specified a Power Factor greater than 100%.");
    EXPECT_STREQ(
        CorrectionCheckMessage(CorrectionCheck::TruePowerExceeds),
        "     You have specified a condition where the TRUE POWER in Watts exceeds the APPARENT POWER in VoltAmps.");
    EXPECT_EQ(CorrectionCheckMessage(CorrectionCheck::Valid), nullptr);
    EXPECT_EQ(CorrectionCheckMessage(CorrectionCheck::Incomplete), nullptr);
}

TEST(PowerFactor, CorrectionFigures) {
    CorrectionResult r = CalculateCorrection({240, 50, 9.6f, 95});
    ASSERT_EQ(r.Completed, 1);
    EXPECT_EQ(Picture("###.##", r.ExistingPowerFactor * 100), " 80.00");
    EXPECT_EQ(Picture("###.##", r.DesiredPowerFactor * 100), " 95.00");
    EXPECT_EQ(Picture("###.##", r.ExistingAngle), " 36.85");
    EXPECT_EQ(Picture("###.##", r.ProposedAngle), " 18.15");
    EXPECT_EQ(NumberText(r.ExistingKVA), " 12");
    EXPECT_EQ(NumberText(r.ProposedKVA), " 10.10526");
    EXPECT_EQ(NumberText(r.LineCurrent), " 50");
    EXPECT_EQ(NumberText(r.ProposedCurrent), " 42.10527");
    EXPECT_EQ(NumberText(r.ExistingKVAR), " 7.196469");
    EXPECT_EQ(NumberText(r.ProposedKVAR), " 3.1477");
    EXPECT_EQ(NumberText(CapacitiveKvarRequired(r)), " 4.048769");

    // Desired 100: no angle of a degree or more has a cosine of 1, so the
    // proposed angle and kvar are 0 and all the existing kvar is needed.
    r = CalculateCorrection({120, 20, 2.0f, 100});
    ASSERT_EQ(r.Completed, 1);
    EXPECT_EQ(Picture("###.##", r.ProposedAngle), "  0.00");
    EXPECT_EQ(r.ProposedKVAR, 0);
    EXPECT_EQ(NumberText(r.ExistingKVAR), " 1.326356");
    EXPECT_EQ(CapacitiveKvarRequired(r), r.ExistingKVAR);
}

TEST(PowerFactor, CalculationsThatStopEarly) {
    // Power factor exactly 1: no existing angle, nothing more worked out.
    CorrectionResult r = CalculateCorrection({100, 10, 1, 95});
    EXPECT_EQ(r.Completed, 0);
    EXPECT_EQ(r.DesiredBelowExisting, 0);
    EXPECT_EQ(r.ExistingAngle, 0);

    // Desired below the existing 80 percent.
    r = CalculateCorrection({240, 50, 9.6f, 70});
    EXPECT_EQ(r.Completed, 0);
    EXPECT_EQ(r.DesiredBelowExisting, 1);
    EXPECT_EQ(Picture("###.##", r.ExistingAngle), " 36.85");

    // Desired equal to the existing one is not below it.
    r = CalculateCorrection({240, 50, 9.6f, 80});
    EXPECT_EQ(r.Completed, 1);
    EXPECT_NEAR(CapacitiveKvarRequired(r), 0, 1e-4);
}

TEST(PowerFactor, NoInfiniteOrNanAtTheEdgesOfTheFields) {
    // The largest and smallest inputs the fields take, where the check lets
    // them through.
    const CorrectionInputs cases[] = {
        {999, 9999, 9989, 100},
        {999, 9999, .001f, 1},
        {1, 1, .001f, 100},
        {1, 9999, 9.999f, 99},
    };
    for (const auto& in : cases) {
        ASSERT_EQ(CheckCorrectionInputs(in), CorrectionCheck::Valid);
        CorrectionResult r = CalculateCorrection(in);
        for (Single v : {r.ExistingPowerFactor, r.ExistingAngle, r.ExistingKVA, r.ExistingKVAR, r.DesiredPowerFactor,
                         r.ProposedAngle, r.ProposedKVA, r.ProposedCurrent, r.ProposedKVAR})
            EXPECT_TRUE(std::isfinite(v)) << in.Volts << " V " << in.Amperes << " A " << in.Kilowatts;
    }
}

// ------------------------------------------------ decisions on exact values

namespace {

CorrectionInputs Typed(const char* volts, const char* amps, const char* kw, const char* desired) {
    return {Number::Typed(volts), Number::Typed(amps), Number::Typed(kw), Number::Typed(desired)};
}

}  // namespace

// Inputs a hand calculation puts a hair on the other side of a limit.
TEST(PowerFactor, AHairBeyondALimitIsBeyondIt) {
    // 1 000 000 W against 111 x 9009 = 999 999 VA; 2 671 000 W against
    // 617 x 4329 = 2 670 993 VA.
    EXPECT_EQ(CheckCorrectionInputs(Typed("111", "9009", "1000", "95")), CorrectionCheck::TruePowerExceeds);
    EXPECT_EQ(CheckCorrectionInputs(Typed("617", "4329", "2671", "95")), CorrectionCheck::TruePowerExceeds);
    // 811.1 / 1622.192 = .5000025 is above the desired .50; 559.4 / 964.48 =
    // .5800016 above .58.
    for (const CorrectionInputs& in : {Typed("208", "7799", "811.1", "50"), Typed("440", "2192", "559.4", "58")}) {
        EXPECT_EQ(CheckCorrectionInputs(in), CorrectionCheck::Valid);
        const CorrectionResult r = CalculateCorrection(in);
        EXPECT_EQ(r.Completed, 0);
        EXPECT_EQ(r.DesiredBelowExisting, 1);
    }
    // .4999975 is below .50: the difference of the two kvar is needed.
    const CorrectionResult below = CalculateCorrection(Typed("208", "7701", "800.9", "50"));
    ASSERT_EQ(below.Completed, 1);
    EXPECT_NEAR(CapacitiveKvarRequired(below), .006836, 5e-6);
    EXPECT_NE(CapacitiveKvarRequired(below), 0);
}

// 100 V x 10 A is 1 kVA, so the kilowatts are the existing power factor.
TEST(PowerFactor, BoundariesDecidedOnTheExactValues) {
    struct Case {
        const char *Kw, *Desired;
        CorrectionCheck Check;
        int16_t Completed, Below;
    } cases[] = {
        {"1", "95", CorrectionCheck::Valid, 0, 0},  // true power equal to the apparent: no error, no angle
        {"1.000001", "95", CorrectionCheck::TruePowerExceeds, 0, 0},
        {"1.000000001", "95", CorrectionCheck::TruePowerExceeds, 0, 0},
        {".9", "100", CorrectionCheck::Valid, 1, 0},
        {".9", "100.000001", CorrectionCheck::AboveHundred, 0, 0},
        {".9", "100.000000001", CorrectionCheck::AboveHundred, 0, 0},
        {".9", "90", CorrectionCheck::Valid, 1, 0},  // desired equal to existing
        {".900001", "90", CorrectionCheck::Valid, 0, 1},
        {".900000001", "90", CorrectionCheck::Valid, 0, 1},
        {".899999999", "90", CorrectionCheck::Valid, 1, 0},
    };
    for (const auto& c : cases) {
        const CorrectionInputs in = Typed("100", "10", c.Kw, c.Desired);
        EXPECT_EQ(CheckCorrectionInputs(in), c.Check) << c.Kw << " kW, " << c.Desired;
        if (c.Check != CorrectionCheck::Valid) continue;
        const CorrectionResult r = CalculateCorrection(in);
        EXPECT_EQ(r.Completed, c.Completed) << c.Kw << " kW, " << c.Desired;
        EXPECT_EQ(r.DesiredBelowExisting, c.Below) << c.Kw << " kW, " << c.Desired;
    }
    EXPECT_EQ(CapacitiveKvarRequired(CalculateCorrection(Typed("100", "10", ".9", "90"))), 0);
    // The search compares each cosine at its full precision with the exact
    // power factor: a billionth above the cosine of the 60 degree grid point
    // goes on to 59.95, a billionth below stays.
    const Single sixty = PhaseAngleSearch(Number::Typed(".5"));
    ASSERT_EQ(Picture("###.##", sixty), " 60.00");
    const double cosine = std::cos(double(sixty) * double(0.01745329f));
    char above[32], below[32];
    std::snprintf(above, sizeof above, "%.12f", cosine + 1e-9);
    std::snprintf(below, sizeof below, "%.12f", cosine - 1e-9);
    EXPECT_EQ(Picture("###.##", PhaseAngleSearch(Number::Typed(above))), " 59.95") << above;
    EXPECT_EQ(Picture("###.##", PhaseAngleSearch(Number::Typed(below))), " 60.00") << below;
}

// Every field at each of its limits, in every combination: each result is a
// number, or the check gives its message (or quietly waits for input).
TEST(PowerFactor, EveryFieldAtItsLimitsGivesNumbersOrAMessage) {
    for (const std::string& v : FieldLimits(3, false))
        for (const std::string& a : FieldLimits(4, false))
            for (const std::string& kw : FieldLimits(5, true))
                for (const std::string& pf : FieldLimits(3, false)) {
                    const CorrectionInputs in = Typed(v.c_str(), a.c_str(), kw.c_str(), pf.c_str());
                    const CorrectionCheck check = CheckCorrectionInputs(in);
                    const std::string what = v + " V " + a + " A " + kw + " kW " + pf + " %";
                    if (check != CorrectionCheck::Valid) {
                        EXPECT_TRUE(check == CorrectionCheck::Incomplete || CorrectionCheckMessage(check)) << what;
                        continue;
                    }
                    const CorrectionResult r = CalculateCorrection(in);
                    EXPECT_TRUE(r.ExactExistingPowerFactor.Valid() && r.ExactDesiredPowerFactor.Valid()) << what;
                    EXPECT_TRUE(AllFinite({r.ExistingPowerFactor, r.ExistingAngle, r.ExistingKVA, r.LineCurrent,
                                           r.ExistingKVAR, r.DesiredPowerFactor, r.ProposedAngle, r.ProposedKVA,
                                           r.ProposedCurrent, r.ProposedKVAR, CapacitiveKvarRequired(r)}))
                        << what;
                }
}
