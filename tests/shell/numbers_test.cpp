/*
 * Checks how numbers are rounded, printed and read back, using tables of inputs and their exact
 * expected text. Values go through Picture, which fills a fixed template, or through NumberText,
 * which picks its own length. Two rounding rules live side by side: RoundHalfEven sends a half to
 * the even neighbour, while Picture sends it away from zero, so 2.5 gives 2 from one and 3 from
 * the other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/numbers.h"

using namespace shell;

TEST(Numbers, RoundHalfEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(32.5), 32);
    EXPECT_EQ(RoundHalfEven(33.5), 34);
    // Too large a value is held at 32767, the top of a signed 16-bit integer, and does not wrap.
    EXPECT_EQ(RoundHalfEven(1e9), 32767);
}

struct PictureCase {
    const char* Picture;
    double Value;
    const char* Expected;
};

TEST(Numbers, Pictures) {
    // The result is as wide as its picture unless the number does not fit; then a "%" goes in
    // front and no digit is dropped. "$$" holds two places but prints one sign: -2.4 in the seven
    // places of "$$##.##" is " -$2.40", while 1234 in "$$##" needs five and gets the "%".
    const PictureCase cases[] = {
        {"###.##", .94, "  0.94"},
        {"####.##", 7.72f, "   7.72"},
        {"####.##", 112.28f, " 112.28"},
        {"####.##", 6.433333f, "   6.43"},
        {"####.##", 12345.678, "%12345.68"},
        {"####.##", -7.5, "  -7.50"},
        {"##", -12, "%-12"},
        {"$$#####.##", 2.4f, "     $2.40"},
        {"#######.##", 24, "     24.00"},
        {"##.####", .0603, " 0.0603"},
        {"#", 0, "0"},
        {".##", .5, ".50"},
        {"### Volts", 7, "  7 Volts"},
        {"##.##", 0, " 0.00"},
        {"##", 2.5, " 3"},  // a half goes away from zero
        {"##", 3.5, " 4"},
        {"#.#", .25, "0.3"},
        {"##.##", 99.996, "%100.00"},  // rounding carries it past the picture
        {"$$##.##", -2.4, " -$2.40"},
        {"$$##", 1234, "%$1234"},
        {"#.####", .0603, "0.0603"},
    };
    for (const auto& c : cases) EXPECT_EQ(Picture(c.Picture, c.Value), c.Expected) << c.Picture << " " << c.Value;
}

// One decimal quantity reaches a picture as an exact binary half, a
// double product a hair above it, or a single a unit or two below it; all
// print alike, a half going away from zero. Values truly beside a half
// round to the nearer side.
TEST(Numbers, PictureHalvesAreDecidedOnTheDecimalValue) {
    const float nameplate = 2.9f, overload = 1.25f;
    // The expected halves fit a value first taken to seven significant digits: two float steps
    // below 3.625 is 3.62499952, which becomes 3.625000 and so rounds up, while 3.6249 stays below
    // the half.
    const PictureCase cases[] = {
        {"####.##", nameplate * overload, "   3.63"},                       // single: exactly 3.625
        {"####.##", static_cast<double>(nameplate) * overload, "   3.63"},  // double: 3.62500012
        {"####.##", std::nextafter(3.625f, 0.0f), "   3.63"},
        {"####.##", std::nextafter(std::nextafter(3.625f, 0.0f), 0.0f), "   3.63"},
        {"####.##", 3.6249, "   3.62"},
        {"####.##", 3.62501, "   3.63"},
        {"####.##", 6.125, "   6.13"},
        {"####.##", 8.625f, "   8.63"},
        {"####.##", 203.125f, " 203.13"},
        {"####.##", .625, "   0.63"},
        {"####.##", -3.625f, "  -3.63"},
        {"####.##", -.004, "   0.00"},
        {"##.####", .00005, " 0.0001"},
        {"##", .5, " 1"},
        {"##.#", 2.45f, " 2.5"},
        {"##.#", 2.449, " 2.4"},
        {"#######.##", 1234567.625, "1234567.63"},  // beyond 7 digits: the value's own digits
        {"#######.##", 1234567.875, "1234567.88"},
        {"#######.##", 13140.004, "  13140.00"},
        {"####.##", 9999.995, "%10000.00"},
        {"####.##", 9999.994, "9999.99"},
    };
    for (const auto& c : cases) EXPECT_EQ(Picture(c.Picture, c.Value), c.Expected) << c.Picture << " " << c.Value;
}

TEST(Numbers, PictureSlotsAndSeveralValues) {
    // The slot from backslash to backslash is four columns wide, both backslashes counted. Longer
    // text is cut to fit and shorter text is padded on the right.
    EXPECT_EQ(Picture("\\  \\ ##", {"THWN-2", 3}), "THWN  3");
    EXPECT_EQ(Picture("\\  \\", {"A"}), "A   ");
    EXPECT_EQ(Picture("## x ##", {3, 12}), " 3 x 12");
}

TEST(Numbers, FreeForm) {
    // A value that is not negative gets a space where the minus would stand, and a fraction has no
    // zero before its point. Seven digits are kept, so 1234567 prints in full and 12345678 turns
    // to an exponent.
    struct {
        double V;
        const char* Text;
    } cases[] = {
        {15.5, " 15.5"},
        {.5, " .5"},
        {123, " 123"},
        {-2, "-2"},
        {0, " 0"},
        {1.5e7, " 1.5E+07"},
        {4.048771f, " 4.048771"},
        {1.0f / 3, " .3333333"},
        {-0.25, "-.25"},
        {1234567, " 1234567"},
        {-0.0, " 0"},
        {12345678, " 1.234568E+07"},
        {.0001, " .0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.V), c.Text) << c.V;
    EXPECT_EQ(NumberOnScreen(15.5), " 15.5 ");
}

TEST(Numbers, LeadingValue) {
    // Reading stops at the first character that cannot continue the number, here the second point;
    // text with no number in front gives 0.
    EXPECT_FLOAT_EQ(LeadingValue("1.2.3"), 1.2f);
    EXPECT_FLOAT_EQ(LeadingValue("12 ft"), 12);
    EXPECT_FLOAT_EQ(LeadingValue("abc"), 0);
    EXPECT_FLOAT_EQ(LeadingValue(""), 0);
    EXPECT_FLOAT_EQ(LeadingValue(".5"), .5f);
    EXPECT_FLOAT_EQ(LeadingValue("-5"), -5);
}
