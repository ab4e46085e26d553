/*
 * Checks the calculation behind the pipe and wire screen without a screen: inputs go into
 * CalculatePipeAndWire, and PipeWireText turns its result into the lines to show. Sizes are index
 * numbers, for example 6 for 8 AWG, 16 for 250 kcmil and 30 for 2000 kcmil, with 0 for none. The
 * first tests set plain numbers on a common two-wire circuit; the later ones build the same
 * circuit from typed decimal text, so that values a billionth beside a limit keep their last
 * digit. The tests share constants and builders but no changing state.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/text.h"
#include "sizing/pipe_wire.h"
#include "sizing/selections.h"
#include "tests/support/field_limits.h"

using namespace shell;
using namespace sizing;

namespace {

// Wire types used below.
constexpr WireType TwCu60 = 1, ThwCu75 = 3, ThhnCu90 = 6, ThwnCu75 = 7, XhhwCu90 = 13;
// The number at the end is the temperature rating, and it changes the listed ampacity of the same
// wire: size 5 shows 25, 30 and 35 A for these three in the small-load table below.
constexpr WireType ThhnAl60 = 14, ThhnAl75 = 15, ThhnAl90 = 16;
// Ambient ranges.
constexpr AmbientRange C26to30 = 2, C31to35 = 3;

// The common case is 240 V over 100 ft with two conductors and a multiplier of 1; a test changes
// only what it is about.
PipeWireInputs TwoWire(WireType wire, Single amps, AmbientRange ambient = C26to30) {
    PipeWireInputs in{};
    // A limit of 0 switches the voltage drop test off, so ampacity alone decides unless a test
    // sets a limit.
    in.DropLimitPercent = 0;
    in.Amperes = amps;
    in.SourceVolts = 240;
    in.LengthFeet = 100;
    in.Wire = wire;
    in.Ambient = ambient;
    in.Multiplier = 1.0f;
    in.Conductors = 2;
    return in;
}

}  // namespace

TEST(PipeWireCalculation, WorkedExampleAndItsTexts) {
    PipeWireInputs in = TwoWire(ThwnCu75, 40, C31to35);
    in.DropLimitPercent = 3;
    const PipeWireResult r = CalculatePipeAndWire(in);
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.Size, 6);  // 8 AWG: 50 x .94 = 47 carries 40 A, 6.112 V <= 7.2 V
    // The drop is .764 x 100 x 40 x 2 / 1000 = 6.112 V. It is compared with a tolerance because
    // 6.112 has no exact binary form.
    EXPECT_NEAR(r.VoltsDropped, 6.112, 1e-5);
    const PipeWireLines l = PipeWireText(r, in.Wire);
    EXPECT_EQ(l.Ampacity, "    50");
    EXPECT_EQ(l.AmbientFactor, "  0.94");
    EXPECT_EQ(l.Multiplier, "  1.00");
    EXPECT_EQ(l.Adjusted, " 47.00");
    EXPECT_EQ(l.Quantity, " 2 ");
    EXPECT_EQ(l.WireSize, "8 awg");
    EXPECT_EQ(l.PipeSize, "1/2 Inch");
    EXPECT_EQ(l.VoltsDropped, "  6.11");
    // 240 - 6.112 = 233.888 and 6.112 / 240 = 2.547 %; the lines round the unrounded drop, not the
    // 6.11 already shown.
    EXPECT_EQ(l.VoltsAtLoad, "233.89");
    EXPECT_EQ(l.PercentDrop, "  2.55");
}

TEST(PipeWireCalculation, SizeSearch) {
    struct Case {
        const char* What;
        PipeWireInputs In;
        ConductorSize Size;
        // This is the listed ampacity before any factor, so the circuit with the .8 multiplier
        // expects 750 and not 600.
        Single Shown;
        const char* WireText;
        const char* PipeText;
    };
    PipeWireInputs dropDecides = TwoWire(ThwnCu75, 20);
    dropDecides.SourceVolts = 120;
    dropDecides.LengthFeet = 200;
    dropDecides.DropLimitPercent = 3;  // 3.6 V: 6 AWG drops 3.93 V, 4 AWG 2.46 V
    PipeWireInputs dropEqual = TwoWire(ThhnAl75, 20);
    dropEqual.SourceVolts = 160;
    // 2 x 100 x 20 x 2 / 1000 = 8 V, and 5 % of 160 V is also 8 V, a value that binary numbers
    // hold exactly.
    dropEqual.DropLimitPercent = 5;  // 8 V allowed, 10 AWG aluminum drops exactly 8 V
    PipeWireInputs dropEqualTenths = TwoWire(ThhnAl75, 10);
    dropEqualTenths.SourceVolts = 108;
    dropEqualTenths.LengthFeet = 27;
    // 2 x 27 x 10 x 2 / 1000 = 1.08 V. Unlike the 8 V above, 1.08 has no exact binary form, so
    // this equality holds only if the comparison is made in decimal.
    dropEqualTenths.DropLimitPercent = 1;  // 1.08 V allowed, 10 AWG aluminum drops 1.08 V
    PipeWireInputs threeWire = TwoWire(ThwnCu75, 250);
    threeWire.Conductors = 3;
    PipeWireInputs fromY = TwoWire(XhhwCu90, 600);
    fromY.Multiplier = .8f;
    fromY.Conductors = 3;
    const Case cases[] = {
        {"current equal to the adjusted ampacity", TwoWire(ThwnCu75, 50), 6, 50, "8 awg", "1/2 Inch"},
        {"one amp more takes the next size", TwoWire(ThwnCu75, 50.5f), 7, 65, "6 awg", "3/4 Inch"},
        {"drop limit decides", dropDecides, 8, 85, "4 awg", "1 Inch"},
        {"drop equal to the limit passes", dropEqual, 5, 30, "10 awg", "1/2 Inch"},
        {"drop equal to a limit in hundredths of a volt", dropEqualTenths, 5, 30, "10 awg", "1/2 Inch"},
        {"above 40 A the search stands", TwoWire(ThhnCu90, 45), 6, 55, "8 awg", "1/2 Inch"},
        {"three conductors of 250 kcmil", threeWire, 16, 255, "250 kcmil", "2 Inch"},
        {"2000 kcmil carries 600 A at .8 exactly", fromY, 30, 750, "2000 kcmil", "5 Inch"},
    };
    for (const Case& c : cases) {
        const PipeWireResult r = CalculatePipeAndWire(c.In);
        ASSERT_TRUE(r.Found) << c.What;
        EXPECT_EQ(r.Size, c.Size) << c.What;
        EXPECT_EQ(r.AmpacityShown, c.Shown) << c.What;
        const PipeWireLines l = PipeWireText(r, c.In.Wire);
        EXPECT_EQ(l.WireSize, c.WireText) << c.What;
        EXPECT_EQ(l.PipeSize, c.PipeText) << c.What;
        // The drop line must be empty without a limit and filled with one; comparing the two
        // conditions covers both directions.
        EXPECT_EQ(l.VoltsDropped.empty(), c.In.DropLimitPercent == 0) << c.What;
    }
}

TEST(PipeWireCalculation, SmallLoadsAreRaisedToTheMinimumSizes) {
    struct Case {
        WireType Wire;
        Single Amps;
        // The size expected is the larger of what the search finds and the minimum for the load.
        // At 18 A on 75 C copper, 14 AWG lists 20 A and would carry it, but the minimum makes it
        // size 4, 12 AWG.
        ConductorSize Size;
        Single Shown;
    };
    const Case cases[] = {
        {TwCu60, 10, 3, 20},
        {TwCu60, 18, 4, 25},
        {TwCu60, 25, 5, 30},
        {TwCu60, 35, 6, 40},
        {ThwCu75, 10, 3, 20},
        {ThwCu75, 18, 4, 25},
        {ThwCu75, 25, 5, 35},
        {ThwCu75, 35, 6, 50},
        {ThhnCu90, 10, 3, 25},
        {ThhnCu90, 18, 4, 30},
        {ThhnCu90, 25, 5, 40},
        {ThhnCu90, 35, 6, 55},
        // No aluminum 14 AWG exists; above 25 A only the search counts.
        {ThhnAl60, 10, 4, 20},
        {ThhnAl60, 18, 5, 25},
        {ThhnAl60, 35, 7, 40},
        {ThhnAl75, 10, 4, 20},
        {ThhnAl75, 18, 5, 30},
        {ThhnAl75, 35, 6, 40},
        {ThhnAl90, 10, 4, 25},
        {ThhnAl90, 18, 5, 35},
        {ThhnAl90, 28, 5, 35},
        {ThwnCu75, 0, 3, 20},
    };
    for (const Case& c : cases) {
        const PipeWireResult r = CalculatePipeAndWire(TwoWire(c.Wire, c.Amps));
        ASSERT_TRUE(r.Found) << c.Wire << " " << c.Amps;
        EXPECT_EQ(r.Size, c.Size) << c.Wire << " " << c.Amps;
        // The ampacity has to follow the raised size: the same 18 A shows 25, the value of 12 AWG,
        // and not the 20 of 14 AWG. A load of 0 A still gets the smallest size, 3.
        EXPECT_EQ(r.AmpacityShown, c.Shown) << c.Wire << " " << c.Amps;
    }
}

TEST(PipeWireCalculation, VoltsDroppedAreThoseOfTheRaisedSize) {
    // The search stops at 14 AWG (25 A listed, 1.11 V); the minimum for
    // 18 A makes it 12 AWG, which drops 1.93 x 10 x 18 x 2 / 1000 = .6948 V.
    PipeWireInputs in = TwoWire(ThhnCu90, 18);
    in.SourceVolts = 120;
    in.LengthFeet = 10;
    // 9 % of 120 V allows 10.8 V, far above either drop, so the limit switches the calculation on
    // without influencing the size.
    in.DropLimitPercent = 9;
    const PipeWireResult r = CalculatePipeAndWire(in);
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.Size, 4);
    const PipeWireLines l = PipeWireText(r, in.Wire);
    // The listed 30 A belongs to 12 AWG; 25 here would mean the lines still described the size
    // before it was raised.
    EXPECT_EQ(l.Ampacity, "    30");
    EXPECT_EQ(l.VoltsDropped, "  0.69");
    // 120 - .6948 = 119.3052 V, and .6948 / 120 = .579 %.
    EXPECT_EQ(l.VoltsAtLoad, "119.31");
    EXPECT_EQ(l.PercentDrop, "  0.58");
}

TEST(PipeWireCalculation, MinimumSizeBandEdges) {
    struct Case {
        WireType Wire;
        Single Amps;
        // 0 means that no minimum applies and the search alone decides. Each band includes its
        // upper edge: 20 A on copper still gives 4, 20.1 A gives 5.
        ConductorSize Minimum;
    };
    const Case cases[] = {
        {ThwnCu75, 15, 3}, {ThwnCu75, 15.1f, 4}, {ThwnCu75, 20, 4}, {ThwnCu75, 20.1f, 5},
        {ThwnCu75, 30, 5}, {ThwnCu75, 30.1f, 6}, {ThwnCu75, 40, 6}, {ThwnCu75, 40.1f, 0},
        {ThhnAl60, 15, 4}, {ThhnAl60, 15.1f, 5}, {ThhnAl60, 25, 5}, {ThhnAl60, 25.1f, 0},
    };
    // The function is called directly because the whole calculation can hide its answer: at 40.1 A
    // it returns 0, yet the search still ends at 8 AWG.
    for (const Case& c : cases) EXPECT_EQ(SmallLoadMinimumSize(c.Wire, c.Amps), c.Minimum) << c.Wire << " " << c.Amps;
}

TEST(PipeWireCalculation, NoSizeFound) {
    // The largest size carries 750 x .8 = 600 A on this circuit, so 601 A fails on ampacity alone.
    PipeWireInputs fromY = TwoWire(XhhwCu90, 601);
    fromY.Multiplier = .8f;
    fromY.Conductors = 3;
    PipeWireInputs tooFar = TwoWire(ThwnCu75, 100);
    // 1 % of 240 V is 2.4 V. Over 9999 ft at 100 A that needs 2.4 / 1999.8, about .0012 ohms per
    // 1000 ft, which no size reaches.
    tooFar.LengthFeet = 9999;
    tooFar.DropLimitPercent = 1;
    for (const PipeWireInputs& in : {fromY, tooFar}) {
        const PipeWireResult r = CalculatePipeAndWire(in);
        EXPECT_FALSE(r.Found);
        EXPECT_EQ(r.Size, 0);
        // A result without a size can still be turned into text: its size line is empty, so no
        // label of some other size appears.
        EXPECT_EQ(PipeWireText(r, in.Wire).WireSize, "");
    }
}

TEST(PipeWireCalculation, SizeNotMadeInTheInsulationIsSaidOnThePipeLine) {
    // 600 A needs 1500 kcmil at 75 C; THWN is not made that large.
    const PipeWireResult r = CalculatePipeAndWire(TwoWire(ThwnCu75, 600));
    // Found speaks for the conductor only, so it stays true although no pipe can be given; callers
    // have to look at the trade size separately.
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.Size, 28);
    EXPECT_EQ(r.TradeSize, "");
    const PipeWireLines l = PipeWireText(r, ThwnCu75);
    EXPECT_EQ(l.WireSize, "1500 kcmil");
    EXPECT_EQ(l.PipeSize, "Not in THWN");

    // That is the only way to be left without a trade size: two or three
    // of any size made in the insulation fit some conduit.
    for (WireType wire = 1; wire <= WireTypeCount; ++wire)
        for (ConductorSize size = 1; size <= ConductorSizeCount; ++size)
            for (int16_t conductors : {int16_t{2}, int16_t{3}})
                EXPECT_EQ(ChooseTradeSize(conductors, wire, size).empty(), WireArea(wire, size) == 0)
                    << wire << " " << size << " " << conductors;
}

TEST(PipeWireCalculation, NoSourceVoltageNeverDividesByZero) {
    // The usual 100 ft are kept for the first half, so a real drop meets an allowance of 3 % of 0
    // V.
    PipeWireInputs in = TwoWire(ThwnCu75, 40);
    in.SourceVolts = 0;
    in.DropLimitPercent = 3;
    EXPECT_FALSE(CalculatePipeAndWire(in).Found);  // no drop at all is allowed

    // Without length the drop is 0 V and equals the allowance of 0 V, so the size is found and the
    // text has to deal with a percentage of 0 / 0.
    in.LengthFeet = 0;
    const PipeWireResult r = CalculatePipeAndWire(in);
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.Size, 6);
    const PipeWireLines l = PipeWireText(r, in.Wire);
    EXPECT_EQ(l.VoltsDropped, "  0.00");
    EXPECT_EQ(l.VoltsAtLoad, "  0.00");
    EXPECT_EQ(l.PercentDrop, "No Source");
}

// Two conditions have to hold: the rating is not below the code of the range, and the range has a
// correction factor above 0. TW at 56-60 C meets the first, 60 against 60, and still fails on the
// second.
TEST(PipeWireCalculation, WireSuitsAmbient) {
    struct Case {
        WireType Wire;
        AmbientRange Range;
        bool Suits;
    };
    const Case cases[] = {
        {ThhnCu90, 9, true},    // 61-70: factor .58, code 70
        {ThwnCu75, 10, false},  // 71-80: code 80 above the 75 C rating
        {TwCu60, 7, true},      // 51-55: factor .41
        {TwCu60, 8, false},     // 56-60: rating equals the code but the factor is 0
        {ThwCu75, 8, true},    {ThhnAl90, 10, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WireSuitsAmbient(c.Wire, AmbientCorrection[c.Range].Code, c.Range), c.Suits)
            << c.Wire << " " << c.Range;
}

// ------------------------------------------------ decisions on exact values

namespace {

// The value is built from the characters, not from a floating-point literal, because a single has
// about seven digits and would turn 47.000000001 into 47.
Number Typed(const char* text) { return Number::Typed(text); }

PipeWireInputs TypedCircuit(const char* drop, const char* amps, const char* volts, const char* feet, WireType wire,
                            AmbientRange ambient) {
    // The 0 A is only a filler that is overwritten below; what stays from the common case is the
    // two conductors and the multiplier of 1.
    PipeWireInputs in = TwoWire(wire, 0, ambient);
    in.DropLimitPercent = Typed(drop);
    in.Amperes = Typed(amps);
    in.SourceVolts = Typed(volts);
    in.LengthFeet = Typed(feet);
    return in;
}

}  // namespace

// 3/0 copper drops .0766 x 657 x 107.3 x 2 / 1000 = 10.80000252 V, above 9 %
// of 120 V = 10.8 V (its single is 10.8 to seven digits): 4/0 and 2 inch.
TEST(PipeWireCalculation, DropAMillionthAboveTheLimitTakesTheNextSize) {
    const PipeWireResult r = CalculatePipeAndWire(TypedCircuit("9", "107.3", "120", "657", ThwnCu75, C26to30));
    ASSERT_TRUE(r.Found);
    // The label carries leading blanks for the screen, so they are taken off before it is
    // compared.
    EXPECT_EQ(TrimmedLeft(r.SizeLabel), "4/0");
    EXPECT_EQ(r.TradeSize, "2");
    const PipeWireLines l = PipeWireText(r, ThwnCu75);
    EXPECT_EQ(l.WireSize, "4/0 awg");
    EXPECT_EQ(l.PipeSize, "2 Inch");
}

// Each boundary exactly on it (the size stays), and a millionth and a
// billionth beside it (the side the exact value lies on).
TEST(PipeWireCalculation, BoundariesDecidedOnTheExactValues) {
    // All rows use THWN copper with two conductors. Most move the load or the length; the row with
    // 243.999999999 V moves the allowance instead, to just under 2.44 V, while the drop stays at
    // 2.44 V.
    struct Case {
        const char *Drop, *Amps, *Volts, *Feet;
        AmbientRange Ambient;
        const char* Size;  // trimmed label
    } cases[] = {
        // 50 A x .94 = 47 A for 8 AWG THWN at 31-35 C.
        {"0", "47", "240", "100", C31to35, "8"},
        {"0", "47.000001", "240", "100", C31to35, "6"},
        {"0", "47.000000001", "240", "100", C31to35, "6"},
        {"0", "46.999999", "240", "100", C31to35, "8"},
        {"0", "46.999999999", "240", "100", C31to35, "8"},
        // 1/0 drops .122 x 100 x 100 x 2 / 1000 = 2.44 V, 1 % of 244 V.
        {"1", "100", "244", "100", C26to30, "1/0"},
        {"1", "100", "244", "100.000001", C26to30, "2/0"},
        {"1", "100", "244", "100.000000001", C26to30, "2/0"},
        {"1", "100", "244", "99.999999", C26to30, "1/0"},
        {"1", "100", "244", "99.999999999", C26to30, "1/0"},
        {"1", "100", "243.999999999", "100", C26to30, "2/0"},
        // The small-load bands: up to 20 A copper 75 C is 12 AWG, above it 10.
        {"0", "20", "240", "100", C26to30, "12"},
        {"0", "20.000001", "240", "100", C26to30, "10"},
        {"0", "20.000000001", "240", "100", C26to30, "10"},
        {"0", "19.999999999", "240", "100", C26to30, "12"},
        {"0", "40", "240", "100", C26to30, "8"},
        {"0", "40.000000001", "240", "100", C26to30, "8"},  // the search's own 8 AWG, 50 A
        {"0", "15", "240", "100", C26to30, "14"},
        {"0", "15.000000001", "240", "100", C26to30, "12"},
    };
    for (const auto& c : cases) {
        const PipeWireResult r =
            CalculatePipeAndWire(TypedCircuit(c.Drop, c.Amps, c.Volts, c.Feet, ThwnCu75, c.Ambient));
        ASSERT_TRUE(r.Found) << c.Amps << " A " << c.Feet << " ft";
        EXPECT_EQ(TrimmedLeft(r.SizeLabel), c.Size) << c.Amps << " A, " << c.Volts << " V, " << c.Feet << " ft";
    }
    // The 750 A limit: 750 itself is taken.
    EXPECT_FALSE(AboveMaxAmperes(Typed("750")));
    // Only values strictly above 750 are refused, and a billionth on either side must already fall
    // on its own side.
    EXPECT_FALSE(AboveMaxAmperes(Typed("749.999999999")));
    EXPECT_TRUE(AboveMaxAmperes(Typed("750.000001")));
    EXPECT_TRUE(AboveMaxAmperes(Typed("750.000000001")));
    // 600 A on the .8 multiplier of a 4-wire Y circuit: 750 x .8 = 600 for
    // 2000 kcmil copper 90 C; a billionth more finds no size.
    PipeWireInputs y = TypedCircuit("0", "600", "240", "100", ThhnCu90, C26to30);
    // The multiplier comes from the circuit's own table entry, so the equality is tested with the
    // value the program uses.
    y.Multiplier = CircuitMultiplier(3);
    y.Conductors = 3;
    EXPECT_EQ(TrimmedLeft(CalculatePipeAndWire(y).SizeLabel), "2000");
    y.Amperes = Typed("600.000000001");
    EXPECT_FALSE(CalculatePipeAndWire(y).Found);
}

// Every field at each of its limits, on every circuit and the extreme wire
// types and ambients: a size with numbers on every line, or none found.
TEST(PipeWireCalculation, EveryFieldAtItsLimitsGivesNumbersOrNoSize) {
    // 750 is added by hand because it is the limit of the calculator, not one that follows from
    // the size of the entry field.
    std::vector<std::string> amperes = FieldLimits(5, true);
    amperes.push_back("750");
    for (const std::string& drop : FieldLimits(1, false))
        for (const std::string& amps : amperes)
            for (const std::string& volts : FieldLimits(3, false))
                for (const std::string& feet : FieldLimits(4, true))
                    for (CircuitType circuit : {CircuitType{1}, CircuitType{3}})
                        for (WireType wire : {TwCu60, ThhnCu90, ThhnAl60, WireType{21}})
                            for (AmbientRange ambient : {AmbientRange{1}, AmbientRange{2}, AmbientRange{9}}) {
                                PipeWireInputs in = TypedCircuit(drop.c_str(), amps.c_str(), volts.c_str(),
                                                                 feet.c_str(), wire, ambient);
                                in.Multiplier = CircuitMultiplier(circuit);
                                // The conductor count has to go with the circuit, two for the
                                // first and three for the third, as the pipe size depends on it.
                                in.Conductors = circuit == 1 ? 2 : 3;
                                // Found is left unchecked on purpose: many of these combinations
                                // have no size, and that is a valid answer as long as the numbers
                                // hold.
                                const PipeWireResult r = CalculatePipeAndWire(in);
                                const std::string what = drop + " % " + amps + " A " + volts + " V " + feet + " ft";
                                // A division by zero or an overflow would show up here as an
                                // infinity or a NaN before any text is made from it.
                                EXPECT_TRUE(AllFinite({r.AmpacityShown, r.AmbientFactor, r.Multiplier,
                                                       r.AdjustedAmpacity, r.VoltsDropped}))
                                    << what;
                                const PipeWireLines l = PipeWireText(r, wire);
                                // The number lines are joined so that one check covers them all;
                                // the message names the four inputs that led there.
                                EXPECT_TRUE(NoBrokenNumber(l.Ampacity + l.AmbientFactor + l.Multiplier + l.Adjusted +
                                                           l.VoltsDropped + l.VoltsAtLoad + l.PercentDrop))
                                    << what;
                            }
}
