/*
 * Pins the sizing tables cell by cell, then the functions that read them, from single lookups up
 * to the choice of a conduit. Table rows are numbered from 1, and 0 stands for no size, type or
 * range. Some expected arrays start at 0 and are read with [s - 1], others carry a filler in front
 * and take the row number as it is. A lookup that finds nothing gives 0 or an empty text.
 * ChooseTradeSize brings the tables together, setting conductor area times count against conduit
 * area times fill fraction, so one wrong cell can fail several tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "sizing/tables.h"

using namespace shell;
using namespace sizing;

namespace {

// A whole column of the conductor table, summed, catches a mistyped cell;
// the ordering checks below catch two cells swapped.
struct ColumnCase {
    // Goes into the failure message, but the word "ohms" in it also sets the direction of the
    // order check, so renaming a column can change a test.
    const char* Name;
    // Returns Single for ohms, areas and amperes alike, so that one loop serves all the columns.
    std::function<Single(const ConductorRow&)> Cell;
    // Taken over rows 1 to 30; the zeros of sizes not made or not rated add nothing.
    double Sum;
};

// clang-format off
const ColumnCase kColumns[] = {
    {"copper ohms", [](const ConductorRow& r) { return r.CopperOhms; }, 21.70396},
    {"aluminum ohms", [](const ConductorRow& r) { return r.AluminumOhms; }, 35.7569},
    {"area TW/THW", [](const ConductorRow& r) { return r.AreaTwThw; }, 22.6520},
    {"area THHN/THWN", [](const ConductorRow& r) { return r.AreaThhnThwn; }, 11.0011},
    {"area XHHW", [](const ConductorRow& r) { return r.AreaXhhw; }, 20.0444},
    {"Cu 60", [](const ConductorRow& r) { return r.Cu60; }, 7035},
    {"Cu 75", [](const ConductorRow& r) { return r.Cu75; }, 8385},
    {"Cu 90", [](const ConductorRow& r) { return r.Cu90; }, 9470},
    {"Al 60", [](const ConductorRow& r) { return r.Al60; }, 5685},
    {"Al 75", [](const ConductorRow& r) { return r.Al75; }, 6800},
    {"Al 90", [](const ConductorRow& r) { return r.Al90; }, 7670},
};
// clang-format on

TEST(ConductorTable, ColumnSums) {
    for (const auto& c : kColumns) {
        // Summed in double so that the adding brings in no float rounding of its own.
        double sum = 0;
        for (ConductorSize s = 1; s <= ConductorSizeCount; ++s) sum += c.Cell(ConductorTable[s]);
        // 5e-5 is half a unit in the fourth decimal: a slip of .0001 in one area fails, while the
        // rounding of 30 floats stays below it.
        EXPECT_NEAR(sum, c.Sum, 5e-5) << c.Name;
    }
}

// Every cell of the conductor table as the trade tables list it: a single
// mistyped resistance, area or ampacity fails here by name.
TEST(ConductorTable, EveryCellAsListed) {
    // clang-format off
    const ConductorRow expected[ConductorSizeCount] = {
        // label  Cu ohm  Al ohm  TW/THW  THHN/THWN  XHHW  Cu60 Cu75 Cu90 Al60 Al75 Al90
        {"  18", 7.77f, 12.8f, .0088f, .0062f, 0, 0, 0, 0, 0, 0, 0},  // 1
        {"  16", 4.89f, 8.05f, .0109f, .0079f, 0, 0, 0, 0, 0, 0, 0},  // 2
        {"  14", 3.07f, 5.06f, .0206f, .0087f, .0131f, 20, 20, 25, 0, 0, 0},  // 3
        {"  12", 1.93f, 3.18f, .0252f, .0117f, .0167f, 25, 25, 30, 20, 20, 25},  // 4
        {"  10", 1.21f, 2, .0311f, .0184f, .0216f, 30, 35, 40, 25, 30, 35},  // 5
        {"   8", .764f, 1.26f, .0598f, .0373f, .0456f, 40, 50, 55, 30, 40, 45},  // 6
        {"   6", .491f, .808f, .0819f, .0519f, .0625f, 55, 65, 75, 40, 50, 60},  // 7
        {"   4", .308f, .508f, .1087f, .0845f, .0845f, 70, 85, 95, 55, 65, 75},  // 8
        {"   3", .245f, .403f, .1263f, .0995f, .0995f, 85, 100, 110, 65, 75, 85},  // 9
        {"   2", .194f, .319f, .1473f, .1182f, .1182f, 95, 115, 130, 75, 90, 100},  // 10
        {"   1", .154f, .253f, .2027f, .1590f, .1591f, 110, 130, 150, 85, 100, 115},  // 11
        {" 1/0", .122f, .201f, .2367f, .1893f, .1893f, 125, 150, 170, 100, 120, 135},  // 12
        {" 2/0", .0967f, .159f, .2781f, .2265f, .2265f, 145, 175, 195, 115, 135, 150},  // 13
        {" 3/0", .0766f, .126f, .3288f, .2715f, .2715f, 165, 200, 225, 130, 155, 175},  // 14
        {" 4/0", .0608f, .1f, .3904f, .3278f, .3278f, 195, 230, 260, 150, 180, 205},  // 15
        {" 250", .0515f, .0847f, .4877f, .4026f, .4026f, 215, 255, 290, 170, 205, 230},  // 16
        {" 300", .0429f, .0707f, .5581f, .4669f, .4669f, 240, 285, 320, 190, 230, 255},  // 17
        {" 350", .0367f, .0605f, .6291f, .5307f, .5307f, 260, 310, 350, 210, 250, 280},  // 18
        {" 400", .0321f, .0529f, .6969f, .5931f, .5931f, 280, 335, 380, 225, 270, 305},  // 19
        {" 500", .0258f, .0424f, .8316f, .7163f, .7163f, 320, 380, 430, 260, 310, 350},  // 20
        {" 600", .0214f, .0353f, 1.0261f, .8791f, .9043f, 355, 420, 475, 285, 340, 385},  // 21
        {" 700", .0184f, .0303f, 1.1575f, 1.0011f, 1.0297f, 385, 460, 520, 310, 375, 420},  // 22
        {" 750", .0171f, .0282f, 1.2252f, 1.0623f, 1.0936f, 400, 475, 535, 320, 385, 435},  // 23
        {" 800", .0161f, .0265f, 1.2908f, 1.1234f, 1.1499f, 410, 490, 555, 330, 395, 450},  // 24
        {" 900", .0143f, .0235f, 1.4208f, 1.2449f, 1.2668f, 435, 520, 585, 355, 425, 480},  // 25
        {"1000", .0129f, .0212f, 1.5482f, 1.3623f, 1.3893f, 455, 545, 615, 375, 445, 500},  // 26
        {"1250", .0103f, .0169f, 1.9532f, 0, 1.7671f, 495, 590, 665, 405, 485, 545},  // 27
        {"1500", .00858f, .0141f, 2.2751f, 0, 2.0612f, 520, 625, 705, 435, 520, 585},  // 28
        {"1750", .00735f, .0121f, 2.5931f, 0, 2.3779f, 545, 650, 735, 455, 545, 615},  // 29
        {"2000", .00643f, .0106f, 2.9013f, 0, 2.6591f, 560, 665, 750, 470, 560, 630},  // 30
    };
    // clang-format on
    for (ConductorSize s = 1; s <= ConductorSizeCount; ++s) {
        // expected counts from 0 and the table from 1: expected[3] and ConductorTable[4] are both
        // 12 AWG.
        const ConductorRow& want = expected[s - 1];
        const ConductorRow& got = ConductorTable[s];
        // Compared apart from the rest because kColumns holds only the numeric cells. The blanks
        // that pad a label to four characters count too.
        EXPECT_STREQ(got.Label, want.Label) << "size " << s;
        // Exact equality holds as long as both sides are the same decimal rounded to Single; no
        // tolerance is wanted here.
        for (const auto& c : kColumns) EXPECT_EQ(c.Cell(got), c.Cell(want)) << c.Name << ", size " << s;
    }
}

// Resistance falls and area and ampacity grow with the size; a 0 (size
// not made, or no ampacity listed) is left out of the order.
TEST(ConductorTable, ColumnsRunInSizeOrder) {
    for (const auto& c : kColumns) {
        const bool falling = std::string(c.Name).find("ohms") != std::string::npos;
        // 0 means that no value has been met in this column yet. XHHW gets its first at size 3,
        // .0131.
        Single previous = 0;
        for (ConductorSize s = 1; s <= ConductorSizeCount; ++s) {
            Single v = c.Cell(ConductorTable[s]);
            // Skipped without touching previous, so the values on both sides of a gap would still
            // be compared. THHN/THWN areas simply end at size 26.
            if (v == 0) continue;
            if (previous != 0) {
                // Ohms must fall strictly, while areas and ampacities may stay level from one size
                // to the next.
                if (falling)
                    EXPECT_LT(v, previous) << c.Name << " size " << s;
                else
                    EXPECT_GE(v, previous) << c.Name << " size " << s;
            }
            previous = v;
        }
    }
}

// labels has a filler at 0 so that it can be read with the table's own row number.
TEST(ConductorTable, LabelsAndSelectedRows) {
    // clang-format off
    const char* labels[] = {"",     "  18", "  16", "  14", "  12", "  10", "   8", "   6", "   4", "   3", "   2",
                            "   1", " 1/0", " 2/0", " 3/0", " 4/0", " 250", " 300", " 350", " 400", " 500",
                            " 600", " 700", " 750", " 800", " 900", "1000", "1250", "1500", "1750", "2000"};
    // clang-format on
    for (ConductorSize s = 1; s <= ConductorSizeCount; ++s) EXPECT_STREQ(ConductorTable[s].Label, labels[s]) << s;

    // Both ends of the table are checked by fixed row number, which fails if the rows are shifted
    // by one.
    const ConductorRow& first = ConductorTable[1];
    EXPECT_EQ(first.CopperOhms, 7.77f);
    EXPECT_EQ(first.AluminumOhms, 12.8f);
    EXPECT_EQ(first.AreaTwThw, .0088f);
    EXPECT_EQ(first.AreaThhnThwn, .0062f);
    EXPECT_EQ(first.AreaXhhw, 0);
    EXPECT_EQ(first.Cu90, 0);

    const ConductorRow& last = ConductorTable[30];
    EXPECT_EQ(last.CopperOhms, .00643f);
    EXPECT_EQ(last.AluminumOhms, .0106f);
    EXPECT_EQ(last.AreaTwThw, 2.9013f);
    EXPECT_EQ(last.AreaThhnThwn, 0);
    EXPECT_EQ(last.AreaXhhw, 2.6591f);
    EXPECT_EQ(last.Cu60, 560);
    EXPECT_EQ(last.Al90, 630);

    // Where THHN and XHHW areas part: 1 AWG and 600 kcmil.
    EXPECT_EQ(ConductorTable[11].AreaThhnThwn, .1590f);
    EXPECT_EQ(ConductorTable[11].AreaXhhw, .1591f);
    // THHN is .8791 here. From 4 AWG to 500 kcmil the two insulations share their areas, 1 AWG
    // excepted, so other rows in that stretch would not show a mix-up.
    EXPECT_EQ(ConductorTable[21].AreaXhhw, .9043f);
    // 12 AWG: the first size with an aluminum ampacity.
    EXPECT_EQ(ConductorTable[3].Al60, 0);
    EXPECT_EQ(ConductorTable[4].Al60, 20);
}

TEST(ConductorTable, LookupsByLabelMetalAndGroup) {
    // The table pads its labels, but these functions deal in the bare text: row 1 comes back
    // without its two blanks, and "12" finds row 4.
    EXPECT_EQ(TrimmedLabel(1), "18");
    EXPECT_EQ(TrimmedLabel(12), "1/0");
    EXPECT_EQ(TrimmedLabel(30), "2000");
    EXPECT_EQ(TrimmedLabel(0), "");
    EXPECT_EQ(FindConductorSize("12"), 4);
    EXPECT_EQ(FindConductorSize("4/0"), 15);
    EXPECT_EQ(FindConductorSize("2000"), 30);
    EXPECT_EQ(FindConductorSize("  12"), 0);  // exact text only
    // 0 is the answer for no match; as sizes start at 1, it cannot be mistaken for one.
    EXPECT_EQ(FindConductorSize("13"), 0);
    EXPECT_EQ(FindConductorSize(""), 0);

    EXPECT_EQ(Resistance(4, Metal::Copper), 1.93f);
    EXPECT_EQ(Resistance(4, Metal::Aluminum), 3.18f);
    EXPECT_EQ(ConductorArea(27, AreaGroup::ThhnThwn), 0);  // 1250 kcmil THHN is not made
    EXPECT_EQ(ConductorArea(27, AreaGroup::TwThw), 1.9532f);
    EXPECT_EQ(ConductorArea(27, AreaGroup::Xhhw), 1.7671f);
    EXPECT_EQ(Ampacity(16, Metal::Copper, 75), 255);
    EXPECT_EQ(Ampacity(16, Metal::Aluminum, 90), 230);
    // There are columns for 60, 75 and 90 C only. Another rating gives 0 and not the nearest
    // column.
    EXPECT_EQ(Ampacity(16, Metal::Copper, 80), 0);
    // 4/0 is the last AWG size and 250 the first in kcmil, so rows 15 and 16 lie on either side of
    // the change.
    EXPECT_FALSE(IsKcmil(15));
    EXPECT_TRUE(IsKcmil(16));
}

// Each wire type reads the column of its metal and rating and the area of
// its insulation group.
TEST(WireTypeTable, ColumnsFollowMetalRatingAndInsulation) {
    struct Case {
        WireType Type;
        // At 250 kcmil the six ampacities all differ (215, 255 and 290 for copper, 170, 205 and
        // 230 for aluminum), so a wrong metal or rating cannot slip through.
        Single Ampacity250;  // listed ampacity of 250 kcmil
        // 600 kcmil because the three groups differ there: 1.0261, .8791 and .9043. At 250 kcmil
        // THHN and XHHW are both .4026, and reading the wrong one would pass.
        Single Area600;      // area of 600 kcmil
        // Follows the metal alone: .0515 for types 1 to 13, .0847 for 14 to 21.
        Single Ohms250;
    };
    // clang-format off
    const Case cases[] = {
        {1, 215, 1.0261f, .0515f},  {2, 215, 1.0261f, .0515f},  {3, 255, 1.0261f, .0515f},
        {4, 215, .8791f, .0515f},   {5, 255, .8791f, .0515f},   {6, 290, .8791f, .0515f},
        {7, 255, .8791f, .0515f},   {8, 215, 1.0261f, .0515f},  {9, 255, 1.0261f, .0515f},
        {10, 290, 1.0261f, .0515f}, {11, 215, .9043f, .0515f},  {12, 255, .9043f, .0515f},
        {13, 290, .9043f, .0515f},  {14, 170, .8791f, .0847f},  {15, 205, .8791f, .0847f},
        {16, 230, .8791f, .0847f},  {17, 205, .8791f, .0847f},  {18, 230, 1.0261f, .0847f},
        {19, 170, .9043f, .0847f},  {20, 205, .9043f, .0847f},  {21, 230, .9043f, .0847f},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(WireAmpacity(c.Type, 16), c.Ampacity250) << "wire type " << c.Type;
        EXPECT_EQ(WireArea(c.Type, 21), c.Area600) << "wire type " << c.Type;
        EXPECT_EQ(WireResistance(c.Type, 16), c.Ohms250) << "wire type " << c.Type;
    }
    // Types just outside 1 to 21, one on either side, give 0.
    EXPECT_EQ(WireAmpacity(0, 16), 0);
    EXPECT_EQ(WireArea(22, 16), 0);
}

// The insulation and location of each wire type: THHN and the 90 C
// ratings of THHW and XHHW are for dry locations only.
TEST(WireTypeTable, InsulationAndLocation) {
    // clang-format off
    const char* insulation[WireTypeCount + 1] = {"",     "TW",   "THW",  "THW",  "THHN", "THHN", "THHN", "THWN",
                                                 "THHW", "THHW", "THHW", "XHHW", "XHHW", "XHHW", "THHN", "THHN",
                                                 "THHN", "THWN", "THHW", "XHHW", "XHHW", "XHHW"};
    // clang-format on
    const std::set<WireType> dry = {4, 5, 6, 10, 13, 14, 15, 16, 18, 21};
    for (WireType t = 1; t <= WireTypeCount; ++t) {
        EXPECT_STREQ(WireTypeTable[t].Insulation, insulation[t]) << "wire type " << t;
        // Checked both ways: a type that is not in the set must have DryOnly false. XHHW at 75 C,
        // type 12, is one of these, while type 13 at 90 C is in the set.
        EXPECT_EQ(WireTypeTable[t].DryOnly, dry.count(t) == 1) << "wire type " << t;
    }
}

TEST(AmbientCorrection, FactorByWireRatingAndRange) {
    struct Case {
        WireType Type;
        AmbientRange Range;
        // 0 covers two cases: wire that may not be used at that heat, as type 1 in range 8, and a
        // type or range that does not exist, as range 11.
        Single Factor;
    };
    // clang-format off
    const Case cases[] = {
        {1, 8, 0},        // 60 C wire at 56-60 C may not be used
        {21, 10, .41f},   // 90 C wire at 71-80 C
        {1, 1, 1.08f},    {3, 1, 1.05f},  {6, 1, 1.04f},
        {2, 2, 1},        {9, 2, 1},      {13, 2, 1},
        {11, 7, .41f},    {12, 7, .67f},  {16, 7, .76f},
        {17, 9, .33f},    {18, 9, .58f},  {20, 10, 0},
        {4, 3, .91f},     {15, 4, .88f},  {10, 5, .87f},  {19, 6, .58f},
        {0, 2, 0},        {1, 0, 0},      {1, 11, 0},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(AmbientCorrectionFactor(c.Type, c.Range), c.Factor) << "type " << c.Type << " range " << c.Range;

    // clang-format off
    const AmbientCorrectionRow rows[AmbientRangeCount + 1] = {
        {0, 0, 0, 0, 0},
        {21, 25, 1.08f, 1.05f, 1.04f}, {26, 30, 1, 1, 1},          {31, 35, .91f, .94f, .96f},
        {36, 40, .82f, .88f, .91f},    {41, 45, .71f, .82f, .87f}, {46, 50, .58f, .75f, .82f},
        {51, 55, .41f, .67f, .76f},    {56, 60, 0, .58f, .71f},    {61, 70, 0, .33f, .58f},
        {71, 80, 0, 0, .41f},
    };
    // clang-format on
    for (AmbientRange r = 1; r <= AmbientRangeCount; ++r) {
        // Reads the columns directly, whereas the cases above reach them through the rating of the
        // wire type: type 21 in range 10 has to end up at Factor90, .41.
        EXPECT_EQ(AmbientCorrection[r].Low, rows[r].Low) << r;
        EXPECT_EQ(AmbientCorrection[r].Factor60, rows[r].Factor60) << r;
        EXPECT_EQ(AmbientCorrection[r].Factor75, rows[r].Factor75) << r;
        EXPECT_EQ(AmbientCorrection[r].Factor90, rows[r].Factor90) << r;
    }

    // Each code is the highest temperature of its range, so ranges 9 and 10, which span ten
    // degrees and not five, go to 70 and 80.
    const AmbientCode codes[] = {0, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80};
    for (AmbientRange r = 1; r <= AmbientRangeCount; ++r) EXPECT_EQ(AmbientCorrection[r].Code, codes[r]) << r;
    EXPECT_EQ(AmbientCorrection[9].Low, 61);
}

TEST(ConduitTable, TradeSizesAndFillRules) {
    // Both arrays have a filler at 0, so index 1 is 1/2 inch and 12 is 6 inch.
    const char* labels[] = {"", "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "3 1/2", "4", "5", "6"};
    const Single areas[] = {0, .3f, .53f, .86f, 1.5f, 2.04f, 3.36f, 4.79f, 7.38f, 9.9f, 12.72f, 20, 28.89f};
    for (int t = 1; t <= ConduitSizeCount; ++t) {
        EXPECT_STREQ(ConduitTable[t].Label, labels[t]) << t;
        EXPECT_EQ(ConduitTable[t].Area, areas[t]) << t;
    }
    // One conductor may take 53 %, two only 31 % and three 40 %, so the fraction does not run in
    // order with the count.
    EXPECT_EQ(FillRuleFor(1).Fraction, .53f);
    // The 6 inch area times the fraction, to two decimals: 28.89 x .53 = 15.3117 becomes 15.31,
    // but 28.89 x .31 = 8.9559 becomes 8.96. The limit can thus lie just under or just over what
    // the conduit holds, which the TradeSizeIndex test relies on.
    EXPECT_EQ(FillRuleFor(1).LargestTotal, 15.31f);
    EXPECT_EQ(FillRuleFor(2).Fraction, .31f);
    EXPECT_EQ(FillRuleFor(2).LargestTotal, 8.96f);
    EXPECT_EQ(FillRuleFor(3).Fraction, .40f);
    // A count of 120 still finds a rule, with the limit of 40 % fill: 28.89 x .40 = 11.556.
    EXPECT_EQ(FillRuleFor(120).LargestTotal, 11.56f);
}

TEST(ChooseTradeSize, SmallestConduitThatHoldsTheConductors) {
    struct Case {
        // Sets the fill fraction as well as the total, so a second conductor can cost more than
        // its own area: one 2000 kcmil takes 3 inch, two take 5 inch.
        int16_t Conductors;
        WireType Type;
        ConductorSize Size;
        // Empty when no conduit will do, be it for too large a total or for a size that is not
        // made.
        const char* Label;
    };
    // clang-format off
    const Case cases[] = {
        {3, 7, 16, "2"},     // 1.2078: 2.04 x .40 = .816 too small, 3.36 x .40 = 1.344 holds it
        {2, 1, 4, "1/2"},    // .0504 at .31
        {1, 1, 30, "3"},     // 2.9013 at .53: 4.79 -> 2.5387 no, 7.38 -> 3.9114
        {2, 3, 30, "5"},     // 5.8026 at .31: 12.72 -> 3.9432 no, 20 -> 6.2
        {3, 1, 30, "6"},     // 8.7039 at .40: 20 -> 8 no, 28.89 -> 11.556
        {3, 13, 26, "4"},    // XHHW 1000: 4.1679 at .40: 9.9 -> 3.96 no, 12.72 -> 5.088
        {3, 15, 28, ""},     // 1500 THHN is not made
        {4, 1, 30, ""},      // 11.6052 above the 11.56 largest total
        {10, 1, 30, ""},     // 29.013
        {3, 3, 28, "5"},     // 1500 THW: 6.8253 at .40
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(ChooseTradeSize(c.Conductors, c.Type, c.Size), c.Label)
            << c.Conductors << " x size " << c.Size << " type " << c.Type;
}

// A size not made in the wire type's insulation has area 0 in its group;
// a total of 0 must not pass for a fit in the smallest conduit.
TEST(ChooseTradeSize, SizeNotMadeInTheInsulationFitsNoConduit) {
    const struct {
        WireType Type;
        ConductorSize Size;
    } notMade[] = {{7, 27}, {7, 28}, {17, 29}, {4, 30}, {11, 1}, {21, 2}};
    for (const auto& c : notMade) {
        // Shows first that the area is 0, so that the two checks after it test the refusal and not
        // an ordinary fit.
        EXPECT_EQ(WireArea(c.Type, c.Size), 0) << c.Type << "/" << c.Size;
        // TradeSizeIndex(3, 0) is 1, as the next test shows, so a total of 0 has to be turned away
        // before it gets that far. Counts of 3 and 2 go through different fill rules.
        EXPECT_EQ(ChooseTradeSize(3, c.Type, c.Size), "") << c.Type << "/" << c.Size;
        EXPECT_EQ(ChooseTradeSize(2, c.Type, c.Size), "") << c.Type << "/" << c.Size;
    }
    EXPECT_EQ(ChooseTradeSize(3, 0, 16), "");  // no wire type chosen
    EXPECT_EQ(ChooseTradeSize(3, 7, 0), "");   // no size
}

TEST(TradeSizeIndex, ExactFitHoldsAndTheLargestTotalComesFirst) {
    // Worked from the same floats as the table. In double, .3f x .40f comes out slightly above
    // .12, so a plain .12 would not lie exactly on the limit.
    const double half = static_cast<double>(.3f) * static_cast<double>(.40f);
    EXPECT_EQ(TradeSizeIndex(3, half), 1);
    // A binary unit over is the same area; a ten-thousandth over is not.
    EXPECT_EQ(TradeSizeIndex(3, std::nextafter(half, 1.0)), 1);
    // Beyond the tolerance: .1201 goes on to 3/4 inch, which holds .53 x .40 = .212.
    EXPECT_EQ(TradeSizeIndex(3, half + .0001), 2);
    const double six = static_cast<double>(28.89f) * static_cast<double>(.53f);  // 15.3117
    EXPECT_EQ(TradeSizeIndex(1, 15.31), 12);
    // Between the 15.31 limit and what 6 inch would hold: too large.
    EXPECT_LT(15.3105, six);
    // Turned away by the largest total alone, since 6 inch at .53 would hold 15.3117.
    EXPECT_EQ(TradeSizeIndex(1, 15.3105), 0);
    // Two conductors: 6 inch at .31 holds about 8.9559, less than the limit.
    const double sixAtTwo = static_cast<double>(28.89f) * static_cast<double>(.31f);
    // With two conductors the conduit gives out before the limit does, so the largest total that
    // fits is 8.9559 and not 8.96.
    EXPECT_EQ(TradeSizeIndex(2, sixAtTwo), 12);
    EXPECT_EQ(TradeSizeIndex(2, std::nextafter(sixAtTwo, 9.0)), 12);
    EXPECT_EQ(TradeSizeIndex(2, sixAtTwo + .0001), 0);
    // Within the largest total for two conductors, yet above what 6 inch holds, so meeting the
    // limit does not by itself mean a fit.
    EXPECT_EQ(TradeSizeIndex(2, 8.96), 0);
    // Nothing to hold fits the first conduit; an area of 0 that means "not made" must be sorted
    // out by the caller.
    EXPECT_EQ(TradeSizeIndex(3, 0), 1);
}

TEST(NextStandardRating, FusesBreakersAndTheTop) {
    struct Case {
        // Decides the lowest rating: fuses start at 10 and breakers at 15, so 10 A gives 10 for
        // the one and 15 for the other.
        OvercurrentDevice Device;
        Single Amperes;
        int16_t Expected;
    };
    // Not a rating, so it shows that the argument is left alone above 6000 A, the highest one. A
    // caller has to give its variable a value beforehand.
    const int16_t untouched = -7;
    // clang-format off
    const Case cases[] = {
        {TimeDelayFuse, 10, 10},
        {TimeDelayFuse, 10.01f, 15},
        {NonTimeDelayFuse, 0, 10},
        {NonTimeDelayFuse, 3.5f, 10},
        {InverseTimeBreaker, 5, 15},
        {InstantaneousTripBreaker, 10, 15},
        {InverseTimeBreaker, 15, 15},
        {InverseTimeBreaker, 15.01f, 20},
        {TimeDelayFuse, 112.5f, 125},
        {InstantaneousTripBreaker, 1000, 1000},
        {NonTimeDelayFuse, 1000.5f, 1200},
        {InverseTimeBreaker, 6000, 6000},
        {InverseTimeBreaker, 6000.5f, untouched},
        {TimeDelayFuse, 7000, untouched},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Set afresh for each case, or an earlier result could hide a call that wrote nothing.
        int16_t rating = untouched;
        NextStandardRating(c.Device, c.Amperes, rating);
        EXPECT_EQ(rating, c.Expected) << "device " << c.Device << " at " << c.Amperes;
    }
}

// The table starts at 15; the 10 that NextStandardRating gives for fuses is not in it. The steps
// are uneven, as in 100, 110, 125, 150, so each rating is written out.
TEST(StandardRatings, AllThirtySevenInOrder) {
    // clang-format off
    const int16_t expected[] = {15,  20,  25,  30,  35,  40,  45,   50,   60,   70,   80,   90,   100,
                                110, 125, 150, 175, 200, 225, 250,  300,  350,  400,  450,  500,  600,
                                700, 800, 1000, 1200, 1600, 2000, 2500, 3000, 4000, 5000, 6000};
    // clang-format on
    for (int i = 1; i <= StandardRatingCount; ++i) EXPECT_EQ(StandardRatings[i], expected[i - 1]) << i;
}

TEST(MotorCurrentTable, CurrentsAndVoltageGroups) {
    // Indexed by voltage group, 1 to 3; entry 0 is not used.
    double sums[4] = {0, 0, 0, 0};
    for (int hp = 1; hp <= HorsepowerCount; ++hp)
        for (int g = 1; g <= 3; ++g) sums[g] += MotorCurrentTable[hp].Current[g];
    // The tolerance forgives float rounding, while a single current off by .1 fails.
    EXPECT_NEAR(sums[Group115V], 371.0, 1e-4);
    EXPECT_NEAR(sums[Group208V], 204.1, 1e-4);
    EXPECT_NEAR(sums[Group230V], 185.5, 1e-4);
    EXPECT_STREQ(MotorCurrentTable[1].Horsepower, "1/6");
    EXPECT_EQ(MotorCurrentTable[1].Current[Group115V], 4.4f);
    EXPECT_STREQ(MotorCurrentTable[7].Horsepower, "1 1/2");
    EXPECT_EQ(MotorCurrentTable[9].Current[Group208V], 18.7f);
    EXPECT_STREQ(MotorCurrentTable[12].Horsepower, "10");
    EXPECT_EQ(MotorCurrentTable[12].Current[Group230V], 50);
    // Starts at 2 because each row is compared with the one before it. Two rows swapped would
    // leave the sums as they are, but fail here.
    for (int hp = 2; hp <= HorsepowerCount; ++hp)
        for (int g = 1; g <= 3; ++g) EXPECT_GT(MotorCurrentTable[hp].Current[g], MotorCurrentTable[hp - 1].Current[g]);

    // clang-format off
    const struct {
        // The ends of a group belong to it: 110 and 120 are in the 115 V group, 220 and 240 in the
        // 230 V one, while 109.9 and 241 are in none. 207 does not round up to 208. A group of 0
        // means that no column of currents applies.
        Single Volts;
        int16_t Group;
    } groups[] = {{110, Group115V}, {115, Group115V}, {120, Group115V}, {109.9f, 0}, {120.5f, 0},
                  {208, Group208V}, {207, 0},         {220, Group230V}, {240, Group230V}, {241, 0}, {0, 0}};
    // clang-format on
    for (const auto& g : groups) EXPECT_EQ(MotorVoltageGroup(g.Volts), g.Group) << g.Volts;
}

}  // namespace
