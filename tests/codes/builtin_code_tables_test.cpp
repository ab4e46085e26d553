/*
 * Pins cells of the Builtin edition through the CodeTables interface that TablesFor returns. The
 * first four tests look up single values by key and compare their decimal text, so a changed digit
 * or a lost trailing zero fails; "-" stands for a cell with no value. Longer lists are pinned by
 * their length and a few entries. The last two tests tie the same tables to text made elsewhere:
 * the lines of the box capacity screen and the section names that EditionLine joins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "general/box_fill_2023.h"
#include "reference/fixed_text.h"

using namespace codes;
using namespace general;
using namespace reference;
using namespace shell;

namespace {

using codes::Metal;

// Names the edition outright, so these tests do not go through the current edition that SetEdition
// changes. The reference is to an object the tests do not own.
const codes::CodeTables& Builtin() { return codes::TablesFor(Edition::Builtin); }

}  // namespace

TEST(BuiltinCodeTables, ConductorTables) {
    const codes::CodeTables& t = Builtin();
    EXPECT_EQ(t.Which(), Edition::Builtin);
    const std::vector<std::string> sizes = t.ConductorSizes();
    // The lines below read the front, the back and index 11 unchecked, so a wrong count has to end
    // the test here.
    ASSERT_EQ(sizes.size(), 30u);
    EXPECT_EQ(sizes.front(), "18");
    // Index 11 is the twelfth size, where the list leaves the plain gauge numbers for the aught
    // sizes. One size too many or too few ahead of it shifts this entry.
    EXPECT_EQ(sizes[11], "1/0");
    EXPECT_EQ(sizes.back(), "2000");

    // clang-format off
    const struct { const char* Size; Metal Conductor; int16_t Column; const char* Amps; } ampacities[] = {
        {"14",   Metal::Copper,   60, "20"},   // 15 in the 2023 table
        {"3",    Metal::Copper,   90, "110"},
        {"1",    Metal::Copper,   90, "150"},
        {"12",   Metal::Aluminum, 75, "20"},
        {"2000", Metal::Aluminum, 90, "630"},
        {"18",   Metal::Copper,   90, "-"},    // no ampacity listed for 18 AWG
        {"14",   Metal::Aluminum, 60, "-"},
        {"12",   Metal::Copper,   85, "-"},
        {"5",    Metal::Copper,   75, "-"},
    };
    // clang-format on
    for (const auto& c : ampacities)
        EXPECT_STREQ(t.Ampacity(c.Size, c.Conductor, c.Column).Text(), c.Amps) << c.Size << " " << c.Column;

    // clang-format off
    const struct { const char* Size; Metal Conductor; const char* Ohms; } ohms[] = {
        {"18", Metal::Copper, "7.77"}, {"12", Metal::Copper, "1.93"}, {"10", Metal::Aluminum, "2"},
        {"4/0", Metal::Aluminum, "0.1"}, {"2000", Metal::Copper, "0.00643"}, {"5", Metal::Copper, "-"},
    };
    // clang-format on
    for (const auto& c : ohms) EXPECT_STREQ(t.DcResistance(c.Size, c.Conductor).Text(), c.Ohms) << c.Size;

    // clang-format off
    const struct { const char* Insulation; const char* Size; const char* Area; } areas[] = {
        {"THHN", "12", "0.0117"}, {"THWN", "12", "0.0117"}, {"TW", "14", "0.0206"}, {"THHW", "14", "0.0206"},
        {"XHHW", "2000", "2.6591"}, {"XHHW", "16", "-"}, {"THHN", "1250", "-"}, {"RHH", "12", "-"},
    };
    // clang-format on
    for (const auto& c : areas)
        EXPECT_STREQ(t.ConductorArea(c.Insulation, c.Size).Text(), c.Area) << c.Insulation << " " << c.Size;
    EXPECT_EQ(t.InsulationTypes(), (std::vector<std::string>{"TW", "THW", "THHN", "THWN", "THHW", "XHHW"}));

    EXPECT_STREQ(t.SmallConductorLimit("14", Metal::Copper).Text(), "15");
    EXPECT_STREQ(t.SmallConductorLimit("10", Metal::Aluminum).Text(), "25");
    EXPECT_TRUE(t.SmallConductorLimit("8", Metal::Copper).IsNone());
    EXPECT_EQ(t.AdjustmentPercent(9), 100);  // no adjustment in the built-in set
}

// Ten whole-degree ranges from 21 to 80 C; a fraction above a range's top
// reads the next range.
TEST(BuiltinCodeTables, AmbientCorrectionByRange) {
    // clang-format off
    const struct { const char* Celsius; int16_t Column; const char* Factor; } cases[] = {
        {"20", 90, "-"},        {"20.000001", 90, "1.04"}, {"25", 60, "1.08"},  {"25.5", 60, "1"},
        {"30", 75, "1"},        {"55", 60, "0.41"},        {"56", 60, "-"},     {"58", 75, "0.58"},
        {"65", 75, "0.33"},     {"80", 90, "0.41"},        {"80.000001", 90, "-"}, {"30", 45, "-"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_STREQ(Builtin().AmbientFactor(Exact::Parse(c.Celsius), c.Column).Text(), c.Factor)
            << c.Celsius << " C, " << c.Column << " C column";
    // A text that is no number still gives an Exact; the lookup answers none for it instead of
    // falling into one of the ranges.
    EXPECT_TRUE(Builtin().AmbientFactor(Exact::Parse("warm"), 90).IsNone());
}

TEST(BuiltinCodeTables, RatingsRacewaysAndMotors) {
    const codes::CodeTables& t = Builtin();
    const std::vector<codes::StandardRating> ratings = t.StandardRatings();
    ASSERT_EQ(ratings.size(), 38u);
    EXPECT_EQ(ratings.front().Amps, 10);
    // In this edition 10 A is for fuses only, while the 2023 tables list the same rating without
    // that mark. The flag belongs to the edition, not to the ampere value.
    EXPECT_TRUE(ratings.front().FuseOnly);
    EXPECT_EQ(ratings[1].Amps, 15);
    EXPECT_FALSE(ratings[1].FuseOnly);
    EXPECT_EQ(ratings.back().Amps, 6000);

    EXPECT_EQ(t.RacewayTypes(), std::vector<std::string>{"Conduit"});
    const std::vector<codes::RacewaySize> conduit = t.RacewaySizes("Conduit");
    ASSERT_EQ(conduit.size(), 12u);
    EXPECT_EQ(conduit.front().TradeSize, "1/2");
    EXPECT_STREQ(conduit.front().Area100.Text(), "0.3");
    // This is 0.3 x 0.40 with the last zero kept. The comparison is of characters, so 0.12 would
    // fail.
    EXPECT_STREQ(conduit.front().Area40.Text(), "0.120");
    EXPECT_STREQ(conduit[8].Area40.Text(), "3.960");  // 3 1/2: 9.9 x .40, the exact fit of 450 #18 TW
    // 15.3117 / 0.53 is exactly 28.89, so the cell holds the unrounded product.
    EXPECT_STREQ(conduit.back().Area53.Text(), "15.3117");
    EXPECT_TRUE(conduit.back().Area60.IsNone());
    EXPECT_TRUE(t.RacewaySizes("EMT").empty());
    // clang-format off
    const struct { int Conductors; bool Nipple; const char* Percent; } fill[] = {
        {1, false, "53"}, {2, false, "31"}, {3, false, "40"}, {30, false, "40"}, {0, false, "-"}, {3, true, "-"},
    };
    // clang-format on
    for (const auto& c : fill) EXPECT_STREQ(t.FillPercent(c.Conductors, c.Nipple).Text(), c.Percent) << c.Conductors;

    EXPECT_EQ(t.MotorVoltages(1), (std::vector<int16_t>{115, 208, 230}));
    EXPECT_TRUE(t.MotorVoltages(3).empty());
    EXPECT_EQ(t.MotorHorsepowers(1, 230).size(), 12u);
    // 220 is not among the voltages listed above, and the lookup does not move to the nearest one,
    // 230.
    EXPECT_TRUE(t.MotorHorsepowers(1, 220).empty());
    // clang-format off
    const struct { int Phases; int16_t Volts; const char* Hp; const char* Amps; } motors[] = {
        {1, 230, "5", "28"}, {1, 115, "1/6", "4.4"}, {1, 208, "7 1/2", "44"}, {1, 230, "15", "-"},
        {3, 230, "5", "-"},
    };
    // clang-format on
    for (const auto& c : motors)
        EXPECT_STREQ(t.MotorFullLoadCurrent(c.Phases, c.Volts, c.Hp).Text(), c.Amps) << c.Hp << " hp " << c.Volts;
}

TEST(BuiltinCodeTables, BoxAllowancesAndVolumes) {
    const codes::CodeTables& t = Builtin();
    // clang-format off
    const struct { const char* Size; const char* Volume; } allowances[] = {
        {"18", "1.50"}, {"14", "2.00"}, {"12", "2.25"}, {"6", "5.00"}, {"4", "-"}, {"", "-"},
    };
    // clang-format on
    for (const auto& c : allowances) EXPECT_STREQ(t.ConductorVolume(c.Size).Text(), c.Volume) << c.Size;
    // One allowance for all equipment grounds, however many.
    EXPECT_EQ(t.EquipmentGroundAllowances(0), Exact(0));
    EXPECT_EQ(t.EquipmentGroundAllowances(1), Exact(1));
    // The 2023 tables answer 5/4 for the same five conductors, so this pins the edition's own
    // rule.
    EXPECT_EQ(t.EquipmentGroundAllowances(5), Exact(1));
    // The next test walks this list and would pass with fewer boxes checked if the list were cut
    // short; the count catches that.
    EXPECT_EQ(t.Boxes().size(), 24u);
}

// The box volumes are those the box capacity screen lists, box by box.
TEST(BuiltinCodeTables, BoxesAreTheBoxCapacityScreens) {
    const std::vector<std::string> lines = BoxCapacitiesLines();
    for (const codes::BoxSize& box : Builtin().Boxes()) {
        const std::string name = BoxName(box);
        // The blank after the name keeps it from matching where the text runs on into a longer
        // word. The first line that matches is used.
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(name + " ") != std::string::npos; });
        ASSERT_NE(line, lines.end()) << name;
        // Cuts out the number after the name. With a name of 4 characters at the start of the line
        // and three blanks behind it, at is 4 and number is 7; a value 30.3 ends at the blank at
        // 11, so 11 - 7 = 4 characters are taken. If the value ends the line, find returns npos
        // and substr stops at the end of the line.
        const size_t at = line->find(name + " ") + name.size();
        const size_t number = line->find_first_not_of(' ', at);
        EXPECT_EQ(line->substr(number, line->find(' ', number) - number), box.Volume.Text()) << name;
    }
}

TEST(BuiltinCodeTables, SectionsAsTheBuiltInScreensNameThem) {
    using codes::Topic;
    // Four topics give two names, so the line does not hold one entry per topic. The names follow
    // the order of the topics asked for.
    EXPECT_EQ(codes::EditionLine(Builtin(),
                                 {Topic::Ampacity, Topic::AmbientCorrection, Topic::Adjustment, Topic::DcResistance}),
              "built-in tables: Table 310-16, Chapter 9 Table 8");
    EXPECT_EQ(codes::EditionLine(Builtin(), {Topic::BoxVolumes, Topic::BoxFill}),
              "built-in tables: Table 370-16(a), Section 370-16(b)");
    EXPECT_EQ(codes::EditionLine(Builtin(), {Topic::StraightPull}), "built-in tables: Section 370-28(a)(1)");
}
