#include "sizing/pipe_wire_2023.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/code_tables_2023.h"

using namespace codes;
using namespace shell;
using namespace sizing;

namespace {

using codes::Metal;

const InsulatedWire Thhn = {"THHN", Metal::Copper, 90, "Dry"};
const InsulatedWire TwCu = {"TW", Metal::Copper, 60, "Dry or Wet"};
const InsulatedWire ThhnAl = {"THHN", Metal::Aluminum, 90, "Dry"};

PipeWire2023Inputs Load(const char* amps, bool continuous = false) {
    PipeWire2023Inputs in;
    in.LoadAmps = X(amps);
    in.SourceVolts = X("240");
    in.LengthFeet = X("50");
    in.DropLimitPercent = X("0");
    in.Continuous = continuous;
    in.Wire = Thhn;
    return in;
}

PipeWire2023Inputs With(PipeWire2023Inputs in, int ccc) {
    in.CurrentCarrying = ccc;
    return in;
}

}  // namespace

TEST(PipeWire2023, ContinuousLoadWorkedThrough) {
    const PipeWire2023Result r = CalculatePipeAndWire2023(Nec2023(), Load("40", true));
    ASSERT_EQ(r.Failure, PipeWireFailure::None);
    EXPECT_EQ(r.RequiredAmps, X("50"));
    EXPECT_EQ(r.DeviceAmps, 50);
    EXPECT_EQ(r.Size, "8");
    EXPECT_EQ(r.GroundingSize, "10");
    EXPECT_EQ(r.TradeSize, "1/2");  // 2 x .0366 + .0211 in 1/2 EMT
    EXPECT_EQ(r.WiresInRaceway, 3);
    const PipeWire2023Lines l = PipeWire2023Text(r);
    EXPECT_EQ(l.Required, "  50.00 A");
    EXPECT_EQ(l.Conductor, "8 AWG Cu");
    EXPECT_EQ(l.Listed,
              " 55 A at 90\xF8"
              "C");
    EXPECT_EQ(l.Factor, " 1.00");
    EXPECT_EQ(l.Adjustment, "100 % (2)");
    EXPECT_EQ(l.Adjusted, "  55.00 A");
    EXPECT_EQ(l.Termination,
              " 50 A at 75\xF8"
              "C");
    EXPECT_EQ(l.Protection, "Yes");
    EXPECT_EQ(l.Device, "   50 A");
    EXPECT_EQ(l.Grounding, "10 AWG");
    EXPECT_EQ(l.TradeSize, "1/2");
    EXPECT_EQ(l.Fill, " 31.02 %");
    EXPECT_FALSE(l.Impedance.empty());  // the drop is shown without a limit too
}

