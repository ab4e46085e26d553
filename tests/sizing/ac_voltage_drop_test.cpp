/*
 * Checks the voltage drop of an AC circuit from its typed inputs to the text shown for it. Inputs
 * builds the request, CalculateAcVoltageDrop picks a table and works out impedance, drop, voltage
 * at the load and percent, and AcVoltageDropText words the outcome. Ok() has to be checked before
 * the figures are used, and HasPercent before the percent. Drops are kept as exact sums of square
 * roots, which the RootSum test covers on its own, so that a limit can be compared without
 * rounding error.
 */
#include "sizing/ac_voltage_drop.h"

#include <gtest/gtest.h>

#include "shell/numbers.h"
#include "tests/support/code_tables_2023.h"

using namespace codes;
using namespace shell;
using namespace sizing;

namespace {

using codes::Metal;
using codes::RacewayMaterial;

// Quantities come in as text and go through Exact::Parse, so a decimal such as 0.1 is not bent by
// a binary double first. Text that is not a number can be passed too, and the refusal test relies
// on that.
AcVoltageDropInputs Inputs(int phases, const char* volts, const char* amps, const char* feet, const char* size,
                           Metal metal, RacewayMaterial raceway, const char* pf) {
    AcVoltageDropInputs in;
    in.Phases = phases;
    in.SourceVolts = Exact::Parse(volts);
    in.Amperes = Exact::Parse(amps);
    in.LengthFeet = Exact::Parse(feet);
    in.Size = size;
    in.Metal = metal;
    in.Raceway = raceway;
    in.PowerFactorPercent = Exact::Parse(pf);
    return in;
}

// Each row gives a circuit, the table it should be worked from and the four printed figures. One
// phase counts the run twice, out and back, and three phases take sqrt(3) instead: the 65 A
// circuit drops 2 x 65 x 0.11345 = 14.75 V on one and 12.77 V on three.
TEST(AcVoltageDrop, ImpedanceDropAndPercentByTable9OrTable8) {
    struct Case {
        int Phases;
        const char *Volts, *Amps, *Feet, *Size;
        Metal Conductor;
        RacewayMaterial Raceway;
        const char* Pf;
        DropBasis Basis;
        const char *Impedance, *Dropped, *AtLoad, *Percent;
    };
    const Metal Cu = Metal::Copper, Al = Metal::Aluminum;
    const RacewayMaterial Steel = RacewayMaterial::Steel, AlConduit = RacewayMaterial::Aluminum,
                          Pvc = RacewayMaterial::Pvc;
    const DropBasis Ac = DropBasis::AcImpedance, Dc = DropBasis::DcResistance;
    // clang-format off
    const Case cases[] = {
        // Ze = 0.10 x .85 + 0.054 x .5268 = 0.1134; sqrt(3) x 65 x Ze = 12.77 V on 480 V.
        {3, "480", "65", "1000", "2/0", Cu, Steel, "85", Ac, "  0.1134", "  12.77", " 467.23", "   2.66"},
        {1, "480", "65", "1000", "2/0", Cu, Steel, "85", Ac, "  0.1134", "  14.75", " 465.25", "   3.07"},
        // Aluminum conduit: R 0.067 and the PVC column's XL 0.041.
        {3, "480", "230", "250", "4/0", Cu, AlConduit, "85", Ac, "  0.0785", "   7.82", " 472.18", "   1.63"},
        // Unity power factor: R alone, 2 x 20 x 2.0 x 100 / 1000.
        {1, "120", "20", "100", "12", Cu, Pvc, "100", Ac, "  2.0000", "   8.00", " 112.00", "   6.67"},
        // 60 %: sin .8, Ze = 2.0 x .6 + 0.068 x .8 = 1.2544.
        {1, "240", "10", "1000", "12", Cu, Steel, "60", Ac, "  1.2544", "  25.09", " 214.91", "  10.45"},
        // Above 1000 kcmil: Table 8's 0.0103 at unity power factor, whatever is typed.
        {1, "240", "100", "1000", "1250", Cu, Steel, "85", Dc, "  0.0103", "   2.06", " 237.94", "   0.86"},
        {3, "480", "400", "500", "2000", Al, Pvc, "70", Dc, "  0.0106", "   3.67", " 476.33", "   0.76"},
        // Table 9 leaves 14 AWG aluminum blank: Table 8's 5.17.
        {1, "120", "10", "100", "14", Al, Pvc, "85", Dc, "  5.1700", "  10.34", " 109.66", "   8.62"},
        {3, "208", "0", "100", "10", Cu, Pvc, "85", Ac, "  1.0463", "   0.00", " 208.00", "   0.00"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const AcVoltageDrop d = CalculateAcVoltageDrop(
            Nec2023(), Inputs(c.Phases, c.Volts, c.Amps, c.Feet, c.Size, c.Conductor, c.Raceway, c.Pf));
        const std::string what = std::to_string(c.Phases) + " phase " + c.Size + " " + c.Pf + " %";
        // A refused circuit has no figures worth comparing, so the test stops here.
        ASSERT_TRUE(d.Ok()) << what;
        EXPECT_EQ(d.Basis, c.Basis) << what;
        // Pictures round only for print. The drop is worked from the unrounded impedance, so
        // multiplying the printed figures can differ in the last place.
        EXPECT_EQ(Picture("###.####", d.Impedance.Value()), c.Impedance) << what;
        EXPECT_EQ(Picture("####.##", d.VoltsDropped.Value()), c.Dropped) << what;
        EXPECT_EQ(Picture("####.##", d.VoltsAtLoad), c.AtLoad) << what;
        // The percent is taken of the source voltage, not of the voltage at the load: 12.77 of 480
        // is 2.66.
        EXPECT_EQ(Picture("####.##", d.Percent.Value()), c.Percent) << what;
    }
}

// A limit is compared with the drop itself, not with a rounded figure: on
// it, a millionth either side, and the three-phase root.
TEST(AcVoltageDrop, ComparesWithALimitExactlyWhereTheDropIsRational) {
    // 2 x 20 x 2.0 x 100 / 1000 is 8 V, and 8 of 120 V is 20/3 percent. That has no finite
    // decimal, so only a fraction can give 0 from Compare; the two six-place decimals around it
    // must give -1 and 1.
    const AcVoltageDrop unity = CalculateAcVoltageDrop(
        Nec2023(), Inputs(1, "120", "20", "100", "12", Metal::Copper, RacewayMaterial::Pvc, "100"));
    ASSERT_TRUE(unity.VoltsDropped.IsRational());
    EXPECT_EQ(unity.VoltsDropped.RationalValue(), Exact(8));
    EXPECT_EQ(unity.Percent.RationalValue(), Exact::Ratio(20, 3));
    EXPECT_EQ(unity.Percent.Compare(Exact::Ratio(20, 3)), 0);
    EXPECT_EQ(unity.Percent.Compare(Exact::Parse("6.666667")), -1);
    EXPECT_EQ(unity.Percent.Compare(Exact::Parse("6.666666")), 1);

    // 60 % has a rational sine: 25.088 V exactly.
    const AcVoltageDrop sixty = CalculateAcVoltageDrop(
        Nec2023(), Inputs(1, "240", "10", "1000", "12", Metal::Copper, RacewayMaterial::Steel, "60"));
    EXPECT_EQ(sixty.VoltsDropped.RationalValue(), Exact::Parse("25.088"));
    EXPECT_EQ(sixty.VoltsDropped.Compare(Exact::Parse("25.088001")), -1);
    EXPECT_EQ(sixty.VoltsDropped.Compare(Exact::Parse("25.087999")), 1);

    // sqrt(3) x 10 x 2.0 = 34.64101615137754...
    const AcVoltageDrop three = CalculateAcVoltageDrop(
        Nec2023(), Inputs(3, "480", "10", "1000", "12", Metal::Copper, RacewayMaterial::Pvc, "100"));
    EXPECT_FALSE(three.VoltsDropped.IsRational());
    // The two bounds are 1e-13 apart with the true value between them, so the sign has to be right
    // about fourteen digits in.
    EXPECT_EQ(three.VoltsDropped.Compare(Exact::Parse("34.6410161513775")), 1);
    EXPECT_EQ(three.VoltsDropped.Compare(Exact::Parse("34.6410161513776")), -1);

    // The issue's circuit, 2.6608 %: within 2.67, not within 2.66.
    const AcVoltageDrop pf85 = CalculateAcVoltageDrop(
        Nec2023(), Inputs(3, "480", "65", "1000", "2/0", Metal::Copper, RacewayMaterial::Steel, "85"));
    // This percent prints as 2.66, yet it is over a limit of 2.66. A check made on the printed
    // figure would let the circuit pass.
    EXPECT_EQ(pf85.Percent.Compare(Exact::Parse("2.66")), 1);
    EXPECT_EQ(pf85.Percent.Compare(Exact::Parse("2.67")), -1);
}

// Each row spoils one input of a circuit that is otherwise accepted, so the status names that
// input. A power factor must be above 0 and at most 100, and 100.001 is refused, not cut back to
// 100.
TEST(AcVoltageDrop, RefusesWhatItCannotWorkOn) {
    struct Case {
        const char* What;
        AcVoltageDropInputs In;
        // A pointer, because the rows use two different table sets and a reference member would
        // have to be bound in the same way for each.
        const codes::CodeTables* Tables;
        AcDropStatus Status;
    };
    auto in = [](int phases, const char* size, const char* pf, const char* amps = "10") {
        return Inputs(phases, "240", amps, "100", size, Metal::Copper, RacewayMaterial::Steel, pf);
    };
    const codes::CodeTables* nec = &Nec2023();
    const Case cases[] = {
        {"two phases", in(2, "12", "85"), nec, AcDropStatus::BadPhases},
        {"power factor 0", in(1, "12", "0"), nec, AcDropStatus::BadPowerFactor},
        {"power factor 100.001", in(1, "12", "100.001"), nec, AcDropStatus::BadPowerFactor},
        {"power factor not a number", in(1, "12", "8.5.1"), nec, AcDropStatus::BadPowerFactor},
        {"no such size", in(1, "5", "85"), nec, AcDropStatus::NoSize},
        {"negative current", in(1, "12", "85", "-1"), nec, AcDropStatus::BadInput},
        {"no such size in the built-in set", in(1, "5", "85"), &codes::TablesFor(Edition::Builtin),
         AcDropStatus::NoSize},
    };
    for (const Case& c : cases) EXPECT_EQ(CalculateAcVoltageDrop(*c.Tables, c.In).Status, c.Status) << c.What;

    // The built-in set has no impedance table: its DC resistance, 1.93 for
    // 12 AWG copper, at unity power factor (2 x 10 x 1.93 x 100 / 1000).
    const AcVoltageDrop builtin = CalculateAcVoltageDrop(codes::TablesFor(Edition::Builtin), in(1, "12", "85"));
    ASSERT_TRUE(builtin.Ok());
    EXPECT_EQ(builtin.Basis, DropBasis::DcResistance);
    // The power factor of 85 that was passed in plays no part here; with it the drop would be
    // lower than 3.86.
    EXPECT_EQ(builtin.VoltsDropped.RationalValue(), Exact::Parse("3.86"));

    // No source voltage: no percent, and the text says so.
    const AcVoltageDrop d = CalculateAcVoltageDrop(
        Nec2023(), Inputs(1, "0", "10", "100", "12", Metal::Copper, RacewayMaterial::Steel, "85"));
    ASSERT_TRUE(d.Ok());
    EXPECT_FALSE(d.HasPercent);
    EXPECT_EQ(AcVoltageDropText(Nec2023(), d).Percent, "No Source Voltage");
}

TEST(AcVoltageDrop, TextNamesTheFactorsAndTheTable) {
    const AcVoltageDropLines ac = AcVoltageDropText(
        Nec2023(), CalculateAcVoltageDrop(
                       Nec2023(), Inputs(3, "480", "65", "1000", "2/0", Metal::Copper, RacewayMaterial::Steel, "85")));
    EXPECT_EQ(ac.Impedance, "  0.1134 Ohms per 1000 ft");
    EXPECT_EQ(ac.Dropped, "  12.77 Volts");
    EXPECT_EQ(ac.Percent, "   2.66 Percent");
    // The sine is sqrt(1 - .85 x .85) = sqrt(.2775) = 0.5268. R and XL are shown with the table's
    // own digits, so a reader can look them up and repeat the sum.
    EXPECT_EQ(ac.Derivation, "Ze = R 0.10 x PF 0.8500 + XL 0.054 x sin 0.5268");
    EXPECT_EQ(ac.Edition, "NEC 2023: Ch. 9 T9");

    const AcVoltageDropLines dc = AcVoltageDropText(
        Nec2023(), CalculateAcVoltageDrop(Nec2023(), Inputs(1, "240", "100", "1000", "1250", Metal::Copper,
                                                            RacewayMaterial::Steel, "85")));
    // The circuit was given 85 %, but the text says 100 % because that is what the DC figure was
    // worked at.
    EXPECT_EQ(dc.Derivation, "Not in Ch. 9 T9: DC resistance 0.0103 at PF 100 %");
    EXPECT_EQ(dc.Edition, "NEC 2023: Ch. 9 T8");
}

// A sum is A sqrt(U) + B sqrt(V), and it counts as rational only if no root is left. 1 sqrt(2) + 1
// sqrt(8) is a trap: 2 x 8 = 16 is a perfect square, yet the sum is 3 sqrt(2) and stays
// irrational.
TEST(RootSum, KeepsRationalValuesExactAndComparesTheRest) {
    struct Case {
        const char *A, *U, *B, *V;
        bool Rational;
        const char* Value;  // the rational value, or a bound near the irrational one
        int Compare;        // the sum against Value
    };
    const Case cases[] = {
        {"3", "4", "0", "0", true, "6", 0},           // 3 sqrt(4)
        {"1", "2", "1", "8", false, "4.2426406", 1},  // sqrt 2 + 2 sqrt 2 = 3 sqrt 2 = 4.24264068...
        {"1", "2", "1", "8", false, "4.2426407", -1},
        {"1", "3", "2", "75", false, "19.0525588", 1},  // sqrt 3 + 10 sqrt 3 = 11 sqrt 3 = 19.05255888...
        {"0.5", "1", "2", "0.25", true, "1.5", 0},      // .5 + 2 x .5
        {"0", "7", "2", "9", true, "6", 0},             // the zero term goes
        {"1", "2", "1", "3", false, "3.1462643", 1},    // sqrt 2 + sqrt 3 = 3.14626436...
        {"1", "2", "1", "3", false, "3.1462644", -1},
        {"1", "2", "1", "3", false, "-1", 1},
    };
    for (const Case& c : cases) {
        const RootSum s = RootSum::Of(Exact::Parse(c.A), Exact::Parse(c.U), Exact::Parse(c.B), Exact::Parse(c.V));
        const std::string what = std::string(c.A) + " sqrt " + c.U + " + " + c.B + " sqrt " + c.V;
        ASSERT_TRUE(s.Valid()) << what;
        EXPECT_EQ(s.IsRational(), c.Rational) << what;
        // For an irrational sum Value is only a bound, so there is nothing to compare for
        // equality.
        if (c.Rational) EXPECT_EQ(s.RationalValue(), Exact::Parse(c.Value)) << what;
        EXPECT_EQ(s.Compare(Exact::Parse(c.Value)), c.Compare) << what;
    }
    // A negative number under a root spoils the sum, even when the other term is zero.
    EXPECT_FALSE(RootSum::Of(1, -2, 0, 0).Valid());
    // An irrational sum hands back an invalid Exact and not an approximation, so callers ask
    // IsRational first.
    EXPECT_FALSE(RootSum::Of(1, 2, 1, 3).RationalValue().Valid());
}

}  // namespace
