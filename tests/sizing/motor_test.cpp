/*
 * Checks a motor branch circuit calculation from form-style inputs to printed lines. The tests
 * start from one worked example, change the fields under test, pass the inputs to
 * CalculateMotorCircuit with an in-out rating, and turn the result into text with
 * MotorCircuitText. The table current found from voltage and horsepower drives conductor and
 * overcurrent sizing, while the nameplate current feeds the overload line. Multiplier and rating
 * functions are also called directly, so their boundaries can be tested apart from the whole
 * calculation.
 */
#include <gtest/gtest.h>

#include <string>

#include "sizing/motor.h"
#include "tests/support/field_limits.h"

using namespace shell;
using namespace sizing;

namespace {

// These are positions in the calculation's lists, not physical values: horsepower code 10 selects
// the 5 HP row, and wire code 7 the 75 C THWN copper column. Reordering those lists would make the
// tests silently ask for other rows.
constexpr WireType TwCu60 = 1, ThwnCu75 = 7;
constexpr int16_t Hp1 = 6, Hp1_5 = 7, Hp5 = 10, Hp10 = 12, Hp1_6 = 1;

// The worked example: squirrel cage, full voltage, 230 V, 5 HP, F to V,
// THWN copper, 26-30 C, inverse time breaker, 27 A, 1.15, 40 C, 80 %.
MotorInputs Example() {
    // Value initialisation zeroes whatever is not assigned below, so a test that changes one field
    // of the returned copy has no indeterminate values in the rest.
    MotorInputs in{};
    // Deliberately different from the 28 A table current of a 5 HP motor at 230 V, so the expected
    // texts show which of the two each line uses.
    in.NameplateAmps = 27;
    in.ServiceFactor = 1.15f;
    in.TemperatureRise = 40;
    in.PowerFactorPercent = 80;
    in.MotorType = SquirrelCage;
    in.StartMethod = FullVoltageStart;
    in.Volts = 230;
    in.Horsepower = Hp5;
    in.CodeLetter = CodeFToV;
    in.Wire = ThwnCu75;
    // Range 2 has a correction factor of 1, so it leaves the ampacities as listed until a test
    // picks another range.
    in.Ambient = 2;
    in.Device = InverseTimeBreaker;
    return in;
}

}  // namespace

TEST(MotorCalculation, WorkedExampleAndItsTexts) {
    int16_t rating = 0;
    // The 28 A table current is raised by 1.25 to 35, then by the power factor multiplier 1.25 to
    // 43.75, which the 50 A conductor covers. The breaker starts again from 28: 28 x 1.25 x 2.5 =
    // 87.5, so the next standard rating is 90.
    const MotorResult r = CalculateMotorCircuit(Example(), rating);
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.TableCurrent, 28);
    // Size is a list position and not a gauge: 6 here is what the text prints as 8 Awg.
    EXPECT_EQ(r.Size, 6);
    EXPECT_EQ(rating, 90);
    const MotorLines l = MotorCircuitText(r);
    EXPECT_EQ(l.FullLoad125, "  35.00");
    EXPECT_EQ(l.InverseAmbient, "   1.00");
    EXPECT_EQ(l.PowerFactor, "   1.25");
    EXPECT_EQ(l.Required, "  43.75");
    EXPECT_EQ(l.Listed, "  50.00");
    EXPECT_EQ(l.Ambient, "   1.00");
    EXPECT_EQ(l.Adjusted, "  50.00");
    EXPECT_EQ(l.Size, "   8  Awg.");
    // The overload is taken from the nameplate, 27 x 1.25 = 33.75; using the table current would
    // give 35.
    EXPECT_EQ(l.Overload, " 27 Amps x 125 % =  33.75 Amps");
    EXPECT_EQ(l.Protection, "  87.50 Amps:   Next Std. Size = 90 Amps");
}

