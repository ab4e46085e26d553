/*
 * Keeps the sizing data in constant arrays and answers lookups on them by index. A wire type is
 * resolved first: its row in WireTypeTable supplies the metal, temperature rating and insulation
 * group that pick a column in ConductorTable or AmbientCorrection. ChooseTradeSize goes on from
 * there, from one conductor's area to a total, from the total to a conduit index and from the
 * index to a label. The arrays are constant, so the functions can be called in any order. A result
 * of 0 can mean an index outside its table as well as a value that is not listed.
 */
#include "sizing/tables.h"

#include "shell/text.h"

// The tables and case lists below are laid out by hand.
// clang-format off

const ConductorRow ConductorTable[ConductorSizeCount + 1] = {
    // label  Cu ohm  Al ohm  TW/THW  THHN/THWN  XHHW  Cu60 Cu75 Cu90 Al60 Al75 Al90
    {"", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"  18", 7.77f, 12.8f, 0.0088f, 0.0062f, 0, 0, 0, 0, 0, 0, 0},  // 1
    {"  16", 4.89f, 8.05f, 0.0109f, 0.0079f, 0, 0, 0, 0, 0, 0, 0},  // 2
    {"  14", 3.07f, 5.06f, 0.0206f, 0.0087f, 0.0131f, 20, 20, 25, 0, 0, 0},  // 3
    {"  12", 1.93f, 3.18f, 0.0252f, 0.0117f, 0.0167f, 25, 25, 30, 20, 20, 25},  // 4
    {"  10", 1.21f, 2, 0.0311f, 0.0184f, 0.0216f, 30, 35, 40, 25, 30, 35},  // 5
    {"   8", 0.764f, 1.26f, 0.0598f, 0.0373f, 0.0456f, 40, 50, 55, 30, 40, 45},  // 6
    {"   6", 0.491f, 0.808f, 0.0819f, 0.0519f, 0.0625f, 55, 65, 75, 40, 50, 60},  // 7
    {"   4", 0.308f, 0.508f, 0.1087f, 0.0845f, 0.0845f, 70, 85, 95, 55, 65, 75},  // 8
    {"   3", 0.245f, 0.403f, 0.1263f, 0.0995f, 0.0995f, 85, 100, 110, 65, 75, 85},  // 9
    {"   2", 0.194f, 0.319f, 0.1473f, 0.1182f, 0.1182f, 95, 115, 130, 75, 90, 100},  // 10
    {"   1", 0.154f, 0.253f, 0.2027f, 0.1590f, 0.1591f, 110, 130, 150, 85, 100, 115},  // 11
    {" 1/0", 0.122f, 0.201f, 0.2367f, 0.1893f, 0.1893f, 125, 150, 170, 100, 120, 135},  // 12
    {" 2/0", 0.0967f, 0.159f, 0.2781f, 0.2265f, 0.2265f, 145, 175, 195, 115, 135, 150},  // 13
    {" 3/0", 0.0766f, 0.126f, 0.3288f, 0.2715f, 0.2715f, 165, 200, 225, 130, 155, 175},  // 14
    {" 4/0", 0.0608f, 0.1f, 0.3904f, 0.3278f, 0.3278f, 195, 230, 260, 150, 180, 205},  // 15
    {" 250", 0.0515f, 0.0847f, 0.4877f, 0.4026f, 0.4026f, 215, 255, 290, 170, 205, 230},  // 16
    {" 300", 0.0429f, 0.0707f, 0.5581f, 0.4669f, 0.4669f, 240, 285, 320, 190, 230, 255},  // 17
    {" 350", 0.0367f, 0.0605f, 0.6291f, 0.5307f, 0.5307f, 260, 310, 350, 210, 250, 280},  // 18
    {" 400", 0.0321f, 0.0529f, 0.6969f, 0.5931f, 0.5931f, 280, 335, 380, 225, 270, 305},  // 19
    {" 500", 0.0258f, 0.0424f, 0.8316f, 0.7163f, 0.7163f, 320, 380, 430, 260, 310, 350},  // 20
    {" 600", 0.0214f, 0.0353f, 1.0261f, 0.8791f, 0.9043f, 355, 420, 475, 285, 340, 385},  // 21
    {" 700", 0.0184f, 0.0303f, 1.1575f, 1.0011f, 1.0297f, 385, 460, 520, 310, 375, 420},  // 22
    {" 750", 0.0171f, 0.0282f, 1.2252f, 1.0623f, 1.0936f, 400, 475, 535, 320, 385, 435},  // 23
    {" 800", 0.0161f, 0.0265f, 1.2908f, 1.1234f, 1.1499f, 410, 490, 555, 330, 395, 450},  // 24
    {" 900", 0.0143f, 0.0235f, 1.4208f, 1.2449f, 1.2668f, 435, 520, 585, 355, 425, 480},  // 25
    {"1000", 0.0129f, 0.0212f, 1.5482f, 1.3623f, 1.3893f, 455, 545, 615, 375, 445, 500},  // 26
    {"1250", 0.0103f, 0.0169f, 1.9532f, 0, 1.7671f, 495, 590, 665, 405, 485, 545},  // 27
    {"1500", 0.00858f, 0.0141f, 2.2751f, 0, 2.0612f, 520, 625, 705, 435, 520, 585},  // 28
    {"1750", 0.00735f, 0.0121f, 2.5931f, 0, 2.3779f, 545, 650, 735, 455, 545, 615},  // 29
    {"2000", 0.00643f, 0.0106f, 2.9013f, 0, 2.6591f, 560, 665, 750, 470, 560, 630},  // 30
};

