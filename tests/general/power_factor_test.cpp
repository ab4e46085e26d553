#include <gtest/gtest.h>

#include <cmath>

#include "general/power_factor.h"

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