TEST(MotorCalculation, ConductorFromTheTableCurrentAndConditions) {
    struct Case {
        const char* What;
        Single Volts;
        int16_t Hp;
        Single Pf;
        WireType Wire;
        AmbientRange Ambient;
        // Required is already divided by the ambient factor, while Adjusted is the listed ampacity
        // multiplied by it, so the two are not to be compared directly. In the kcmil case 240 x
        // .82 = 196.80 is below 217.99 yet sufficient, because it has to cover the 178.75 A from
        // before the correction; 215 x .82 = 176.30 would not.
        const char* Required;
        const char* Size;
        const char* Inverse;
        const char* Adjusted;
    };
    const Case cases[] = {
        // 100 x 1.43 x 1.25 = 178.75 -> 3/0 (200 A at 75 C)
        {"115 V group, power factor 70", 115, Hp10, 70, ThwnCu75, 2, " 178.75", " 3/0  Awg.", "   1.00", " 200.00"},
        // 178.75 / .82 = 217.99: 250 kcmil carries 215 at 60 C, 300 kcmil 240
        {"kcmil size at 36-40 C", 120, Hp10, 70, TwCu60, 4, " 217.99", " 300 Kcmil", "   1.22", " 196.80"},
        // 8.8 x 1 x 1.25 = 11: the smallest listed size carries it
        {"208 V group", 208, Hp1, 100, ThwnCu75, 2, "  11.00", "  14  Awg.", "   1.00", "  20.00"},
        // 16 x 1.25 / 1.05 = 19.05: at 21-25 C 75 C wire carries more than listed
        {"ambient above one", 110, Hp1, 100, ThwnCu75, 1, "  19.05", "  14  Awg.", "   0.95", "  21.00"},
    };
    for (const Case& c : cases) {
        MotorInputs in = Example();
        in.Volts = static_cast<int16_t>(c.Volts);
        in.Horsepower = c.Hp;
        in.PowerFactorPercent = c.Pf;
        in.Wire = c.Wire;
        in.Ambient = c.Ambient;
        int16_t rating = 0;
        const MotorResult r = CalculateMotorCircuit(in, rating);
        ASSERT_TRUE(r.Found) << c.What;
        const MotorLines l = MotorCircuitText(r);
        EXPECT_EQ(l.Required, c.Required) << c.What;
        EXPECT_EQ(l.Size, c.Size) << c.What;
        EXPECT_EQ(l.InverseAmbient, c.Inverse) << c.What;
        EXPECT_EQ(l.Adjusted, c.Adjusted) << c.What;
    }
}

// The multiplier comes from matching listed percentages. A power factor of 0 gives 1, the same as
// 100 percent, so an unset field neither raises the current nor causes a division by zero.
TEST(MotorCalculation, PowerFactorMultipliers) {
    const std::pair<Single, Single> cases[] = {{70, 1.43f}, {75, 1.33f}, {80, 1.25f}, {85, 1.18f},
                                               {90, 1.11f}, {95, 1.05f}, {100, 1.0f}, {0, 1.0f}};
    for (auto [percent, multiplier] : cases) EXPECT_EQ(PowerFactorMultiplier(percent), multiplier) << percent;
    MotorInputs in = Example();
    in.PowerFactorPercent = 100;
    int16_t rating = 0;
    EXPECT_EQ(MotorCircuitText(CalculateMotorCircuit(in, rating)).PowerFactor, "   1.00");
}

TEST(MotorCalculation, OvercurrentMultipliersForEveryRow) {
    struct Case {
        int16_t Motor, Start, Code;
        // The table current matters in the autotransformer rows without a code letter: 30 A still
        // takes 2.5 for the first device and 30.5 A takes 2.0. With code F to V the multiplier
        // stays 2.5 even at 100 A.
        Single Flc;
        // The columns follow the device codes 1 to 4: non-time-delay fuse, time-delay fuse,
        // instantaneous trip breaker, inverse time breaker. Device codes start at 1, hence the d -
        // 1 below.
        Single ByDevice[4];
    };
    const Case cases[] = {
        {SquirrelCage, FullVoltageStart, NoCodeLetter, 28, {3.0f, 1.75f, 7.0f, 2.5f}},
        {SquirrelCage, ResistorStart, CodeFToV, 28, {3.0f, 1.75f, 7.0f, 2.5f}},
        {SquirrelCage, ReactorStart, CodeBToE, 28, {2.5f, 1.75f, 7.0f, 2.0f}},
        {SquirrelCage, FullVoltageStart, CodeA, 28, {1.5f, 1.5f, 7.0f, 1.5f}},
        {SquirrelCage, AutotransformerStart, NoCodeLetter, 100, {2.0f, 1.75f, 7.0f, 2.0f}},
        {SquirrelCage, AutotransformerStart, NoCodeLetter, 30.5f, {2.0f, 1.75f, 7.0f, 2.0f}},
        {SquirrelCage, AutotransformerStart, NoCodeLetter, 30, {2.5f, 1.75f, 7.0f, 2.0f}},
        {SquirrelCage, AutotransformerStart, NoCodeLetter, 16, {2.5f, 1.75f, 7.0f, 2.0f}},
        {SquirrelCage, AutotransformerStart, CodeFToV, 100, {2.5f, 1.75f, 7.0f, 2.0f}},
        {SquirrelCage, AutotransformerStart, CodeBToE, 16, {2.0f, 1.75f, 7.0f, 2.0f}},
        {SquirrelCage, AutotransformerStart, CodeA, 16, {1.5f, 1.5f, 7.0f, 1.5f}},
        {WoundRotor, FullVoltageStart, NoCodeLetter, 28, {1.5f, 1.5f, 7.0f, 1.5f}},
        {WoundRotor, AutotransformerStart, NoCodeLetter, 16, {1.5f, 1.5f, 7.0f, 1.5f}},
    };
    for (const Case& c : cases)
        for (OvercurrentDevice d = 1; d <= 4; ++d)
            EXPECT_EQ(OvercurrentMultiplier(c.Motor, c.Start, c.Code, d, c.Flc), c.ByDevice[d - 1])
                << c.Motor << " " << c.Start << " " << c.Code << " " << c.Flc << " device " << d;
}

