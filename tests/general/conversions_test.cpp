#include <gtest/gtest.h>

#include "general/conversions.h"

TEST(Conversions, LoadAmperesAndVoltAmperes) {
    struct Case {
        Single phase, volts, x, pf;
        const char* amperes;  // "#####.##" of X as volt-amperes
        const char* va;       // "#########.##" of X as amperes
    } cases[] = {
        {1, 120, 1200, 100, "   10.00", "   144000.00"},
        {3, 208, 10000, 90, "   30.88", "  3238560.00"},
        {3, 480, 10, 80, "    0.02", "     6643.20"},
        {1, 120, 10, 100, "    0.08", "     1200.00"},
        // A power factor field takes up to 999 percent; the formula stands.
        {1, 110, 99999, 999, "   91.00", "109888896.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Picture("#####.##", LoadAmperes(c.phase, c.volts, c.x, c.pf)), c.amperes)
            << c.phase << " ph " << c.volts << " V " << c.x;
        EXPECT_EQ(Picture("#########.##", LoadVoltAmperes(c.phase, c.volts, c.x, c.pf)), c.va)
            << c.phase << " ph " << c.volts << " V " << c.x;
    }
}

TEST(Conversions, MotorAmperesAndHorsepower) {
    struct Case {
        Single phase, volts, x, pf, eff;
        const char* amperes;     // "#######.#" of X as horsepower
        const char* horsepower;  // "#####" of X as amperes
    } cases[] = {
        {3, 460, 10, 85, 90, "     12.3", "    8"},
        {1, 230, 2, 80, 80, "     10.1", "    0"},
        {1, 230, 20, 80, 75, "    108.1", "    4"},  // 3.70 hp shows as 4
        {3, 460, 14, 85, 90, "     17.2", "   11"},
        {1, 110, 999, 1, 1, "%67750360.0", "    0"},  // too wide for the picture
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Picture("#######.#", MotorAmperes(c.phase, c.volts, c.x, c.pf, c.eff)), c.amperes)
            << c.phase << " ph " << c.volts << " V " << c.x;
        EXPECT_EQ(Picture("#####", MotorHorsepower(c.phase, c.volts, c.x, c.pf, c.eff)), c.horsepower)
            << c.phase << " ph " << c.volts << " V " << c.x;
    }
    EXPECT_NEAR(MotorHorsepower(1, 230, 20, 80, 75), 3.70f, .005f);
}
