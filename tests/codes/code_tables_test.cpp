/*
 * Checks the 2023 edition through the same CodeTables interface the built-in tests use, with
 * Nec2023() from the test support header supplying the tables. Several keys are those of the
 * built-in tests with other answers, such as 115 instead of 110 for size 3 copper at 90 C, so a
 * mix-up of the two editions shows.
 */
#include "codes/code_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/code_tables_2023.h"

using namespace codes;
using namespace shell;

namespace {

using codes::Metal;

TEST(Nec2023CodeTables, LooksUpTheTablesItStandsFor) {
    const codes::CodeTables& t = Nec2023();
    EXPECT_STREQ(t.Title(), "NEC 2023");
    EXPECT_STREQ(t.Ampacity("3", Metal::Copper, 90).Text(), "115");
    EXPECT_STREQ(t.Ampacity("1", Metal::Copper, 90).Text(), "145");
    EXPECT_STREQ(t.SmallConductorLimit("14", Metal::Copper).Text(), "15");
    EXPECT_TRUE(t.SmallConductorLimit("8", Metal::Copper).IsNone());
    EXPECT_EQ(t.EquipmentGroundingSize(Exact(50), Metal::Copper), "10");
    // The list of devices ends at 6000 A. Past it this interface gives an empty text, where the
    // nec2023 function of the same name gives a null pointer.
    EXPECT_EQ(t.EquipmentGroundingSize(Exact(6001), Metal::Copper), "");
    // Up to four grounds count as one allowance and each further one adds a quarter: 1 + 1/4 =
    // 5/4.
    EXPECT_EQ(t.EquipmentGroundAllowances(5), Exact::Ratio(5, 4));
    EXPECT_EQ(t.ConductorSizes().front(), "18");
    EXPECT_EQ(t.ConductorSizes().back(), "2000");
    const std::vector<codes::StandardRating> ratings = t.StandardRatings();
    auto ten =
        std::find_if(ratings.begin(), ratings.end(), [](const codes::StandardRating& r) { return r.Amps == 10; });
    ASSERT_NE(ten, ratings.end());
    EXPECT_FALSE(ten->FuseOnly);
    EXPECT_TRUE(
        std::is_sorted(ratings.begin(), ratings.end(),
                       [](const codes::StandardRating& a, const codes::StandardRating& b) { return a.Amps < b.Amps; }));
    const std::vector<std::string> types = t.InsulationTypes();
    EXPECT_NE(std::find(types.begin(), types.end(), "THHN"), types.end());
    EXPECT_STREQ(t.ConductorArea("THHN", "12").Text(), "0.0133");
    EXPECT_EQ(t.RacewaySizes("EMT").front().TradeSize, "1/2");
}

TEST(Nec2023CodeTables, AmbientRangesAreWholeDegreesOnTheExactTemperature) {
    struct Case {
        const char* Celsius;
        int16_t Column;
        const char* Factor;
    };
    const Case cases[] = {
        {"-40", 90, "1.15"},    {"10", 60, "1.29"}, {"10.000001", 60, "1.22"}, {"30", 75, "1"},
        {"30.4", 90, "0.96"},   {"55", 60, "0.41"}, {"56", 60, "-"},           {"85", 90, "0.29"},
        {"85.000001", 90, "-"}, {"30", 45, "-"},
    };
    // The temperature goes in as decimal text, so 10.000001 is held as written and reads the next
    // range (1.22) instead of rounding back to 10 (1.29).
    for (const Case& c : cases)
        EXPECT_STREQ(Nec2023().AmbientFactor(Exact::Parse(c.Celsius), c.Column).Text(), c.Factor)
            << c.Celsius << " C, " << c.Column << " C column";
}

}  // namespace

namespace {

TEST(EditionLine, NamesTheEditionAndEachSection) {
    using codes::Topic;
    EXPECT_EQ(codes::EditionLine(Nec2023(), {Topic::Ampacity, Topic::AmbientCorrection, Topic::RacewayAreas}),
              "NEC 2023: 310.16, 310.15(B)(1)(1), Ch. 9 T4");
    // With no topics the line ends at the colon, with no blank after it.
    EXPECT_EQ(codes::EditionLine(Nec2023(), {}), "NEC 2023:");
}

}  // namespace