TEST(MotorCalculation, AutotransformerStartUsesTheTableCurrent) {
    // 1 HP at 115 V is 16 A, 10 HP 100 A; the nameplate does not count.
    for (auto [hp, expected] : {std::pair{Hp1, "  40.00 Amps"}, std::pair{Hp10, " 200.00 Amps"}}) {
        MotorInputs in = Example();
        in.Volts = 115;
        in.Horsepower = hp;
        in.PowerFactorPercent = 100;
        in.CodeLetter = NoCodeLetter;
        in.StartMethod = AutotransformerStart;
        in.Device = NonTimeDelayFuse;
        // The 50 A is above the 30 A limit on purpose. If the nameplate chose the multiplier, the
        // 1 HP motor would get 16 x 2.0 = 32 A instead of the expected 40 A.
        in.NameplateAmps = 50;
        int16_t rating = 0;
        const MotorLines l = MotorCircuitText(CalculateMotorCircuit(in, rating));
        EXPECT_EQ(l.Protection, expected);  // 16 x 2.5 and 100 x 2.0 are standard ratings
    }
}

// A service factor of at least 1.15 gives 125 percent whatever the rise. Below that, a rise above
// 0 and up to 40 C also gives 125, and everything else 115. A rise of 0 therefore counts as not
// stated, not as a cool motor.
TEST(MotorCalculation, OverloadMultiplier) {
    struct Case {
        Single ServiceFactor, Rise, Multiplier;
        const char* Text;
    };
    const Case cases[] = {
        {1.15f, 0, 1.25f, " 27 Amps x 125 % =  33.75 Amps"}, {1.1f, 41, 1.15f, " 27 Amps x 115 % =  31.05 Amps"},
        {1.1f, 0, 1.15f, " 27 Amps x 115 % =  31.05 Amps"},  {1.0f, 40, 1.25f, " 27 Amps x 125 % =  33.75 Amps"},
        {1.0f, 1, 1.25f, " 27 Amps x 125 % =  33.75 Amps"},  {1.14f, 0, 1.15f, " 27 Amps x 115 % =  31.05 Amps"},
    };
    // Each pair is checked twice, directly and through the printed line, so a field that is not
    // passed on by the calculation shows up as well as a wrong multiplier.
    for (const Case& c : cases) {
        EXPECT_EQ(OverloadMultiplier(c.ServiceFactor, c.Rise), c.Multiplier) << c.ServiceFactor << " " << c.Rise;
        MotorInputs in = Example();
        in.ServiceFactor = c.ServiceFactor;
        in.TemperatureRise = c.Rise;
        int16_t rating = 0;
        EXPECT_EQ(MotorCircuitText(CalculateMotorCircuit(in, rating)).Overload, c.Text)
            << c.ServiceFactor << " " << c.Rise;
    }
    MotorInputs odd = Example();
    odd.NameplateAmps = 2.5f;
    int16_t rating = 0;
    EXPECT_EQ(MotorCircuitText(CalculateMotorCircuit(odd, rating)).Overload,
              " 2.5 Amps x 125 % =   3.13 Amps");  // 3.125: the half goes up
}