std::string TrimmedLabel(ConductorSize size) {
    // Index 0 is what FindConductorSize returns for no match, so it has to be accepted here and
    // answered with an empty text.
    if (size < 1 || size > ConductorSizeCount) return "";
    return TrimmedLeft(ConductorTable[size].Label);
}

// Tries the trimmed labels from the smallest size up, so "1/0" is found at 12. The text itself is
// not trimmed: "  12" or an empty text matches no row and gives 0.
ConductorSize FindConductorSize(const std::string& text) {
    for (ConductorSize s = 1; s <= ConductorSizeCount; ++s)
        if (TrimmedLabel(s) == text) return s;
    return 0;
}

Single Resistance(ConductorSize size, Metal metal) {
    if (size < 1 || size > ConductorSizeCount) return 0;
    const ConductorRow& row = ConductorTable[size];
    return metal == Metal::Copper ? row.CopperOhms : row.AluminumOhms;
}

// A 0 comes back for a bad size and also for a size not made in the insulation, such as 1250 kcmil
// (27) in ThhnThwn. ChooseTradeSize relies on this and treats both alike.
Single ConductorArea(ConductorSize size, AreaGroup group) {
    if (size < 1 || size > ConductorSizeCount) return 0;
    const ConductorRow& row = ConductorTable[size];
    switch (group) {
        case AreaGroup::TwThw: return row.AreaTwThw;
        case AreaGroup::ThhnThwn: return row.AreaThhnThwn;
        case AreaGroup::Xhhw: return row.AreaXhhw;
    }
    return 0;
}

// The rating must be exactly 60, 75 or 90; nothing is rounded to a neighbouring column. Size 4
// ("12") in copper at 75 gives 25 A, in aluminum 20 A.
Single Ampacity(ConductorSize size, Metal metal, int16_t rating) {
    if (size < 1 || size > ConductorSizeCount) return 0;
    const ConductorRow& row = ConductorTable[size];
    const bool copper = metal == Metal::Copper;
    switch (rating) {
        case 60: return copper ? row.Cu60 : row.Al60;
        case 75: return copper ? row.Cu75 : row.Al75;
        case 90: return copper ? row.Cu90 : row.Al90;
    }
    return 0;
}

namespace {
// Short names local to this file that keep the rows of WireTypeTable on one line each.
constexpr Metal Cu = Metal::Copper;
constexpr Metal Al = Metal::Aluminum;
constexpr AreaGroup Tw = AreaGroup::TwThw;
constexpr AreaGroup Thhn = AreaGroup::ThhnThwn;
constexpr AreaGroup Xhhw = AreaGroup::Xhhw;
// These two fill the DryOnly column, so true restricts the wire to dry locations.
constexpr bool Dry = true;
constexpr bool DryOrWet = false;

// Keeps type 0 away from the blank row, which names copper as its metal: without this test
// WireResistance would answer an unset wire type with copper's resistance.
bool ValidWireType(WireType type) { return type >= 1 && type <= WireTypeCount; }
}  // namespace

