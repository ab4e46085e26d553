#include "sizing/motor_2023.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/code_tables_2023.h"
#include "tests/support/forwarding_code_tables.h"

using namespace codes;
using namespace shell;
using namespace sizing;

namespace {

using codes::Metal;
using codes::MotorDevice;
using codes::MotorType;
using motor2023::MotorFault;
using motor2023::MotorInputs;
using motor2023::MotorResult;

// The first hand-computed check: three phase, 460 V, 10 HP squirrel cage,
// inverse-time breaker, THHN copper at 30 C, 3 conductors, 75 C terminations.
MotorInputs ThreePhase10Hp() {
    MotorInputs in;
    in.Phases = 3;
    in.Volts = 460;
    in.Horsepower = "10";
    in.Type = MotorType::SquirrelCageOther;
    in.Device = MotorDevice::InverseTimeBreaker;
    in.NameplateAmps = X("13.5");
    in.ServiceFactor = X("1.15");
    in.TemperatureRise = X("40");
    return in;
}

// The second: single phase, 230 V, 5 HP, dual-element fuse, same wire.
MotorInputs SinglePhase5Hp() {
    MotorInputs in = ThreePhase10Hp();
    in.Phases = 1;
    in.Volts = 230;
    in.Horsepower = "5";
    in.Type = MotorType::SinglePhase;
    in.Device = MotorDevice::DualElementFuse;
    return in;
}

template <class Change>
MotorInputs With(MotorInputs in, Change change) {
    change(in);
    return in;
}

}  // namespace

TEST(Motor2023, SizesTheWholeCircuit) {
    struct Case {
        const char* What;
        MotorInputs In;
        const char* TableCurrent;
        const char* Required;
        const char* Size;
        int16_t TerminationColumn;
        const char* Termination;  // ampacity in that column
        const char* Adjusted;
        const char* Percent;
        const char* ProtectionAmps;
        int32_t Rating;
        const char* Ground;
    };
    // clang-format off
    const Case cases[] = {
        // 14 AWG on a 35 A breaker: 240.4(D) does not limit a motor circuit.
        {"460 V 10 HP, inverse-time breaker", ThreePhase10Hp(),
         "14", "17.5", "14", 75, "20", "25", "250", "35", 35, "10"},
        {"230 V 5 HP single phase, dual-element fuse", SinglePhase5Hp(),
         "28", "35", "10", 75, "35", "40", "175", "49", 50, "10"},
        {"the same on 60 C terminations",
         With(SinglePhase5Hp(), [](MotorInputs& m) { m.TerminationRating = 60; }),
         "28", "35", "8", 60, "40", "55", "175", "49", 50, "10"},
        // A TW conductor is held to its own 60 C column at 75 C terminations.
        {"60 C insulation at 75 C terminations",
         With(SinglePhase5Hp(), [](MotorInputs& m) { m.InsulationColumn = 60; m.AmbientCelsius = X("20"); }),
         "28", "35", "8", 60, "40", "46", "175", "49", 50, "10"},
        // Above 100 A the terminations are taken at 75 C whatever they say.
        {"460 V 100 HP on 60 C terminations",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Horsepower = "100"; m.TerminationRating = 60; }),
         "124", "155", "2/0", 75, "175", "195", "250", "310", 350, "3"},
        {"10 conductors in the raceway take 50 %",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.CurrentCarrying = 10; }),
         "14", "17.5", "10", 75, "35", "20", "250", "35", 35, "10"},
        {"40 C ambient on 90 C insulation",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Horsepower = "30"; m.AmbientCelsius = X("40"); }),
         "40", "50", "8", 75, "50", "50.05", "250", "100", 100, "8"},
        {"aluminum conductors and grounding conductor",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Horsepower = "30"; m.Metal = Metal::Aluminum; }),
         "40", "50", "6", 75, "50", "55", "250", "100", 100, "6"},
        {"other squirrel cage, instantaneous trip",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Device = MotorDevice::InstantaneousTripBreaker; }),
         "14", "17.5", "14", 75, "20", "25", "800", "112", 125, "10"},
        {"non-time-delay fuse",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Device = MotorDevice::NonTimeDelayFuse; }),
         "14", "17.5", "14", 75, "20", "25", "300", "42", 45, "10"},
        {"wound rotor, inverse-time breaker",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Type = MotorType::WoundRotor; }),
         "14", "17.5", "14", 75, "20", "25", "150", "21", 25, "10"},
        // 1.1 A x 175 % = 1.925 A: a fuse may be rated 3 A, a breaker no
        // less than 10 A.
        {"1/2 HP on a dual-element fuse",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Horsepower = "1/2"; m.Device = MotorDevice::DualElementFuse; }),
         "1.1", "1.375", "14", 75, "20", "25", "175", "1.925", 3, "14"},
        {"1/2 HP on an inverse-time breaker",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Horsepower = "1/2"; }),
         "1.1", "1.375", "14", 75, "20", "25", "250", "2.75", 10, "14"},
        // 2300 V: 118 A x 300 % = 354 A, next standard 400 A.
        {"2300 V 500 HP, non-time-delay fuse",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Volts = 2300; m.Horsepower = "500";
                                                    m.Device = MotorDevice::NonTimeDelayFuse; }),
         "118", "147.5", "1/0", 75, "150", "170", "300", "354", 400, "3"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const MotorResult r = motor2023::CalculateMotor(Nec2023(), c.In);
        ASSERT_EQ(r.Fault, MotorFault::None);
        EXPECT_EQ(r.TableAmps, X(c.TableCurrent));
        EXPECT_EQ(r.RequiredAmpacity, X(c.Required));
        EXPECT_EQ(r.Size, c.Size);
        EXPECT_EQ(r.TerminationColumn, c.TerminationColumn);
        EXPECT_EQ(r.Ampacity.Termination.ExactValue(), X(c.Termination));
        EXPECT_EQ(r.Ampacity.Adjusted, X(c.Adjusted));
        EXPECT_EQ(r.ProtectionPercent.ExactValue(), X(c.Percent));
        EXPECT_EQ(r.ProtectionAmps, X(c.ProtectionAmps));
        EXPECT_EQ(r.DeviceRating, c.Rating);
        EXPECT_EQ(r.GroundingSize, c.Ground);
    }
}