TEST(MotorCalculation, NextStandardSize) {
    struct Case {
        const char* What;
        Single Volts;
        int16_t Hp;
        OvercurrentDevice Device;
        // The rating is returned even when it equals the calculated amperes; only the text leaves
        // out the next size in that case.
        int16_t Rating;
        const char* Text;
    };
    const Case cases[] = {
        // 28 x 2.5 = 70 is itself a standard rating: no next size shown
        {"equal to a standard rating", 230, Hp5, InverseTimeBreaker, 70, "  70.00 Amps"},
        // 20 x 2.5 = 50
        {"equal at 115 V", 115, Hp1_5, InverseTimeBreaker, 50, "  50.00 Amps"},
        // 2.2 x 1.75 = 3.85: fuses go down to 10 A
        {"time-delay fuse below 10 A", 230, Hp1_6, TimeDelayFuse, 10, "   3.85 Amps:   Next Std. Size = 10 Amps"},
        // 2.2 x 2.5 = 5.5: breakers start at 15 A
        {"breaker below 15 A", 230, Hp1_6, InverseTimeBreaker, 15, "   5.50 Amps:   Next Std. Size = 15 Amps"},
        // 56 x 7 = 392
        {"instantaneous trip", 115, Hp5, InstantaneousTripBreaker, 400, " 392.00 Amps:   Next Std. Size = 400 Amps"},
    };
    for (const Case& c : cases) {
        MotorInputs in = Example();
        in.Volts = static_cast<int16_t>(c.Volts);
        in.Horsepower = c.Hp;
        in.Device = c.Device;
        // At 100 percent the power factor multiplier is 1, so the amperes are just table current
        // times device multiplier. With the example's 80 percent the first case would be 87.5 A
        // instead of 70.
        in.PowerFactorPercent = 100;
        int16_t rating = 0;
        const MotorResult r = CalculateMotorCircuit(in, rating);
        EXPECT_EQ(rating, c.Rating) << c.What;
        EXPECT_EQ(MotorCircuitText(r).Protection, c.Text) << c.What;
    }
}

TEST(MotorCalculation, WireThatMayNotBeUsedAtTheAmbientGivesNoSize) {
    MotorInputs in = Example();
    in.Wire = TwCu60;
    in.Ambient = 9;  // 61-70 C: factor 0 for 60 C wire
    // A nonzero start value makes it visible that a calculation without a conductor size leaves
    // the caller's rating alone.
    int16_t rating = 45;
    const MotorResult r = CalculateMotorCircuit(in, rating);
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(rating, 45);
    EXPECT_EQ(MotorCircuitText(r).Size, "");
}

// Each boundary exactly on it and a millionth and a billionth beside it, with
// the typed values as the form holds them.
TEST(MotorCalculation, BoundariesDecidedOnTheExactValues) {
    // The values go in as decimal text because a single-precision literal could not tell
    // 1.149999999 from 1.15, and the boundary cases would collapse into one.
    const auto typed = [](const char* text) { return Number::Typed(text); };
    struct Overload {
        const char *ServiceFactor, *Rise;
        const char* Multiplier;
    } overloads[] = {
        {"1.15", "0", "1.25"},           {"1.149999", "0", "1.15"},       {"1.149999999", "0", "1.15"},
        {"1.150000001", "0", "1.25"},    {"1.0", "40", "1.25"},           {"1.0", "40.000001", "1.15"},
        {"1.0", "40.000000001", "1.15"}, {"1.0", "39.999999999", "1.25"}, {"1.0", "0.000000001", "1.25"},
    };
    for (const auto& c : overloads)
        EXPECT_EQ(NumberText(OverloadMultiplier(typed(c.ServiceFactor), typed(c.Rise))),
                  std::string(" ") + c.Multiplier)
            << c.ServiceFactor << " / " << c.Rise;

    // The power factor multiplier takes the listed percent only.
    EXPECT_EQ(NumberText(PowerFactorMultiplier(typed("80"))), " 1.25");
    // There is no rounding to the nearest listed percentage and no interpolation: a millionth away
    // from 80 already falls back to a multiplier of 1.
    EXPECT_EQ(NumberText(PowerFactorMultiplier(typed("80.000001"))), " 1");
    EXPECT_EQ(NumberText(PowerFactorMultiplier(typed("79.999999999"))), " 1");

    // Overcurrent amperes against the standard ratings, and the fuse's 10 A.
    struct Rating {
        OvercurrentDevice Device;
        const char* Amps;
        int16_t Rating;
    } ratings[] = {
        {InverseTimeBreaker, "90", 90},
        {InverseTimeBreaker, "90.000001", 100},
        {InverseTimeBreaker, "90.000000001", 100},
        {InverseTimeBreaker, "89.999999999", 90},
        {TimeDelayFuse, "10", 10},
        {TimeDelayFuse, "10.000001", 15},
        {TimeDelayFuse, "10.000000001", 15},
        {InverseTimeBreaker, "6000.000000001", -1},
    };
    for (const auto& c : ratings) {
        // Above 6000 A there is no standard rating to return, and -1 must still be the value after
        // the call. The other rows must replace it.
        int16_t rating = -1;
        NextStandardRating(c.Device, typed(c.Amps), rating);
        EXPECT_EQ(rating, c.Rating) << c.Amps;
    }

    // The conductor: 24 A (2 HP, 115 V) x 1.25 / 1 x 1.25 = 37.5 A needs
    // 8 AWG TW (40 A); 115 V with power factor 75 (1.33): 24 x 1.33 x 1.25 =
    // 39.9 A still 8 AWG. Through the calculation the overcurrent amperes
    // 24 x 1.25 x 3 = 90 exactly take 90 and print no next size.
    MotorInputs in = Example();
    in.Volts = 115;
    in.Horsepower = 8;  // 2 HP
    in.Wire = TwCu60;
    in.Device = NonTimeDelayFuse;
    int16_t rating = 0;
    MotorResult r = CalculateMotorCircuit(in, rating);
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.SizeLabel, "   8");
    // NextRating holds 90 although the line below prints no next size, so code reading the result
    // must compare it with the amperes to know whether the rating was rounded up.
    EXPECT_EQ(r.NextRating, 90);
    EXPECT_EQ(MotorCircuitText(r).Protection, "  90.00 Amps");
}