// The position of a row is the wire type, so moving or inserting a row changes the meaning of the
// indexes callers hold. One insulation has a row per rating and metal; the lookups here read the
// metal, rating and group, not the name.
const WireTypeRow WireTypeTable[WireTypeCount + 1] = {
    {"", Cu, DryOrWet, 0, Tw},
    {"TW", Cu, DryOrWet, 60, Tw},        // 1
    {"THW", Cu, DryOrWet, 60, Tw},       // 2
    {"THW", Cu, DryOrWet, 75, Tw},       // 3
    {"THHN", Cu, Dry, 60, Thhn},         // 4
    {"THHN", Cu, Dry, 75, Thhn},         // 5
    {"THHN", Cu, Dry, 90, Thhn},         // 6
    {"THWN", Cu, DryOrWet, 75, Thhn},    // 7
    {"THHW", Cu, DryOrWet, 60, Tw},      // 8
    {"THHW", Cu, DryOrWet, 75, Tw},      // 9
    {"THHW", Cu, Dry, 90, Tw},           // 10
    {"XHHW", Cu, DryOrWet, 60, Xhhw},    // 11
    {"XHHW", Cu, DryOrWet, 75, Xhhw},    // 12
    {"XHHW", Cu, Dry, 90, Xhhw},         // 13
    {"THHN", Al, Dry, 60, Thhn},         // 14
    {"THHN", Al, Dry, 75, Thhn},         // 15
    {"THHN", Al, Dry, 90, Thhn},         // 16
    {"THWN", Al, DryOrWet, 75, Thhn},    // 17
    {"THHW", Al, Dry, 90, Tw},           // 18
    {"XHHW", Al, DryOrWet, 60, Xhhw},    // 19
    {"XHHW", Al, DryOrWet, 75, Xhhw},    // 20
    {"XHHW", Al, Dry, 90, Xhhw},         // 21
};

// Type 7 (THWN copper, 75 degrees) with size 12 ("1/0") reads Cu75 and gives 150 A. The size is
// checked further on, in Ampacity.
Single WireAmpacity(WireType type, ConductorSize size) {
    if (!ValidWireType(type)) return 0;
    return Ampacity(size, WireTypeTable[type].Conductor, WireTypeTable[type].Rating);
}

Single WireArea(WireType type, ConductorSize size) {
    if (!ValidWireType(type)) return 0;
    return ConductorArea(size, WireTypeTable[type].Group);
}

Single WireResistance(WireType type, ConductorSize size) {
    if (!ValidWireType(type)) return 0;
    return Resistance(size, WireTypeTable[type].Conductor);
}

const AmbientCorrectionRow AmbientCorrection[AmbientRangeCount + 1] = {
    // low  code  60 C   75 C   90 C
    {0, 0, 0, 0, 0},
    {21, 25, 1.08f, 1.05f, 1.04f},  // 1
    {26, 30, 1, 1, 1},              // 2
    {31, 35, 0.91f, 0.94f, 0.96f},  // 3
    {36, 40, 0.82f, 0.88f, 0.91f},  // 4
    {41, 45, 0.71f, 0.82f, 0.87f},  // 5
    {46, 50, 0.58f, 0.75f, 0.82f},  // 6
    {51, 55, 0.41f, 0.67f, 0.76f},  // 7
    {56, 60, 0, 0.58f, 0.71f},      // 8
    {61, 70, 0, 0.33f, 0.58f},      // 9
    {71, 80, 0, 0, 0.41f},          // 10
};

// The wire's rating picks the column and the range the row. At range 8 (56-60 degrees) type 4,
// rated 60, gets 0 and may not be used, while type 6, rated 90, gets 0.71.
Single AmbientCorrectionFactor(WireType type, AmbientRange range) {
    if (!ValidWireType(type) || range < 1 || range > AmbientRangeCount) return 0;
    const AmbientCorrectionRow& row = AmbientCorrection[range];
    switch (WireTypeTable[type].Rating) {
        case 60: return row.Factor60;
        case 75: return row.Factor75;
        case 90: return row.Factor90;
    }
    return 0;
}

// The rows must stay in order of increasing area, since TradeSizeIndex takes the first one that
// fits.
const ConduitRow ConduitTable[TradeSizeCount + 1] = {
    {"", 0},
    {"1/2", 0.3f},     // 1
    {"3/4", 0.53f},    // 2
    {"1", 0.86f},      // 3
    {"1 1/4", 1.5f},   // 4
    {"1 1/2", 2.04f},  // 5
    {"2", 3.36f},      // 6
    {"2 1/2", 4.79f},  // 7
    {"3", 7.38f},      // 8
    {"3 1/2", 9.9f},   // 9
    {"4", 12.72f},     // 10
    {"5", 20},         // 11
    {"6", 28.89f},     // 12
};

// The largest totals are constants of the trade, not 28.89 times the
// fraction.
const FillRuleRow FillRule[4] = {
    {0, 0},
    {0.53f, 15.31f},  // one conductor
    {0.31f, 8.96f},   // two
    {0.40f, 11.56f},  // three or more
};

// The three rows cannot be merged or interpolated: the fraction falls from .53 to .31 for two
// conductors and rises again to .40 for three.
const FillRuleRow& FillRuleFor(int conductors) {
    if (conductors >= 3) return FillRule[3];
    if (conductors == 2) return FillRule[2];
    return FillRule[1];
}