TEST(Motor2023, InstantaneousTripPercentByMotorType) {
    // Design B energy-efficient motors start on 1100 %, the other polyphase
    // squirrel-cage motors on 800 %.
    const MotorInputs itb =
        With(ThreePhase10Hp(), [](MotorInputs& m) { m.Device = MotorDevice::InstantaneousTripBreaker; });
    const MotorResult other = motor2023::CalculateMotor(Nec2023(), itb);
    const MotorResult designB = motor2023::CalculateMotor(
        Nec2023(), With(itb, [](MotorInputs& m) { m.Type = MotorType::DesignBEnergyEfficient; }));
    EXPECT_EQ(other.ProtectionPercent.ExactValue(), X("800"));
    EXPECT_EQ(designB.ProtectionPercent.ExactValue(), X("1100"));
    EXPECT_EQ(designB.ProtectionAmps, X("154"));
    EXPECT_EQ(designB.DeviceRating, 175);
}

TEST(Motor2023, GroundingConductorBehindAnInstantaneousTripBreaker) {
    // 250.122(D)(2): not by the 175 A breaker (6 AWG) but by the largest
    // dual-element fuse the table allows: 14 A x 175 % = 24.5 A, a 25 A fuse.
    MotorInputs in = ThreePhase10Hp();
    in.Type = MotorType::DesignBEnergyEfficient;
    in.Device = MotorDevice::InstantaneousTripBreaker;
    const MotorResult r = motor2023::CalculateMotor(Nec2023(), in);
    EXPECT_TRUE(r.GroundingByFuse);
    EXPECT_EQ(r.GroundingAmps, 25);
    EXPECT_EQ(r.GroundingSize, "10");
    // Any other device: its own rating.
    const MotorResult inverse = motor2023::CalculateMotor(Nec2023(), ThreePhase10Hp());
    EXPECT_FALSE(inverse.GroundingByFuse);
    EXPECT_EQ(inverse.GroundingAmps, 35);
}

// The 2023 tables with one full-load current and one ampacity set by the
// test, to put a value exactly on, or a millionth beside, a limit.
class NudgedTables : public ForwardingCodeTables {
public:
    const char* FullLoad = "14";
    const char* Cu14At75 = "20";
    Decimal MotorFullLoadCurrent(int phases, int16_t volts, const std::string& hp) const override {
        if (phases == 3 && volts == 460 && hp == "10") return Decimal(FullLoad);
        return ForwardingCodeTables::MotorFullLoadCurrent(phases, volts, hp);
    }
    Decimal Ampacity(const std::string& size, Metal metal, int16_t column) const override {
        if (size == "14" && metal == Metal::Copper && column == 75) return Decimal(Cu14At75);
        return ForwardingCodeTables::Ampacity(size, metal, column);
    }
};

