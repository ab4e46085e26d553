/*
 * Checks how much current a conductor may carry and whether a breaker or fuse protects it, against
 * the 2023 tables. ConductorAmpacityFor takes a listed value and lowers it for ambient heat and
 * for the number of conductors. TerminationColumnFor chooses the temperature column for the
 * terminals, and NextStandardRatingAtLeast finds device sizes. CheckProtection then sets a device
 * against an adjusted ampacity, with a separate limit for small conductors. Many cases sit a
 * millionth to one side of a boundary, because the comparisons are exact and allow no tolerance.
 */
#include "sizing/conductor_ampacity.h"

#include <gtest/gtest.h>

#include "tests/support/code_tables_2023.h"

using namespace codes;
using namespace shell;
using namespace sizing;

namespace {

using codes::Metal;

// The defaults are the neutral case: at 30 C the ambient factor is 1, so a test that names only
// size and count sees the count's effect alone. Terminations are fixed at 75 C here.
ConductorCheckInput Conductor(const char* size, int ccc, const char* ambient = "30", int16_t insulation = 90,
                              Metal metal = Metal::Copper) {
    ConductorCheckInput in;
    in.Size = size;
    in.Metal = metal;
    in.InsulationColumn = insulation;
    in.TerminationColumn = 75;
    in.AmbientCelsius = X(ambient);
    in.CurrentCarrying = ccc;
    return in;
}

}  // namespace

// Both cuts multiply the value listed for the insulation, and the termination value is left uncut.
// For 8 AWG with six conductors at 40 C that is 55 x 0.91 x 0.80 = 40.04, beside 50 for the
// terminations. Three conductors still take 100 percent, and the cut starts above that.
TEST(ConductorAmpacity, ListedTerminationFactorsAndAdjusted) {
    struct Case {
        const char* What;
        ConductorCheckInput In;
        const char* Listed;
        const char* Termination;
        const char* Factor;
        int16_t Percent;
        const char* Adjusted;
    };
    // clang-format off
    const Case cases[] = {
        {"8 THHN, 2 conductors",         Conductor("8", 2),               "55", "50", "1",    100, "55"},
        {"8 THHN, 6 conductors",         Conductor("8", 6),               "55", "50", "1",    80,  "44"},
        {"6 THHN, 6 conductors",         Conductor("6", 6),               "75", "65", "1",    80,  "60"},
        {"6 THHN, 9 conductors",         Conductor("6", 9),               "75", "65", "1",    70,  "52.5"},
        {"3 conductors take no cut",     Conductor("6", 3),               "75", "65", "1",    100, "75"},
        {"41 conductors and more",       Conductor("6", 41),              "75", "65", "1",    35,  "26.25"},
        {"a fraction above 30 C",        Conductor("8", 2, "30.000001"),  "55", "50", "0.96", 100, "52.8"},
        {"both at once",                 Conductor("8", 6, "40"),         "55", "50", "0.91", 80,  "40.04"},
        {"aluminium, 75 C insulation",   Conductor("6", 2, "30", 75, Metal::Aluminum), "50", "50", "1", 100, "50"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const ConductorAmpacity a = ConductorAmpacityFor(Nec2023(), c.In);
        ASSERT_TRUE(a.Valid());
        EXPECT_STREQ(a.Listed.Text(), c.Listed);
        EXPECT_STREQ(a.Termination.Text(), c.Termination);
        EXPECT_EQ(a.AmbientFactor.ExactValue(), X(c.Factor));
        EXPECT_EQ(a.AdjustmentPercent, c.Percent);
        // The product is compared exactly, so rounding between the two factors would fail here.
        EXPECT_EQ(a.Adjusted, X(c.Adjusted));
        // The Single is a copy of the exact figure for code that works in floats, and the two must
        // agree.
        EXPECT_FLOAT_EQ(a.AdjustedSingle, static_cast<Single>(X(c.Adjusted).ToDouble()));
    }
}

TEST(ConductorAmpacity, WhyAConductorHasNone) {
    ConductorCheckInput tooHot = Conductor("8", 2, "55.5", 60);  // 60 C insulation ends at 55 C
    EXPECT_EQ(ConductorAmpacityFor(Nec2023(), tooHot).Problem, AmpacityProblem::AmbientTooHot);
    // Only the ambient changes, so the refusal above came from the heat alone. 55 C itself still
    // belongs to the last band.
    tooHot.AmbientCelsius = X("55");
    EXPECT_TRUE(ConductorAmpacityFor(Nec2023(), tooHot).Valid());

    // A real size with no value for this metal is reported in the same way as a size that does not
    // exist, such as 7 below.
    EXPECT_EQ(ConductorAmpacityFor(Nec2023(), Conductor("14", 2, "30", 90, Metal::Aluminum)).Problem,
              AmpacityProblem::NoSize);
    // 18 AWG has a 90 C value only: nothing for the terminations.
    EXPECT_EQ(ConductorAmpacityFor(Nec2023(), Conductor("18", 2)).Problem, AmpacityProblem::NoTermination);
    EXPECT_EQ(ConductorAmpacityFor(Nec2023(), Conductor("7", 2)).Problem, AmpacityProblem::NoSize);
}

// Equipment marked 60 C keeps the 60 C column up to and including 100 A and 1 AWG. Going past
// either limit is enough to move to 75 C: 50 A on 1/0 does so by its size alone.
TEST(ConductorAmpacity, TerminationColumn) {
    struct Case {
        const char* Circuit;
        const char* Size;
        int16_t Equipment;
        int16_t Column;
    };
    // clang-format off
    const Case cases[] = {
        {"100",         "1",   60, 60},
        {"100",         "1",   75, 75},
        {"100.000001",  "1",   60, 75},  // above 100 A
        {"50",          "1/0", 60, 75},  // larger than 1 AWG
        {"15",          "14",  60, 60},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Circuit) + " A, " + c.Size);
        EXPECT_EQ(TerminationColumnFor(Nec2023(), X(c.Circuit), c.Size, c.Equipment), c.Column);
    }
}