// An area equal to the allowed one fits: 450 x .0088 = 3.96 = 9.9 x .40.
int16_t TradeSizeIndex(int conductors, double totalArea) {
    const FillRuleRow& rule = FillRuleFor(conductors);
    // This limit is tested apart from the areas because the two differ slightly: for one conductor
    // 28.89 x .53 = 15.3117, but the rule stops at 15.31.
    if (DecimalAbove(totalArea, rule.LargestTotal)) return 0;
    for (int16_t t = 1; t <= TradeSizeCount; ++t)
        if (DecimalAtLeast(ConduitTable[t].Area * rule.Fraction, totalArea)) return t;
    // Reached when a total passes the limit but exceeds the largest conduit's share: two
    // conductors may total 8.96, while 28.89 x .31 is only 8.9559.
    return 0;
}

// Three conductors of type 5 (THHN copper) in size 12 total 3 x .1893 = .5679. The 1 inch conduit
// allows .86 x .40 = .344, the next 1.5 x .40 = .6, so the answer is "1 1/4".
std::string ChooseTradeSize(int16_t conductors, WireType type, ConductorSize size) {
    const Single area = WireArea(type, size);
    // A size the insulation is not made in has area 0; it must not be
    // sized into the smallest conduit.
    if (area <= 0) return "";
    const double total = static_cast<double>(conductors) * static_cast<double>(area);
    // Index 0, meaning nothing fits, lands on the blank row and so yields the empty text without a
    // separate test.
    return ConduitTable[TradeSizeIndex(conductors, total)].Label;
}

// The columns follow Group115V, Group208V and Group230V. Column 0 holds zeros, so the 0 that
// MotorVoltageGroup returns for an unlisted voltage reads as no current.
const MotorCurrentRow MotorCurrentTable[HorsepowerCount + 1] = {
    // hp        -    115 V  208 V  230 V
    {"", {0, 0, 0, 0}},
    {"1/6", {0, 4.4f, 2.4f, 2.2f}},     // 1
    {"1/4", {0, 5.8f, 3.2f, 2.9f}},     // 2
    {"1/3", {0, 7.2f, 4, 3.6f}},        // 3
    {"1/2", {0, 9.8f, 5.4f, 4.9f}},     // 4
    {"3/4", {0, 13.8f, 7.6f, 6.9f}},    // 5
    {"1", {0, 16, 8.8f, 8}},            // 6
    {"1 1/2", {0, 20, 11, 10}},         // 7
    {"2", {0, 24, 13.2f, 12}},          // 8
    {"3", {0, 34, 18.7f, 17}},          // 9
    {"5", {0, 56, 30.8f, 28}},          // 10
    {"7 1/2", {0, 80, 44, 40}},         // 11
    {"10", {0, 100, 55, 50}},           // 12
};

// The groups leave gaps: 208 has no tolerance, so 210 V belongs to none.
int16_t MotorVoltageGroup(Single volts) {
    if (DecimalAtLeast(volts, 110) && DecimalAtMost(volts, 120)) return Group115V;
    if (SameDecimal(volts, 208)) return Group208V;
    if (DecimalAtLeast(volts, 220) && DecimalAtMost(volts, 240)) return Group230V;
    return 0;
}

// Must stay increasing, because NextStandardRating stops at the first entry that is large enough.
const int16_t StandardRatings[StandardRatingCount + 1] = {
    0,                                                              // unused
    15,   20,   25,   30,   35,   40,   45,   50,   60,   70,        // 1-10
    80,   90,   100,  110,  125,  150,  175,  200,  225,  250,       // 11-20
    300,  350,  400,  450,  500,  600,  700,  800,  1000, 1200,      // 21-30
    1600, 2000, 2500, 3000, 4000, 5000, 6000,                       // 31-37
};

// The caller should give rating a meaningful value first, as it is written only when a rating is
// found. A breaker at 45.5 A gets 50.
void NextStandardRating(OvercurrentDevice device, Single amperes, int16_t& rating) {
    const bool fuse = device == NonTimeDelayFuse || device == TimeDelayFuse;
    // 10 is not in StandardRatings and is offered for fuses only: at 8 A a fuse gets 10, a breaker
    // 15.
    if (fuse && DecimalAtMost(amperes, 10)) {
        rating = 10;
        return;
    }
    for (int16_t i = 1; i <= StandardRatingCount; ++i)
        if (DecimalAtLeast(StandardRatings[i], amperes)) {
            rating = StandardRatings[i];
            return;
        }
}
// clang-format on
