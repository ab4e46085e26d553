/*
 * Checks arithmetic on exact fractions, whose numerator and denominator are limited to 2^127 - 1,
 * and the decimal types built on it. Values come in from text, singles, doubles or table literals,
 * and are mostly compared through Text(), which shows value, lowest terms and validity at once. A
 * result that does not fit, or a division by zero, becomes an invalid value that carries through
 * later arithmetic and makes comparisons false. Most tests are tables of cases run by one loop, so
 * a new rule is usually a new row.
 */
#include "shell/exact.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace shell;

namespace {

// 2^126 and the largest kept magnitude, 2^127 - 1, as decimal text.
const std::string TwoTo126 = "85070591730234615865843651857942052864";
const std::string MaxText = "170141183460469231731687303715884105727";

}  // namespace

// The whole text must be one number: blanks around it are allowed, but a second point, a unit or
// an exponent without digits makes it invalid. "+2.50" is 250/100 and reduces to 5/2. The limit
// holds for both parts of the fraction, so 1E+38 and 1E-38 fit while 1E+39 and 1E-39 do not. Zero
// stays valid whatever its exponent.
TEST(Exact, ParsesDecimalText) {
    struct Case {
        const char* Text;
        const char* Expected;  // lowest terms, or "invalid"
    } cases[] = {
        {"10.9", "109/10"},
        {".97", "97/100"},
        {"-3", "-3"},
        {"+2.50", "5/2"},
        {" 12 ", "12"},
        {"1.5E+07", "15000000"},
        {"2e-3", "1/500"},
        {"0", "0"},
        {"-0.0", "0"},
        {"007.", "7"},
        {"", "invalid"},
        {" ", "invalid"},
        {".", "invalid"},
        {"-", "invalid"},
        {"1.2.3", "invalid"},
        {"12 ft", "invalid"},
        {"1e", "invalid"},
        {"abc", "invalid"},
        {"170141183460469231731687303715884105727", "170141183460469231731687303715884105727"},
        {"170141183460469231731687303715884105728", "invalid"},  // one past 2^127 - 1
        {"1E+38", "100000000000000000000000000000000000000"},
        {"1E+39", "invalid"},
        {"1E-38", "1/100000000000000000000000000000000000000"},
        {"1E-39", "invalid"},
        {"0E+99999", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Exact::Parse(c.Text).Text(), c.Expected) << '"' << c.Text << '"';
}

// The value is rounded to seven significant digits and that decimal becomes the fraction, which
// drops the binary noise of a single: 10.8999996185 gives 10.90000, hence 109/10. The price is
// that a true third becomes 3333333/10000000. NaN, infinity and magnitudes out of range give an
// invalid value.
TEST(Exact, OfSingleTakesTheSevenDigitDecimal) {
    struct Case {
        double Value;
        const char* Expected;
    } cases[] = {
        {10.9f, "109/10"},              // 10.8999996185 as a single
        {2.0000002f, "2"},              // a cavity ratio of 2 computed a binary unit high
        {0.1f * 3, "3/10"},             // 0.3000000119
        {1.0 / 3, "3333333/10000000"},  // .3333333
        {1.5e7, "15000000"},
        {-0.94f, "-47/50"},
        {3.4e38f, "invalid"},  // beyond 128 bits
        {1e-30f, "1/1000000000000000000000000000000"},
        {std::nan(""), "invalid"},
        {HUGE_VAL, "invalid"},
        {1e300, "invalid"},  // not a single at all
    };
    for (const auto& c : cases) EXPECT_EQ(Exact::OfSingle(c.Value).Text(), c.Expected) << c.Value;
}

TEST(Exact, ArithmeticIsExactAndKeptInLowestTerms) {
    const Exact p94 = Exact::Parse(".94");
    EXPECT_EQ((Exact(50) * p94).Text(), "47");
    EXPECT_EQ((Exact::Parse("10.6") - Exact(10)).Text(), "3/5");
    EXPECT_EQ((Exact::Parse("244") * Exact::Ratio(1, 100)).Text(), "61/25");  // 2.44
    EXPECT_EQ((Exact::Ratio(1, 3) + Exact::Ratio(1, 6)).Text(), "1/2");
    EXPECT_EQ((Exact::Ratio(1, 3) - Exact::Ratio(1, 3)).Text(), "0");
    EXPECT_EQ((Exact::Ratio(-3, 4) / Exact::Ratio(-9, 8)).Text(), "2/3");
    EXPECT_EQ((Exact::Ratio(3, 4) / Exact(-3)).Text(), "-1/4");
    EXPECT_EQ((-Exact::Ratio(5, 2)).Text(), "-5/2");
    // The sign is kept in the numerator, so a negative denominator is turned round: 6/-4 becomes
    // -3/2.
    EXPECT_EQ(Exact::Ratio(6, -4).Text(), "-3/2");
    EXPECT_EQ(Exact::Ratio(7, 2).Floor().Text(), "3");
    // Floor goes towards minus infinity: -3.5 gives -4, where integer division in C++ would cut it
    // to -3.
    EXPECT_EQ(Exact::Ratio(-7, 2).Floor().Text(), "-4");
    EXPECT_EQ(Exact(-4).Floor().Text(), "-4");
    EXPECT_DOUBLE_EQ(Exact::Parse("10.9").ToDouble(), 10.9);
    // An invalid value turns into NaN as a double, so it cannot be mistaken for a number.
    EXPECT_TRUE(std::isnan((Exact(1) / Exact(0)).ToDouble()));
    // The worked quantities: 3/0 copper drops .0766 x 657 x 107.3 x 2 / 1000.
    const Exact drop = Exact::Parse(".0766") * Exact(657) * Exact::Parse("107.3") * Exact(2) / Exact(1000);
    EXPECT_EQ(drop, Exact::Parse("10.80000252"));
    // The excess over 10.8 is .00000252. Rounded to seven digits the drop would read 10.80000 and
    // the comparison would come out false.
    EXPECT_TRUE(drop > Exact::Parse("10.8"));
}

// Validity depends on the numerator and the denominator of the result. 1/2^126 + 1/3 is a small
// number, yet its common denominator 3 x 2^126 is too large. Leaving out -2^127 keeps the range
// symmetric, so a valid value can be negated. Once invalid, a value stays so, even when multiplied
// by 0.
TEST(Exact, OverflowAndDivisionByZeroMakeTheValueInvalid) {
    const Exact big = Exact::Parse(TwoTo126);
    const Exact max = Exact::Parse(MaxText);
    ASSERT_TRUE(big.Valid());
    ASSERT_TRUE(max.Valid());
    struct Case {
        const char* Note;
        Exact Value;
        bool Valid;
    } cases[] = {
        {"2^126 + 2^126 is 2^127, one past the range", big + big, false},
        {"max + 0", max + Exact(0), true},
        {"max + 1", max + Exact(1), false},
        {"-max - 1 (the most negative 128-bit value is not kept)", -max - Exact(1), false},
        {"-max", -max, true},
        {"2^126 x 2", big * Exact(2), false},
        {"2^126 x 2 / 4 cancels first", big * Exact::Ratio(2, 4), true},
        {"max x max", max * max, false},
        {"1/max x 1/max", Exact(1) / max * (Exact(1) / max), false},
        {"max / max", max / max, true},
        {"1/2^126 + 1/3: the common denominator overflows", Exact(1) / big + Exact::Ratio(1, 3), false},
        {"x / 0", Exact(5) / Exact(0), false},
        {"0 / 0", Exact(0) / Exact(0), false},
        {"Ratio(1, 0)", Exact::Ratio(1, 0), false},
        {"0 x max", Exact(0) * max, true},
        {"invalid + 1", Exact::Parse("x") + Exact(1), false},
        {"invalid x 0", Exact::Parse("x") * Exact(0), false},
        {"-invalid", -Exact::Parse("x"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Value.Valid(), c.Valid) << c.Note;
    // 2/4 is 1/2, so the product is 2^125, well inside the range.
    EXPECT_EQ((big * Exact::Ratio(2, 4)).Text(), "42535295865117307932921825928971026432");
}

// Cross products of such fractions reach about 2^254, so a comparison that multiplied in 128 bits
// would give a wrong order or none. (max-1)/max is 1 - 1/max and (max-2)/(max-1) is 1 - 1/(max-1);
// the first lacks less and is the larger.
TEST(Exact, ComparisonIsExactWithoutOverflow) {
    const Exact max = Exact::Parse(MaxText);
    const Exact maxLess1 = max - Exact(1);
    const Exact tiny = Exact(1) / max;
    const Exact tinier = Exact(1) / maxLess1;  // 1/(max-1) is the larger of the two
    struct Case {
        const char* Note;
        Exact A, B;
        int Order;  // -1 a < b, 0 equal, 1 a > b
    } cases[] = {
        {"equal decimals", Exact::Parse("47"), Exact(50) * Exact::Parse(".94"), 0},
        {"a millionth above", Exact::Parse("10.000001"), Exact(10), 1},
        {"a billionth below", Exact::Parse("9.999999999"), Exact(10), -1},
        {"negatives", Exact(-3), Exact::Ratio(-5, 2), -1},
        {"zero and a negative", Exact(0), Exact::Ratio(-1, 1000000), 1},
        {"max against max - 1", max, maxLess1, 1},
        {"(max-1)/max against (max-2)/(max-1): cross products need 256 bits", maxLess1 / max,
         (maxLess1 - Exact(1)) / maxLess1, 1},
        {"1/max against 1/(max-1)", tiny, tinier, -1},
        {"-1/max against -1/(max-1)", -tiny, -tinier, 1},
        {"max/3 against (max-1)/3", max / Exact(3), maxLess1 / Exact(3), 1},
    };
    for (const auto& c : cases) {
        // Comparisons with an invalid operand are false, which would agree with some of the
        // expectations below, so validity is settled first.
        ASSERT_TRUE(c.A.Valid() && c.B.Valid()) << c.Note;
        EXPECT_EQ(c.A == c.B, c.Order == 0) << c.Note;
        EXPECT_EQ(c.A != c.B, c.Order != 0) << c.Note;
        EXPECT_EQ(c.A < c.B, c.Order < 0) << c.Note;
        EXPECT_EQ(c.A <= c.B, c.Order <= 0) << c.Note;
        EXPECT_EQ(c.A > c.B, c.Order > 0) << c.Note;
        EXPECT_EQ(c.A >= c.B, c.Order >= 0) << c.Note;
        // Swapping the operands must mirror the order: B > A exactly when A < B.
        EXPECT_EQ(c.B > c.A, c.Order < 0) << c.Note;
    }
}

// Unlike NaN, for which != is true, an invalid value gives false for != as well. So a false a < b
// does not mean a >= b; code that needs to know has to ask Valid().
TEST(Exact, EveryComparisonWithAnInvalidValueIsFalse) {
    const Exact bad = Exact(1) / Exact(0);
    // The list includes the invalid value itself, because it must not equal even itself.
    for (const Exact& other : {Exact(0), Exact(1), bad}) {
        EXPECT_FALSE(bad == other);
        EXPECT_FALSE(bad != other);
        EXPECT_FALSE(bad < other);
        EXPECT_FALSE(bad <= other);
        EXPECT_FALSE(bad > other);
        EXPECT_FALSE(bad >= other);
        EXPECT_FALSE(other == bad);
        EXPECT_FALSE(other < bad);
        EXPECT_FALSE(other >= bad);
    }
}

// A table decimal offers its text, the nearest single and the exact fraction. The text keeps the
// digits as written, so 10.0_d reads "10.0" although its exact value is 10. One made from a single
// takes the short decimal: 7.77f reads "7.77".
TEST(Exact, TableDecimalsGiveTheSingleAndTheExactValue) {
    struct Case {
        TableDecimal Value;
        const char* Text;
    } cases[] = {
        {.0766_d, "0.0766"},
        {1.0261_d, "1.0261"},
        {.00858_d, "0.00858"},
        {20_d, "20"},
        {28.89_d, "28.89"},
        {10.0_d, "10.0"},
        {0, "0"},
        {TableDecimal(7.77f), "7.77"},
        {TableDecimal(.53f), "0.53"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Value.Text(), c.Text);
        EXPECT_EQ(static_cast<Single>(c.Value), std::strtof(c.Text, nullptr)) << c.Text;
        EXPECT_EQ(c.Value.ToExact(), Exact::Parse(c.Text)) << c.Text;
    }
    // Being a static_assert, this also requires the literal and its conversion to work at compile
    // time.
    static_assert(static_cast<Single>(.0766_d) == .0766f, "a table single is the nearest single to its decimal");
}

// Typed reads the number at the start of the text and takes 0 when there is none, so "12 ft" is 12
// and "1.2.3" is 1.2, both of which Exact::Parse refuses. Value holds the single and Decimal the
// exact number: singles near 47 lie about .0000038 apart, so 47.000001 has the Value 47 while its
// Decimal still lies above 47.
TEST(Exact, NumbersFromTypedTextAndRounding) {
    struct Case {
        const char* Text;
        Single Value;
        const char* Decimal;
    } cases[] = {
        {"10.9", 10.9f, "109/10"},
        {".97", .97f, "97/100"},
        {"", 0, "0"},
        {"abc", 0, "0"},
        {"1.2.3", 1.2f, "6/5"},
        {"12 ft", 12, "12"},
        {"47.000001", 47.000001f, "47000001/1000000"},
    };
    for (const auto& c : cases) {
        const Number n = Number::Typed(c.Text);
        EXPECT_EQ(n.Value, c.Value) << c.Text;
        EXPECT_EQ(n.Decimal.Text(), c.Decimal) << c.Text;
    }
    EXPECT_EQ(Number(12.1f).Decimal.Text(), "121/10");
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Only an exact half is a tie, so
    // 2.500000001 goes up to 3.
    struct Rounding {
        Exact Value;
        const char* Rounded;
    } roundings[] = {
        {Exact::Ratio(5, 2), "2"},          {Exact::Ratio(7, 2), "4"},          {Exact::Ratio(-5, 2), "-2"},
        {Exact::Parse("2.500000001"), "3"}, {Exact::Parse("2.499999999"), "2"}, {Exact(7), "7"},
    };
    for (const auto& r : roundings) EXPECT_EQ(RoundHalfEvenExact(r.Value).Text(), r.Rounded) << r.Value;
    // OfBinary takes the double at its full binary value, without the rounding to seven digits
    // that OfSingle does; -0.375 is exactly -3/8.
    EXPECT_EQ(Exact::OfBinary(0.5), Exact::Ratio(1, 2));
    EXPECT_EQ(Exact::OfBinary(-0.375), Exact::Ratio(-3, 8));
    EXPECT_TRUE(Exact::OfBinary(0.1) > Exact::Parse("0.1"));  // the double nearest .1 lies above it
    // 1e300 is a finite double but far beyond 2^127, so it is invalid.
    EXPECT_FALSE(Exact::OfBinary(1e300).Valid());
}