TEST(PipeWire2023, SizeByEachRule) {
    struct Case {
        const char* What;
        PipeWire2023Inputs In;
        const char* Size;
        int32_t Device;
        const char* Grounding;
    };
    PipeWire2023Inputs sixty = Load("40", true);
    sixty.TerminationRating = 60;
    PipeWire2023Inputs hot = Load("40", true);
    hot.AmbientCelsius = X("45");  // 90 C column .87: 8 AWG 47.85 A
    PipeWire2023Inputs aluminium = Load("40", true);
    aluminium.Wire = ThhnAl;
    // clang-format off
    const Case cases[] = {
        {"6 conductors: 44 A is not protected by 50 A", With(Load("40", true), 6), "6", 50, "10"},
        {"9 conductors: 52.5 A",                         With(Load("40", true), 9), "6", 50, "10"},
        {"non-continuous 40 A",                          Load("40"),                "8", 40, "10"},
        {"60 C terminations",                            sixty,                     "6", 50, "10"},
        {"ambient 45 C still carries 40 A",              hot,                       "8", 50, "10"},
        {"aluminium",                                    aluminium,                 "6", 50, "8"},
        {"16 A: 14 AWG is limited to 15 A",              Load("16"),                "12", 20, "12"},
        {"15 A stays on 14 AWG",                         Load("15"),                "14", 15, "14"},
        {"50 A on the 75 C column exactly",              Load("50"),                "8", 50, "10"},
        {"a millionth above goes to 60 A and 6 AWG",     Load("50.000001"),         "6", 60, "10"},
        {"adjusted 60 A carries 60 A",                   With(Load("60"), 6),       "6", 60, "10"},
        {"a millionth above 60 A adjusted",              With(Load("60.000001"), 6), "4", 70, "8"},
        {"three phase counts 3 conductors",              [] { auto in = Load("40", true); in.Phases = 3; return in; }(),
                                                                                    "8", 50, "10"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const PipeWire2023Result r = CalculatePipeAndWire2023(Nec2023(), c.In);
        ASSERT_EQ(r.Failure, PipeWireFailure::None);
        EXPECT_EQ(r.Size, c.Size);
        EXPECT_EQ(r.DeviceAmps, c.Device);
        EXPECT_EQ(r.GroundingSize, c.Grounding);
    }
}

TEST(PipeWire2023, VoltageDropRaisesTheSizeAndTheGroundingConductor) {
    PipeWire2023Inputs in = Load("65");
    in.Phases = 3;
    in.SourceVolts = X("480");
    in.LengthFeet = X("1000");
    in.DropLimitPercent = X("3");
    const PipeWire2023Result r = CalculatePipeAndWire2023(Nec2023(), in);
    ASSERT_EQ(r.Failure, PipeWireFailure::None);
    EXPECT_EQ(r.AmpacitySize, "6");  // 65 A at 75 C
    EXPECT_EQ(r.DeviceAmps, 70);
    // 1/0 drops more than 3 %; 2/0 in steel: Ze .1134, 12.77 V, 2.66 %.
    EXPECT_EQ(r.Size, "2/0");
    EXPECT_TRUE(r.DropChecked);
    const PipeWire2023Lines l = PipeWire2023Text(r);
    EXPECT_EQ(l.Impedance, "0.1134");
    EXPECT_EQ(l.Dropped, "  12.77");
    EXPECT_EQ(l.Percent, "   2.66");
    // 8 AWG for 70 A, times 133100 / 26240 circular mils: 83746, one size
    // above 1 AWG (83690).
    EXPECT_TRUE(r.GroundingIncreased);
    EXPECT_EQ(r.GroundingSize, "1/0");

    in.DropLimitPercent = X("0");
    const PipeWire2023Result free = CalculatePipeAndWire2023(Nec2023(), in);
    EXPECT_EQ(free.Size, "6");
    EXPECT_FALSE(free.GroundingIncreased);
    EXPECT_EQ(free.GroundingSize, "8");
}

TEST(PipeWire2023, TheRuleThatCannotBeMet) {
    struct Case {
        const char* What;
        PipeWire2023Inputs In;
        PipeWireFailure Failure;
    };
    auto tooHot = Load("20");
    tooHot.Wire = TwCu;
    tooHot.AmbientCelsius = X("55.5");  // 60 C insulation ends at 55 C
    auto tightDrop = Load("20");
    tightDrop.LengthFeet = X("5000");
    tightDrop.DropLimitPercent = X("0.1");
    auto zeroPf = Load("20");
    zeroPf.PowerFactorPercent = X("0");
    auto overPf = Load("20");
    overPf.PowerFactorPercent = X("100.1");
    auto badAmbient = Load("20");
    badAmbient.AmbientCelsius = X("3.0.1");
    auto threePhaseTwo = With(Load("20"), 2);
    threePhaseTwo.Phases = 3;
    // clang-format off
    const Case cases[] = {
        {"ambient above the insulation",       tooHot,                PipeWireFailure::AmbientTooHot},
        {"875 A on single conductors",         Load("700", true),     PipeWireFailure::Termination},
        {"adjusted to 35 %",                   With(Load("500"), 41), PipeWireFailure::Ampacity},
        {"no standard rating above 6000 A",    Load("5000", true),    PipeWireFailure::NoDevice},
        {"no size keeps the drop",             tightDrop,             PipeWireFailure::VoltageDrop},
        {"THHN areas end at 1000 kcmil",       Load("600"),           PipeWireFailure::Raceway},
        {"power factor 0",                     zeroPf,                PipeWireFailure::BadInput},
        {"power factor above 100",             overPf,                PipeWireFailure::BadInput},
        {"ambient not a number",               badAmbient,            PipeWireFailure::BadInput},
        {"no load",                            Load("0"),             PipeWireFailure::BadInput},
        {"three phase with 2 conductors",      threePhaseTwo,         PipeWireFailure::TooFewConductors},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const PipeWire2023Result r = CalculatePipeAndWire2023(Nec2023(), c.In);
        EXPECT_EQ(r.Failure, c.Failure);
        EXPECT_FALSE(PipeWireFailureMessage(c.Failure).empty());
    }
    // A raceway that holds nothing still leaves the conductor chosen.
    const PipeWire2023Result r = CalculatePipeAndWire2023(Nec2023(), Load("600"));
    EXPECT_TRUE(r.Found());
    EXPECT_EQ(r.Size, "1500");
    EXPECT_EQ(PipeWire2023Text(r).TradeSize, "none");
}

TEST(PipeWire2023, EditionLinesFitTheScreen) {
    const PipeWire2023Result r = CalculatePipeAndWire2023(Nec2023(), Load("40", true));
    const std::vector<std::string> lines = PipeWireEditionLines(Nec2023(), r, 76);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& l : lines) EXPECT_LE(l.size(), 76u);
    EXPECT_EQ(lines[0].rfind("NEC 2023: 210.19(A)(1), 240.6(A),", 0), 0u);
    EXPECT_EQ(lines[0] + " " + lines[1],
              "NEC 2023: 210.19(A)(1), 240.6(A), 110.14(C), 310.16, 310.15(B)(1)(1), 310.15(C)(1), 240.4(B), "
              "240.4(D), 250.122, Ch. 9 T1/T4/T5/T9");
}

