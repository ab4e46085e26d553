#include "sizing/raceway_fill.h"

#include <gtest/gtest.h>

#include "tests/support/code_tables_2023.h"
#include "tests/support/forwarding_code_tables.h"

using namespace codes;
using namespace shell;
using namespace sizing;

namespace {

// `count` conductors of one Table 5 area.
std::vector<Exact> Areas(int count, const char* insulation, const char* size,
                         const codes::CodeTables& tables = Nec2023()) {
    return std::vector<Exact>(static_cast<size_t>(count), tables.ConductorArea(insulation, size).ExactValue());
}

TEST(RacewayFill, SmallestTradeSizeAtTheFillForTheCount) {
    struct Case {
        const char* What;
        const char* Raceway;
        std::vector<Exact> Areas;
        bool Nipple;
        const char* Fill;
        const char* TradeSize;
        const char* Allowed;
        Exact Percent;  // of the whole area
    };
    // a / b x 100, exactly.
    auto percentOf = [](const char* a, const char* b) { return Exact::Parse(a) / Exact::Parse(b) * Exact(100); };
    const Case cases[] = {
        // 3 x .0133 = .0399 against 40 % of 1/2 EMT, .122; .0399 / .304 = 13.125 %.
        {"three 12 THHN", "EMT", Areas(3, "THHN", "12"), false, "40", "1/2", "0.122", Exact::Parse("13.125")},
        // One wire takes 53 %: 2.6073 is above 2 EMT's 1.778, within 2-1/2's 3.105.
        {"one 2000 XHHW", "EMT", Areas(1, "XHHW", "2000"), false, "53", "2-1/2", "3.105", percentOf("2.6073", "5.858")},
        // Two take 31 %: .6474 passes 1-1/2's .631 and fits 2's 1.040.
        {"two 4/0 THHN", "EMT", Areas(2, "THHN", "4/0"), false, "31", "2", "1.040", percentOf("0.6474", "3.356")},
        // The same pair in a nipple: 60 % of 1-1/4, .897.
        {"two 4/0 THHN, nipple", "EMT", Areas(2, "THHN", "4/0"), true, "60", "1-1/4", "0.897",
         percentOf("0.6474", "1.496")},
        // IMC 5 prints only its whole area: 40 % of 21.32 is 8.528.
        {"seven 750 THHN", "IMC", Areas(7, "THHN", "750"), false, "40", "5", "8.528", percentOf("7.3472", "21.32")},
    };
    for (const Case& c : cases) {
        const RacewayFill f = SmallestRaceway(Nec2023(), c.Raceway, c.Areas, c.Nipple);
        ASSERT_TRUE(f.Found) << c.What;
        EXPECT_STREQ(f.FillPercent.Text(), c.Fill) << c.What;
        EXPECT_EQ(f.TradeSize, c.TradeSize) << c.What;
        EXPECT_EQ(f.AllowedArea, Exact::Parse(c.Allowed)) << c.What;
        EXPECT_EQ(f.PercentFill, c.Percent) << c.What << ": " << f.PercentFill;
    }
}

// A raceway whose 40 % area is exactly three 12 THHN: the sum .0399 is
// exact, so the size holds them; a millionth more takes the next size.
struct ExactRaceway : ForwardingCodeTables {
    std::vector<codes::RacewaySize> RacewaySizes(const std::string& type) const override {
        if (type != "TEST") return {};
        return {{"A", "0.0998", "-", "-", "0.0399", "-"}, {"B", "1", "-", "-", "0.4", "-"}};
    }
};

TEST(RacewayFill, DecidesOnTheExactAreas) {
    const ExactRaceway tables;
    EXPECT_EQ(SmallestRaceway(tables, "TEST", Areas(3, "THHN", "12"), false).TradeSize, "A");
    std::vector<Exact> more = Areas(3, "THHN", "12");
    more.back() = Exact::Parse("0.013301");
    EXPECT_EQ(SmallestRaceway(tables, "TEST", more, false).TradeSize, "B");
}

TEST(RacewayFill, FindsNothingWhereNothingHoldsOrNothingIsGiven) {
    struct Case {
        const char* What;
        const codes::CodeTables* Tables;
        const char* Raceway;
        std::vector<Exact> Areas;
    };
    const Case cases[] = {
        {"above 40 % of 4 EMT (5.901)", &Nec2023(), "EMT", Areas(12, "THHN", "500")},
        {"no conductors", &Nec2023(), "EMT", {}},
        {"an area of 0", &Nec2023(), "EMT", {Exact(0)}},
        {"an area the tables do not have", &Nec2023(), "EMT", Areas(1, "THHN", "2000")},
        {"no such raceway", &Nec2023(), "PIPE", Areas(1, "THHN", "12")},
        {"the built-in set has no Table 4", &codes::TablesFor(Edition::Builtin), "EMT", {Exact::Parse("0.0133")}},
    };
    for (const Case& c : cases) EXPECT_FALSE(SmallestRaceway(*c.Tables, c.Raceway, c.Areas, false).Found) << c.What;
}

}  // namespace
