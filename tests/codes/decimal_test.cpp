/*
 * Checks Decimal, which keeps a table number as its text and derives exact units, scaled integers
 * and a float from it. The tests cover conversion, comparison by value rather than by text, and
 * reading under a locale with another decimal mark.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "codes/decimal.h"
#include "codes/nec2023_tables.h"

using namespace codes;
using namespace shell;

TEST(Decimal, KeepsTheTextAndGivesExactUnits) {
    // clang-format off
    const struct { const char* Text; int64_t Units; int Places; int64_t Scaled3; Single Value; } cases[] = {
        {"50",     50,  0, 50000, 50.0f},
        {"2.0",    20,  1, 2000,  2.0f},
        {"0.0097", 97,  4, 9,     0.0097f},   // Scaled(3) drops the fourth place
        {"0.25",   25,  2, 250,   0.25f},
        {"1.2",    12,  1, 1200,  1.2f},
        {"-",      0,   0, 0,     0.0f},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Decimal d(c.Text);
        EXPECT_STREQ(d.Text(), c.Text);
        EXPECT_EQ(d.Units(), c.Units) << c.Text;
        EXPECT_EQ(d.Places(), c.Places) << c.Text;
        EXPECT_EQ(d.Scaled(3), c.Scaled3) << c.Text;
        EXPECT_EQ(d.Value(), c.Value) << c.Text;
    }
    EXPECT_TRUE(Decimal::None().IsNone());
    // None and zero both have 0 units, so IsNone is what tells them apart.
    EXPECT_FALSE(Decimal("0").IsNone());
}

TEST(Decimal, ComparesExactValues) {
    EXPECT_EQ(CompareDecimal("2.0", "2"), 0);
    EXPECT_EQ(CompareDecimal("0.10", "0.1"), 0);
    EXPECT_EQ(CompareDecimal("0.0097", "0.01"), -1);
    EXPECT_EQ(CompareDecimal("601", "600"), 1);
    EXPECT_EQ(CompareDecimal("-", "0"), -1);
    EXPECT_EQ(CompareDecimal("-", "-"), 0);
}

// Every number of the tables reads as the nearest float of its text, in a
// locale whose decimal mark is a comma too.
TEST(Decimal, TableValuesReadTheSameInEveryLocale) {
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the string setlocale returns may be overwritten by the calls that
    // follow.
    const std::string restore = saved ? saved : "C";
    // If the system lacks this locale, comma stays false and the loop compares under "C" alone.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    for (const nec2023::Ch9Table9Row& row : nec2023::Ch9Table9) {
        if (row.RCuPvc.IsNone()) continue;
        // strtof obeys the locale, so the expected value is read under "C"; the comma locale is
        // set again before Value() runs.
        std::setlocale(LC_NUMERIC, "C");
        const Single expected = std::strtof(row.RCuPvc.Text(), nullptr);
        if (comma) std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        EXPECT_EQ(row.RCuPvc.Value(), expected) << row.Size;
    }
    std::setlocale(LC_NUMERIC, restore.c_str());
}