// A conductor is taken at no more than its own rating: TW (60 C) on 75 C
// terminations reads the 60 C column, so 80 A continuous (100 A) is not
// met by 2 AWG TW at 95 A (115 A in the 75 C column, and 100 A is the next
// standard rating above 95 A).
TEST(PipeWire2023, TerminationColumnNeverAboveTheInsulation) {
    struct Case {
        const char* What;
        InsulatedWire Wire;
        int16_t Terminations;
        const char* Size;
        int16_t Column;
    };
    // clang-format off
    const Case cases[] = {
        {"TW on 75 C terminations",   TwCu, 75, "1", 60},
        {"THHN on 75 C terminations", Thhn, 75, "3", 75},
        {"THHN on 60 C terminations", Thhn, 60, "1", 60},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        PipeWire2023Inputs in = Load("80", true);
        in.Phases = 3;
        in.Wire = c.Wire;
        in.TerminationRating = c.Terminations;
        const PipeWire2023Result r = CalculatePipeAndWire2023(Nec2023(), in);
        ASSERT_EQ(r.Failure, PipeWireFailure::None);
        EXPECT_EQ(r.DeviceAmps, 100);
        EXPECT_EQ(r.Size, c.Size);
        EXPECT_EQ(r.TerminationColumn, c.Column);
        EXPECT_GE(r.Ampacity.Termination.ExactValue(), X("100"));
    }
}

// The impedance table has no 700, 800 or 900 kcmil; their DC resistance
// reads about half the drop, so they never pass a drop limit that the
// listed size below them fails. 100 A, one phase, 240 V, 400 ft in EMT:
// 600 kcmil drops 1.55 %, 750 kcmil 1.44 %, 700 kcmil "0.61 %" on DC.
TEST(PipeWire2023, DropLimitPassesOverSizesTheImpedanceTableLacks) {
    PipeWire2023Inputs in = Load("100");
    in.LengthFeet = X("400");
    in.DropLimitPercent = X("1.5");
    const PipeWire2023Result r = CalculatePipeAndWire2023(Nec2023(), in);
    ASSERT_EQ(r.Failure, PipeWireFailure::None);
    EXPECT_EQ(r.Size, "750");
    EXPECT_EQ(r.Drop.Basis, DropBasis::AcImpedance);
    EXPECT_EQ(PipeWire2023Text(r).Percent, "   1.44");

    // Above the table's largest size the DC resistance is the basis: 10 A
    // over 3000 ft at 1 % is past 1000 kcmil (1.98 %), and 1250 kcmil is
    // taken on its DC resistance, not 700 kcmil.
    PipeWire2023Inputs far = Load("10");
    far.SourceVolts = X("120");
    far.LengthFeet = X("3000");
    far.DropLimitPercent = X("1");
    const PipeWire2023Result f = CalculatePipeAndWire2023(Nec2023(), far);
    EXPECT_EQ(f.Size, "1250");
    EXPECT_EQ(f.Drop.Basis, DropBasis::DcResistance);
}

// No raceway can be sized when the area table lacks the insulation in the
// size chosen; the message says so instead of blaming the fill.
TEST(PipeWire2023, RacewayMessageNamesTheSizeWithoutAnArea) {
    const PipeWire2023Result r = CalculatePipeAndWire2023(Nec2023(), Load("600"));
    ASSERT_EQ(r.Failure, PipeWireFailure::Raceway);
    EXPECT_EQ(r.UnlistedAreaSize, "1500");
    const std::string message = PipeWireFailureMessage(r);
    EXPECT_NE(message.find("no area for THHN in 1500 kcmil"), std::string::npos) << message;
    EXPECT_EQ(message.find("fill of Chapter 9 Table 1"), std::string::npos);

    // A raceway that is truly too small keeps the fill message: 99
    // conductors of 3 AWG (40.25 A at 35 %) need 9.6 sq. in., more than
    // 4 in. EMT allows.
    const PipeWire2023Result x = CalculatePipeAndWire2023(Nec2023(), With(Load("40"), 99));
    ASSERT_EQ(x.Failure, PipeWireFailure::Raceway);
    EXPECT_TRUE(x.UnlistedAreaSize.empty());
    EXPECT_EQ(PipeWireFailureMessage(x), PipeWireFailureMessage(PipeWireFailure::Raceway));
}