// Every nameplate field at each of its limits, on every voltage and
// horsepower and the extreme conditions: numbers on every line, or no size.
TEST(MotorCalculation, EveryFieldAtItsLimitsGivesNumbersOrNoSize) {
    // 110, 115 and 120 V share the table's 115 V group. The horsepower loop below steps by 11, so
    // it samples rows 1, 12, 23 and so on up to HorsepowerCount.
    const int16_t voltages[] = {110, 115, 120, 208, 220, 230, 240};
    for (const std::string& amps : FieldLimits(4, true))
        for (const std::string& sf : FieldLimits(4, true))
            for (const std::string& rise : FieldLimits(2, false))
                for (const char* pf : {"", "0", "70", "100", "999"})
                    for (int16_t volts : voltages)
                        for (int16_t hp = 1; hp <= HorsepowerCount; hp += 11)
                            for (WireType wire : {WireType{1}, WireType{21}})
                                for (AmbientRange ambient : {AmbientRange{1}, AmbientRange{10}})
                                    for (OvercurrentDevice device : {NonTimeDelayFuse, InverseTimeBreaker}) {
                                        MotorInputs in = Example();
                                        in.NameplateAmps = Number::Typed(amps);
                                        in.ServiceFactor = Number::Typed(sf);
                                        in.TemperatureRise = Number::Typed(rise);
                                        in.PowerFactorPercent = Number::Typed(pf);
                                        in.Volts = volts;
                                        in.Horsepower = hp;
                                        // Without a code letter this start method chooses its
                                        // multiplier by table current, so the small and large
                                        // motors in the loop take both sides of the 30 A limit.
                                        in.StartMethod = AutotransformerStart;
                                        in.CodeLetter = NoCodeLetter;
                                        in.Wire = wire;
                                        in.Ambient = ambient;
                                        in.Device = device;
                                        int16_t rating = 0;
                                        const MotorResult r = CalculateMotorCircuit(in, rating);
                                        const std::string what =
                                            amps + " A " + sf + " SF " + rise + " C " + std::string(pf) + " %";
                                        // Found is not asserted, since some combinations may have
                                        // no size. The numbers must be finite either way, because
                                        // the text is built from the result in both cases.
                                        EXPECT_TRUE(AllFinite({r.TableCurrent, r.PowerFactor, r.AmbientFactor,
                                                               r.RequiredAmpacity, r.ListedAmpacity, r.Overcurrent,
                                                               r.OvercurrentAmps, r.Overload}))
                                            << what;
                                        const MotorLines l = MotorCircuitText(r);
                                        EXPECT_TRUE(NoBrokenNumber(l.FullLoad125 + l.InverseAmbient + l.PowerFactor +
                                                                   l.Required + l.Listed + l.Ambient + l.Adjusted +
                                                                   l.Overload + l.Protection))
                                            << what;
                                    }
}
