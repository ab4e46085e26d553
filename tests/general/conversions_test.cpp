/*
 * Runs the load and motor conversions from tables: one X goes through both directions of a pair,
 * first as volt-amperes or horsepower, then as amperes, and the results are compared as picture
 * text, so that rounding and overflow marks are tested too.
 */
#include <gtest/gtest.h>

#include "general/conversions.h"

using namespace general;
using namespace shell;

TEST(Conversions, LoadAmperesAndVoltAmperes) {
    // The three-phase figures rest on 1.73 for the root of 3: 208 x 1.73 x 10000 x .9 = 3238560,
    // where 1.732 would give 3242304.
    struct Case {
        Single Phase, Volts, X, Pf;
        const char* Amperes;  // "#####.##" of X as volt-amperes
        const char* Va;       // "#########.##" of X as amperes
    } cases[] = {
        {1, 120, 1200, 100, "   10.00", "   144000.00"},
        {3, 208, 10000, 90, "   30.88", "  3238560.00"},
        {3, 480, 10, 80, "    0.02", "     6643.20"},
        {1, 120, 10, 100, "    0.08", "     1200.00"},
        // A power factor field takes up to 999 percent; the formula stands.
        {1, 110, 99999, 999, "   91.00", "109888896.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Picture("#####.##", LoadAmperes(c.Phase, c.Volts, c.X, c.Pf)), c.Amperes)
            << c.Phase << " ph " << c.Volts << " V " << c.X;
        EXPECT_EQ(Picture("#########.##", LoadVoltAmperes(c.Phase, c.Volts, c.X, c.Pf)), c.Va)
            << c.Phase << " ph " << c.Volts << " V " << c.X;
    }
}

TEST(Conversions, MotorAmperesAndHorsepower) {
    // A horsepower counts as 746 watts: in the last row 999 x 746 / (110 x .01 x .01) is about
    // 67750364, which a Single holds as 67750360.
    struct Case {
        Single Phase, Volts, X, Pf, Eff;
        const char* Amperes;     // "#######.#" of X as horsepower
        const char* Horsepower;  // "#####" of X as amperes
    } cases[] = {
        {3, 460, 10, 85, 90, "     12.3", "    8"},
        {1, 230, 2, 80, 80, "     10.1", "    0"},
        {1, 230, 20, 80, 75, "    108.1", "    4"},  // 3.70 hp shows as 4
        {3, 460, 14, 85, 90, "     17.2", "   11"},
        {1, 110, 999, 1, 1, "%67750360.0", "    0"},  // too wide for the picture
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Picture("#######.#", MotorAmperes(c.Phase, c.Volts, c.X, c.Pf, c.Eff)), c.Amperes)
            << c.Phase << " ph " << c.Volts << " V " << c.X;
        EXPECT_EQ(Picture("#####", MotorHorsepower(c.Phase, c.Volts, c.X, c.Pf, c.Eff)), c.Horsepower)
            << c.Phase << " ph " << c.Volts << " V " << c.X;
    }
    // The picture rounds to whole horsepower, so the fraction is checked on the value itself: 230
    // x 20 x .8 x .75 / 746 = 3.70.
    EXPECT_NEAR(MotorHorsepower(1, 230, 20, 80, 75), 3.70f, .005f);
}