// A rating equal to the current is accepted, so 50 stays 50 and a millionth more goes to 60. The
// kind of device matters at the low end, where fuses have ratings that breakers lack.
TEST(ConductorAmpacity, NextStandardRating) {
    using codes::DeviceKind;
    EXPECT_EQ(NextStandardRatingAtLeast(Nec2023(), X("50"), DeviceKind::CircuitBreaker), 50);
    EXPECT_EQ(NextStandardRatingAtLeast(Nec2023(), X("50.000001"), DeviceKind::CircuitBreaker), 60);
    EXPECT_EQ(NextStandardRatingAtLeast(Nec2023(), X("2"), DeviceKind::CircuitBreaker), 10);
    EXPECT_EQ(NextStandardRatingAtLeast(Nec2023(), X("2"), DeviceKind::Fuse), 3);  // fuse-only rating
    // Above the largest rating the answer is 0, meaning none. Callers must test for it before
    // using the result as a size.
    EXPECT_EQ(NextStandardRatingAtLeast(Nec2023(), X("6000.1"), DeviceKind::Fuse), 0);
}

// A device passes if it is no larger than the ampacity, or if it is the next standard rating above
// an ampacity that falls between ratings. NextAbove is 0 when no step up is needed or allowed, as
// at 45 A, which is itself standard. With 850 A it still reports 1000, though that step is refused
// because it lies above 800 A.
TEST(ConductorAmpacity, DeviceProtectsConductor) {
    struct Case {
        const char* What;
        const char* Size;
        const char* Adjusted;
        const char* Device;
        codes::DeviceKind Kind;
        bool Within;
        bool NextUp;
        int32_t NextAbove;
    };
    using codes::DeviceKind;
    constexpr DeviceKind Cb = DeviceKind::CircuitBreaker;
    // clang-format off
    const Case cases[] = {
        {"device at the ampacity",             "8", "50",        "50",  Cb, true,  false, 0},
        {"44 A takes 45 A, not 50 A",          "8", "44",        "50",  Cb, false, false, 45},
        {"44 A takes 45 A",                    "8", "44",        "45",  Cb, false, true,  45},
        {"a standard ampacity takes no step",  "8", "45",        "50",  Cb, false, false, 0},
        {"a millionth below a rating",         "8", "44.999999", "45",  Cb, false, true,  45},
        {"a millionth above: next is 50",      "8", "45.000001", "50",  Cb, false, true,  50},
        {"device a millionth above a rating",  "8", "45",        "45.000001", Cb, false, false, 0},
        {"up to 800 A",                        "2000", "750",    "800", Cb, false, true,  800},
        {"not above 800 A",                    "2000", "850",    "1000", Cb, false, false, 1000},
        {"fuse-only step for a fuse",          "14", "5",        "6",   DeviceKind::Fuse, false, true, 6},
        {"a breaker steps to 10 A",            "14", "5",        "10",  Cb, false, true,  10},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ProtectionInput in;
        in.Size = c.Size;
        in.AdjustedAmpacity = X(c.Adjusted);
        in.DeviceAmps = X(c.Device);
        in.Kind = c.Kind;
        const ProtectionCheck p = CheckProtection(Nec2023(), in);
        EXPECT_EQ(p.WithinAmpacity, c.Within);
        EXPECT_EQ(p.NextRatingUp, c.NextUp);
        EXPECT_EQ(p.NextRatingAbove, c.NextAbove);
        // The small conductor limit is not part of Protected(); it has its own test below, which
        // reads Ok().
        EXPECT_EQ(p.Protected(), c.Within || c.NextUp);
    }
}

