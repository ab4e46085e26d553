#include <gtest/gtest.h>

#include "sizing/voltage_drop.h"
#include "tests/support/field_limits.h"

using namespace shell;
using namespace sizing;

namespace {

TEST(VoltageDrop, DropLoadVoltageAndPercent) {
    struct Case {
        Single Feet, Volts, Amps;
        const char* Size;
        Metal Conductor;
        const char* Dropped;
        const char* AtLoad;
        const char* Percent;
    };
    const Case cases[] = {
        // 100 x 20 x 1.93 x 2 / 1000 = 7.72
        {100, 120, 20, "12", Metal::Copper, "   7.72 Volts", " 112.28 Volts", "   6.43 Percent"},
        // Aluminum 12: 3.18 ohms
        {100, 120, 20, "12", Metal::Aluminum, "  12.72 Volts", " 107.28 Volts", "  10.60 Percent"},
        // .0106 x 1000 x 100 x 2 / 1000
        {1000, 240, 100, "2000", Metal::Aluminum, "   2.12 Volts", " 237.88 Volts", "   0.88 Percent"},
        {0, 120, 20, "12", Metal::Copper, "   0.00 Volts", " 120.00 Volts", "   0.00 Percent"},
        {250, 208, 0, "4/0", Metal::Copper, "   0.00 Volts", " 208.00 Volts", "   0.00 Percent"},
        // 500 x 30 x 1.21 x 2 / 1000 = 36.3 on 120 V
        {500, 120, 30, "10", Metal::Copper, "  36.30 Volts", "  83.70 Volts", "  30.25 Percent"},
        // More drop than supply: the load voltage goes negative.
        {2000, 120, 50, "14", Metal::Copper, " 614.00 Volts", "-494.00 Volts", " 511.67 Percent"},
        // Too wide for the picture: in full behind "%".
        {5000, 120, 400, "14", Metal::Copper, "%12280.00 Volts", "%-12160.00 Volts", "%10233.33 Percent"},
    };
    for (const auto& c : cases) {
        VoltageDropInputs in{c.Feet, c.Volts, c.Amps, FindConductorSize(c.Size), c.Conductor};
        ASSERT_NE(in.Size, 0) << c.Size;
        const VoltageDropLines lines = VoltageDropText(CalculateVoltageDrop(in));
        EXPECT_EQ(lines.Dropped, c.Dropped) << c.Feet << " ft " << c.Size;
        EXPECT_EQ(lines.AtLoad, c.AtLoad) << c.Feet << " ft " << c.Size;
        EXPECT_EQ(lines.Percent, c.Percent) << c.Feet << " ft " << c.Size;
    }
}

// The volts dropped are kept as a single; the load voltage and the percent
// are worked from that single in double. Near a half cent each prints as
// its decimal value does: 3.885 as a single is just under and 116.115
// worked from it in double just over, and both halves go up.
TEST(VoltageDrop, DropIsASingleTheRestWorkedInDouble) {
    const VoltageDrop d = CalculateVoltageDrop({100, 120, 20, 4, Metal::Copper});
    EXPECT_EQ(d.VoltsDropped, 7.72f);
    EXPECT_EQ(d.VoltsAtLoad, 120.0 - static_cast<double>(7.72f));
    EXPECT_EQ(d.Percent, static_cast<double>(7.72f) / 120 * 100);
    EXPECT_TRUE(d.HasPercent);

    struct Case {
        Single Feet, Volts, Amps;
        const char* Dropped;
        const char* AtLoad;
        const char* Percent;
    };
    const Case cases[] = {
        // 5 x 50 x 7.77 x 2 / 1000 = 3.885 on 120 V
        {5, 120, 50, "   3.89 Volts", " 116.12 Volts", "   3.24 Percent"},
        // .777 of 12 V is 6.475 percent
        {1, 12, 50, "   0.78 Volts", "  11.22 Volts", "   6.48 Percent"},
    };
    for (const auto& c : cases) {
        const VoltageDropLines lines =
            VoltageDropText(CalculateVoltageDrop({c.Feet, c.Volts, c.Amps, 1, Metal::Copper}));
        EXPECT_EQ(lines.Dropped, c.Dropped) << c.Feet << " ft " << c.Volts << " V";
        EXPECT_EQ(lines.AtLoad, c.AtLoad) << c.Feet << " ft " << c.Volts << " V";
        EXPECT_EQ(lines.Percent, c.Percent) << c.Feet << " ft " << c.Volts << " V";
    }
}

// A source voltage of 0 has no percentage: the line says so rather than
// printing an infinity.
TEST(VoltageDrop, NoSourceVoltage) {
    const VoltageDrop d = CalculateVoltageDrop({100, 0, 20, 4, Metal::Copper});
    EXPECT_FALSE(d.HasPercent);
    const VoltageDropLines lines = VoltageDropText(d);
    EXPECT_EQ(lines.Dropped, "   7.72 Volts");
    EXPECT_EQ(lines.AtLoad, "  -7.72 Volts");
    EXPECT_EQ(lines.Percent, "No Source Voltage");
    const VoltageDropLines none = VoltageDropText(CalculateVoltageDrop({0, 0, 0, 4, Metal::Copper}));
    EXPECT_EQ(none.Percent, "No Source Voltage");
}

TEST(VoltageDrop, MetalText) {
    const struct {
        const char* Text;
        bool Ok;
        Metal Conductor;
    } cases[] = {{"C", true, Metal::Copper},   {"c", true, Metal::Copper}, {"A", true, Metal::Aluminum},
                 {"a", true, Metal::Aluminum}, {"", false, Metal::Copper}, {"X", false, Metal::Copper},
                 {"CA", false, Metal::Copper}};
    for (const auto& c : cases) {
        Metal m = Metal::Copper;
        EXPECT_EQ(MetalFromText(c.Text, m), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(m, c.Conductor) << c.Text;
        }
    }
}

}  // namespace

// Every field at each of its limits: numbers on every line, or the words
// for a missing source voltage.
TEST(VoltageDrop, EveryFieldAtItsLimitsGivesNumbers) {
    for (const std::string& feet : FieldLimits(5, true))
        for (const std::string& volts : FieldLimits(3, false))
            for (const std::string& amps : FieldLimits(5, true))
                for (ConductorSize size : {ConductorSize{1}, ConductorSize{30}})
                    for (Metal metal : {Metal::Copper, Metal::Aluminum}) {
                        VoltageDropInputs in{Number::Typed(feet), Number::Typed(volts), Number::Typed(amps), size,
                                             metal};
                        const VoltageDrop d = CalculateVoltageDrop(in);
                        const std::string what = feet + " ft " + volts + " V " + amps + " A";
                        EXPECT_TRUE(AllFinite({d.VoltsDropped, d.VoltsAtLoad, d.Percent})) << what;
                        EXPECT_TRUE(VoltsDropped(Resistance(size, metal), in.LengthFeet, in.Amperes).Decimal.Valid());
                        const VoltageDropLines l = VoltageDropText(d);
                        EXPECT_TRUE(NoBrokenNumber(l.Dropped + l.AtLoad + l.Percent)) << what;
                    }
}