TEST(Motor2023, DecidesOnExactValues) {
    struct Case {
        const char* FullLoad;
        const char* Cu14At75;
        const char* Size;
        int32_t Rating;  // 250 % on an inverse-time breaker
    };
    // clang-format off
    const Case cases[] = {
        {"14",       "20",        "14", 35},  // 14 x 250 % is 35, a standard rating
        {"14.000001", "20",       "14", 40},  // a millionth more needs the next one
        {"16",       "20",        "14", 40},  // 20 A carries 125 % of 16 A exactly
        {"16",       "19.999999", "12", 40},  // a millionth less does not
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.FullLoad) + " A, " + c.Cu14At75 + " A");
        NudgedTables tables;
        tables.FullLoad = c.FullLoad;
        tables.Cu14At75 = c.Cu14At75;
        const MotorResult r = motor2023::CalculateMotor(tables, ThreePhase10Hp());
        ASSERT_EQ(r.Fault, MotorFault::None);
        EXPECT_EQ(r.Size, c.Size);
        EXPECT_EQ(r.DeviceRating, c.Rating);
    }
}

TEST(Motor2023, OverloadFromTheNameplate) {
    struct Case {
        const char* ServiceFactor;
        const char* Rise;
        int Percent;
        const char* Amps;  // of a 26 A nameplate
    };
    // clang-format off
    const Case cases[] = {
        {"1.15",  "50",   125, "32.5"},
        {"1.0",   "50",   115, "29.9"},
        {"1.0",   "40",   125, "32.5"},
        {"1.149", "40.1", 115, "29.9"},  // a hair under each limit
        {"1.0",   "0",    115, "29.9"},  // a rise of 0 is no marking
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ServiceFactor) + " / " + c.Rise);
        MotorInputs in = ThreePhase10Hp();
        in.NameplateAmps = X("26");
        in.ServiceFactor = X(c.ServiceFactor);
        in.TemperatureRise = X(c.Rise);
        const MotorResult r = motor2023::CalculateMotor(Nec2023(), in);
        EXPECT_EQ(r.OverloadPercent, c.Percent);
        EXPECT_EQ(r.OverloadAmps, X(c.Amps));
    }
}

TEST(Motor2023, Faults) {
    struct Case {
        const char* What;
        MotorInputs In;
        MotorFault Fault;
    };
    // clang-format off
    const Case cases[] = {
        {"no current at that voltage",
         With(SinglePhase5Hp(), [](MotorInputs& m) { m.Horsepower = "15"; }), MotorFault::NoFullLoadCurrent},
        {"a blank cell of the table",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Volts = 115; }), MotorFault::NoFullLoadCurrent},
        {"60 C insulation at 60 C",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.InsulationColumn = 60; m.AmbientCelsius = X("60"); }),
         MotorFault::AmbientTooHot},
        {"above 85 C",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.AmbientCelsius = X("85.5"); }), MotorFault::AmbientTooHot},
        {"no size carries it",
         With(ThreePhase10Hp(), [](MotorInputs& m) { m.Horsepower = "500"; m.CurrentCarrying = 41;
                                                    m.AmbientCelsius = X("80"); }),
         MotorFault::NoConductor},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(motor2023::CalculateMotor(Nec2023(), c.In).Fault, c.Fault);
    }
    // The built-in tables have no 2023 motor tables.
    EXPECT_EQ(motor2023::CalculateMotor(codes::TablesFor(Edition::Builtin), ThreePhase10Hp()).Fault,
              MotorFault::NoFullLoadCurrent);
}

TEST(Motor2023, MotorTypesByPhases) {
    // A single-phase motor has its own row; the polyphase list leaves out
    // synchronous motors (their currents are not the induction columns) and
    // direct-current motors.
    const auto single = motor2023::MotorTypesFor(1);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].Type, MotorType::SinglePhase);
    const auto poly = motor2023::MotorTypesFor(3);
    ASSERT_EQ(poly.size(), 3u);
    EXPECT_EQ(poly[0].Type, MotorType::SquirrelCageOther);
    EXPECT_EQ(poly[1].Type, MotorType::DesignBEnergyEfficient);
    EXPECT_EQ(poly[2].Type, MotorType::WoundRotor);
    EXPECT_TRUE(motor2023::MotorTypesFor(2).empty());
    for (const auto& t : poly)
        EXPECT_FALSE(Nec2023().MotorProtectionPercent(t.Type, MotorDevice::DualElementFuse).IsNone());
}