// "-" stands for no limit, and a device then counts as within it. The limit depends on metal as
// well as size: 12 AWG takes 20 A in copper but 15 A in aluminium.
TEST(ConductorAmpacity, SmallConductorLimit) {
    struct Case {
        const char* Size;
        Metal ConductorMetal;
        const char* Device;
        bool Applied;
        const char* Limit;
        bool Ok;
    };
    // clang-format off
    const Case cases[] = {
        {"12", Metal::Copper,   "20", true,  "20", true},
        {"12", Metal::Copper,   "25", true,  "20", false},
        {"14", Metal::Copper,   "15", true,  "15", true},
        {"10", Metal::Copper,   "35", true,  "30", false},
        {"10", Metal::Aluminum, "25", true,  "25", true},
        {"12", Metal::Aluminum, "20", true,  "15", false},
        {"8",  Metal::Copper,   "60", true,  "-",  true},   // no limit above 10 AWG
        {"14", Metal::Copper,   "35", false, "-",  true},   // a motor circuit turns it off
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Size) + " at " + c.Device + " A");
        ProtectionInput in;
        in.Size = c.Size;
        in.Metal = c.ConductorMetal;
        // At 100 A it is above each device in the table, the largest being 60 A, so Ok() turns on
        // the small limit alone.
        in.AdjustedAmpacity = X("100");  // the ampacity is not what is checked here
        in.DeviceAmps = X(c.Device);
        in.SmallConductorLimit = c.Applied;
        const ProtectionCheck p = CheckProtection(Nec2023(), in);
        EXPECT_STREQ(p.SmallLimit.Text(), c.Limit);
        EXPECT_EQ(p.WithinSmallLimit, c.Ok);
        EXPECT_EQ(p.Ok(), c.Ok);
    }
}

// The size and ampacity are good, so the failure can only come from the device size. A value that
// is no number must count as not protected, since a passing answer would approve a circuit nobody
// had checked.
TEST(ConductorAmpacity, InvalidInputsFailRatherThanPass) {
    ProtectionInput in;
    in.Size = "8";
    in.AdjustedAmpacity = X("44");
    in.DeviceAmps = X("abc");
    EXPECT_FALSE(CheckProtection(Nec2023(), in).Ok());
    EXPECT_EQ(NextStandardRatingAtLeast(Nec2023(), X(""), codes::DeviceKind::Fuse), 0);
}
