/*
 * Holds the constant tables and turns a conductor size, wire type or ambient range into one cell
 * of them. A size text becomes an index through a label search, and the cell functions take that
 * index plus a metal, insulation group or rating column. The Number functions wrap the cell
 * functions, and the wire-type functions first read metal, rating or group from the wire type's
 * row and then go the same way. An index or rating outside its table gives 0, the same answer as a
 * cell with no value, so a caller cannot tell the two apart.
 */
#include "codes/builtin_tables.h"

#include "shell/text.h"

namespace codes::builtin {

using shell::Number;
using shell::operator""_d;
using shell::TableDecimal;
using shell::TrimmedLeft;

// clang-format off
const ConductorRow ConductorTable[ConductorSizeCount + 1] = {
    // label  Cu ohm  Al ohm  TW/THW  THHN/THWN  XHHW  Cu60 Cu75 Cu90 Al60 Al75 Al90
    {"", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"  18", 7.77_d, 12.8_d, 0.0088_d, 0.0062_d, 0, 0, 0, 0, 0, 0, 0},  // 1
    {"  16", 4.89_d, 8.05_d, 0.0109_d, 0.0079_d, 0, 0, 0, 0, 0, 0, 0},  // 2
    {"  14", 3.07_d, 5.06_d, 0.0206_d, 0.0087_d, 0.0131_d, 20, 20, 25, 0, 0, 0},  // 3
    {"  12", 1.93_d, 3.18_d, 0.0252_d, 0.0117_d, 0.0167_d, 25, 25, 30, 20, 20, 25},  // 4
    {"  10", 1.21_d, 2, 0.0311_d, 0.0184_d, 0.0216_d, 30, 35, 40, 25, 30, 35},  // 5
    {"   8", 0.764_d, 1.26_d, 0.0598_d, 0.0373_d, 0.0456_d, 40, 50, 55, 30, 40, 45},  // 6
    {"   6", 0.491_d, 0.808_d, 0.0819_d, 0.0519_d, 0.0625_d, 55, 65, 75, 40, 50, 60},  // 7
    {"   4", 0.308_d, 0.508_d, 0.1087_d, 0.0845_d, 0.0845_d, 70, 85, 95, 55, 65, 75},  // 8
    {"   3", 0.245_d, 0.403_d, 0.1263_d, 0.0995_d, 0.0995_d, 85, 100, 110, 65, 75, 85},  // 9
    {"   2", 0.194_d, 0.319_d, 0.1473_d, 0.1182_d, 0.1182_d, 95, 115, 130, 75, 90, 100},  // 10
    {"   1", 0.154_d, 0.253_d, 0.2027_d, 0.1590_d, 0.1591_d, 110, 130, 150, 85, 100, 115},  // 11
    {" 1/0", 0.122_d, 0.201_d, 0.2367_d, 0.1893_d, 0.1893_d, 125, 150, 170, 100, 120, 135},  // 12
    {" 2/0", 0.0967_d, 0.159_d, 0.2781_d, 0.2265_d, 0.2265_d, 145, 175, 195, 115, 135, 150},  // 13
    {" 3/0", 0.0766_d, 0.126_d, 0.3288_d, 0.2715_d, 0.2715_d, 165, 200, 225, 130, 155, 175},  // 14
    {" 4/0", 0.0608_d, 0.1_d, 0.3904_d, 0.3278_d, 0.3278_d, 195, 230, 260, 150, 180, 205},  // 15
    {" 250", 0.0515_d, 0.0847_d, 0.4877_d, 0.4026_d, 0.4026_d, 215, 255, 290, 170, 205, 230},  // 16
    {" 300", 0.0429_d, 0.0707_d, 0.5581_d, 0.4669_d, 0.4669_d, 240, 285, 320, 190, 230, 255},  // 17
    {" 350", 0.0367_d, 0.0605_d, 0.6291_d, 0.5307_d, 0.5307_d, 260, 310, 350, 210, 250, 280},  // 18
    {" 400", 0.0321_d, 0.0529_d, 0.6969_d, 0.5931_d, 0.5931_d, 280, 335, 380, 225, 270, 305},  // 19
    {" 500", 0.0258_d, 0.0424_d, 0.8316_d, 0.7163_d, 0.7163_d, 320, 380, 430, 260, 310, 350},  // 20
    {" 600", 0.0214_d, 0.0353_d, 1.0261_d, 0.8791_d, 0.9043_d, 355, 420, 475, 285, 340, 385},  // 21
    {" 700", 0.0184_d, 0.0303_d, 1.1575_d, 1.0011_d, 1.0297_d, 385, 460, 520, 310, 375, 420},  // 22
    {" 750", 0.0171_d, 0.0282_d, 1.2252_d, 1.0623_d, 1.0936_d, 400, 475, 535, 320, 385, 435},  // 23
    {" 800", 0.0161_d, 0.0265_d, 1.2908_d, 1.1234_d, 1.1499_d, 410, 490, 555, 330, 395, 450},  // 24
    {" 900", 0.0143_d, 0.0235_d, 1.4208_d, 1.2449_d, 1.2668_d, 435, 520, 585, 355, 425, 480},  // 25
    {"1000", 0.0129_d, 0.0212_d, 1.5482_d, 1.3623_d, 1.3893_d, 455, 545, 615, 375, 445, 500},  // 26
    {"1250", 0.0103_d, 0.0169_d, 1.9532_d, 0, 1.7671_d, 495, 590, 665, 405, 485, 545},  // 27
    {"1500", 0.00858_d, 0.0141_d, 2.2751_d, 0, 2.0612_d, 520, 625, 705, 435, 520, 585},  // 28
    {"1750", 0.00735_d, 0.0121_d, 2.5931_d, 0, 2.3779_d, 545, 650, 735, 455, 545, 615},  // 29
    {"2000", 0.00643_d, 0.0106_d, 2.9013_d, 0, 2.6591_d, 560, 665, 750, 470, 560, 630},  // 30
};
// clang-format on

std::string TrimmedLabel(ConductorSize size) {
    // Row 0 is refused along with indexes past the end, so an unknown size prints as empty text.
    if (size < 1 || size > ConductorSizeCount) return "";
    // Labels are padded on the left to four characters, so row 12 holds " 1/0" and comes back as
    // "1/0".
    return TrimmedLeft(ConductorTable[size].Label);
}

// Searches the rows in order and compares whole texts, so "1" finds row 11 and is not confused
// with "1/0" (row 12) or "1000" (row 26). Only the label is trimmed, not the argument: " 1/0" with
// its leading blank finds nothing.
ConductorSize FindConductorSize(const std::string& text) {
    // Starting at 1 keeps the blank row out of the search; otherwise an empty text would match it.
    for (ConductorSize s = 1; s <= ConductorSizeCount; ++s)
        if (TrimmedLabel(s) == text) return s;
    // 0 can be passed straight on to the cell functions, which answer 0 for it.
    return 0;
}

TableDecimal ResistanceCell(ConductorSize size, Metal metal) {
    // The check must come before the row is taken, since the index goes into the array unchecked.
    if (size < 1 || size > ConductorSizeCount) return 0;
    const ConductorRow& row = ConductorTable[size];
    // Anything but copper reads the aluminum column: row 12 gives 0.122 for copper and 0.201 for
    // aluminum.
    return metal == Metal::Copper ? row.CopperOhms : row.AluminumOhms;
}

// Goes through the cell function so that the bounds check and the choice of column exist once; the
// decimal becomes a Number on return.
Number Resistance(ConductorSize size, Metal metal) { return ResistanceCell(size, metal); }

// A size can be valid and still have no area in a group: row 27 (1250) gives 1.9532 for TwThw, 0
// for ThhnThwn and 1.7671 for Xhhw. Code that divides by the area must allow for that 0.
TableDecimal AreaCell(ConductorSize size, AreaGroup group) {
    if (size < 1 || size > ConductorSizeCount) return 0;
    const ConductorRow& row = ConductorTable[size];
    // Each group has its own column, so a new AreaGroup needs a case here as well as a column in
    // ConductorRow.
    switch (group) {
    case AreaGroup::TwThw: return row.AreaTwThw;
    case AreaGroup::ThhnThwn: return row.AreaThhnThwn;
    case AreaGroup::Xhhw: return row.AreaXhhw;
    }
    // Reached only when the value is none of the three named groups.
    return 0;
}

Number ConductorArea(ConductorSize size, AreaGroup group) { return AreaCell(size, group); }

// The rating picks one of three columns and the metal one of two halves: row 4 (12 AWG) at 75
// gives 25 for copper and 20 for aluminum. Row 3 (14 AWG) has no aluminum ampacity and gives 0 at
// every rating.
TableDecimal AmpacityCell(ConductorSize size, Metal metal, int16_t rating) {
    if (size < 1 || size > ConductorSizeCount) return 0;
    const ConductorRow& row = ConductorTable[size];
    const bool copper = metal == Metal::Copper;
    // Ratings must match exactly; 70 is neither rounded down to 60 nor up to 75 but falls through
    // to 0.
    switch (rating) {
    case 60: return copper ? row.Cu60 : row.Al60;
    case 75: return copper ? row.Cu75 : row.Al75;
    case 90: return copper ? row.Cu90 : row.Al90;
    }
    return 0;
}

Number Ampacity(ConductorSize size, Metal metal, int16_t rating) { return AmpacityCell(size, metal, rating); }

namespace {
constexpr Metal Cu = Metal::Copper;
constexpr Metal Al = Metal::Aluminum;
// Short names that keep the rows of WireTypeTable narrow. This group also serves the THHW rows,
// which have no area column of their own.
constexpr AreaGroup Tw = AreaGroup::TwThw;
constexpr AreaGroup Thhn = AreaGroup::ThhnThwn;
constexpr AreaGroup Xhhw = AreaGroup::Xhhw;
// Values for the DryOnly field, which is why the name allowing both locations stands for false.
constexpr bool Dry = true;
constexpr bool DryOrWet = false;

// Guards the reads of WireTypeTable below. The lower bound matters because row 0 is not all zeros:
// it carries copper and the TwThw group, so type 0 with size 12 would otherwise give an area of
// 0.2367 and a resistance of 0.122 as if they were real.
bool ValidWireType(WireType type) { return type >= 1 && type <= WireTypeCount; }
}  // namespace

// clang-format off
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
// clang-format on

Number WireAmpacity(WireType type, ConductorSize size) {
    if (!ValidWireType(type)) return 0;
    // The size is checked further down, in AmpacityCell. Type 17 (THWN aluminum, 75) with size 12
    // reads Al75 and gives 120.
    return Ampacity(size, WireTypeTable[type].Conductor, WireTypeTable[type].Rating);
}

Number WireArea(WireType type, ConductorSize size) {
    if (!ValidWireType(type)) return 0;
    // Metal and rating play no part here: types 7 and 17, THWN in copper and in aluminum, both
    // give 0.1893 for size 12.
    return ConductorArea(size, WireTypeTable[type].Group);
}

Number WireResistance(WireType type, ConductorSize size) {
    if (!ValidWireType(type)) return 0;
    // Only the metal counts, so the three copper THHN types 4 to 6 share one resistance per size.
    return Resistance(size, WireTypeTable[type].Conductor);
}

// clang-format off
const AmbientCorrectionRow AmbientCorrection[AmbientRangeCount + 1] = {
    // low  code  60 C   75 C   90 C
    {0, 0, 0, 0, 0},
    {21, 25, 1.08_d, 1.05_d, 1.04_d},  // 1
    {26, 30, 1, 1, 1},              // 2
    {31, 35, 0.91_d, 0.94_d, 0.96_d},  // 3
    {36, 40, 0.82_d, 0.88_d, 0.91_d},  // 4
    {41, 45, 0.71_d, 0.82_d, 0.87_d},  // 5
    {46, 50, 0.58_d, 0.75_d, 0.82_d},  // 6
    {51, 55, 0.41_d, 0.67_d, 0.76_d},  // 7
    {56, 60, 0, 0.58_d, 0.71_d},      // 8
    {61, 70, 0, 0.33_d, 0.58_d},      // 9
    {71, 80, 0, 0, 0.41_d},          // 10
};
// clang-format on

TableDecimal AmbientFactorCell(AmbientRange range, int16_t rating) {
    // Takes the index of a range, not a temperature; turning degrees into a range is up to the
    // caller.
    if (range < 1 || range > AmbientRangeCount) return 0;
    const AmbientCorrectionRow& row = AmbientCorrection[range];
    // The 0 cells are returned as they stand: range 8 (56 to 60 C) gives 0 for rating 60 but 0.58
    // for 75. Multiplying an ampacity by that 0 leaves no ampacity at all.
    switch (rating) {
    case 60: return row.Factor60;
    case 75: return row.Factor75;
    case 90: return row.Factor90;
    }
    return 0;
}

Number AmbientCorrectionFactor(WireType type, AmbientRange range) {
    if (!ValidWireType(type)) return 0;
    // Type 7 (rating 75) at range 4 (36 to 40 C) gives 0.88.
    return AmbientFactorCell(range, WireTypeTable[type].Rating);
}

// clang-format off
const ConduitRow ConduitTable[ConduitSizeCount + 1] = {
    {"", 0},
    {"1/2", 0.3_d},     // 1
    {"3/4", 0.53_d},    // 2
    {"1", 0.86_d},      // 3
    {"1 1/4", 1.5_d},   // 4
    {"1 1/2", 2.04_d},  // 5
    {"2", 3.36_d},      // 6
    {"2 1/2", 4.79_d},  // 7
    {"3", 7.38_d},      // 8
    {"3 1/2", 9.9_d},   // 9
    {"4", 12.72_d},     // 10
    {"5", 20},         // 11
    {"6", 28.89_d},     // 12
};
// clang-format on

// The largest totals are constants of the trade, not 28.89 times the
// fraction.
// clang-format off
const FillRuleRow FillRule[4] = {
    {0, 0},
    {0.53_d, 15.31_d},  // one conductor
    {0.31_d, 8.96_d},   // two
    {0.40_d, 11.56_d},  // three or more
};
// clang-format on

const FillRuleRow& FillRuleFor(int conductors) {
    // Tested first so that higher counts share the last row: 3 and 12 conductors both get the 0.40
    // fraction.
    if (conductors >= 3) return FillRule[3];
    if (conductors == 2) return FillRule[2];
    // Zero and negative counts also land here and get 0.53, so a caller for whom no conductors is
    // a special case must test for it first.
    return FillRule[1];
}

// clang-format off
const MotorCurrentRow MotorCurrentTable[HorsepowerCount + 1] = {
    // hp        -    115 V  208 V  230 V
    {"", {0, 0, 0, 0}},
    {"1/6", {0, 4.4_d, 2.4_d, 2.2_d}},     // 1
    {"1/4", {0, 5.8_d, 3.2_d, 2.9_d}},     // 2
    {"1/3", {0, 7.2_d, 4, 3.6_d}},        // 3
    {"1/2", {0, 9.8_d, 5.4_d, 4.9_d}},     // 4
    {"3/4", {0, 13.8_d, 7.6_d, 6.9_d}},    // 5
    {"1", {0, 16, 8.8_d, 8}},            // 6
    {"1 1/2", {0, 20, 11, 10}},         // 7
    {"2", {0, 24, 13.2_d, 12}},          // 8
    {"3", {0, 34, 18.7_d, 17}},          // 9
    {"5", {0, 56, 30.8_d, 28}},          // 10
    {"7 1/2", {0, 80, 44, 40}},         // 11
    {"10", {0, 100, 55, 50}},           // 12
};
// clang-format on

// clang-format off
const int16_t StandardRatings[StandardRatingCount + 1] = {
    0,                                                              // unused
    15,   20,   25,   30,   35,   40,   45,   50,   60,   70,        // 1-10
    80,   90,   100,  110,  125,  150,  175,  200,  225,  250,       // 11-20
    300,  350,  400,  450,  500,  600,  700,  800,  1000, 1200,      // 21-30
    1600, 2000, 2500, 3000, 4000, 5000, 6000,                       // 31-37
};
// clang-format on

const char* const BoxFillSizes[BoxFillSizeCount] = {"18", "16", "14", "12", "10", "8", "6"};
// Runs parallel to BoxFillSizes, so both must keep the same order and length: "12" stands at index
// 3 and its allowance is 2.25. Unlike the tables above, these two start at index 0 with no blank
// row, and the sizes are written without padding.
const TableDecimal BoxFillAllowances[BoxFillSizeCount] = {1.50_d, 1.75_d, 2.00_d, 2.25_d, 2.50_d, 3.00_d, 5.00_d};

// clang-format off
const BoxCapacityRow BoxCapacities[BoxCapacityCount] = {
    {"round_octagonal", "4 x 1 1/4",         "-",        "12.5"},
    {"round_octagonal", "4 x 1 1/2",         "-",        "15.5"},
    {"round_octagonal", "4 x 2 1/8",         "-",        "21.5"},
    {"square",          "4 x 1 1/4",         "-",        "18.0"},
    {"square",          "4 x 1 1/2",         "-",        "21.0"},
    {"square",          "4 x 2 1/8",         "-",        "30.3"},
    {"square",          "4 11/16 x 1 1/4",   "-",        "25.5"},
    {"square",          "4 11/16 x 1 1/2",   "-",        "29.5"},
    {"square",          "4 11/16 x 2 1/8",   "-",        "42.0"},
    {"device",          "3 x 2 x 1 1/2",     "-",        "7.5"},
    {"device",          "3 x 2 x 2",         "-",        "10.0"},
    {"device",          "3 x 2 x 2 1/4",     "-",        "10.5"},
    {"device",          "3 x 2 x 2 1/2",     "-",        "12.5"},
    {"device",          "3 x 2 x 2 3/4",     "-",        "14.0"},
    {"device",          "3 x 2 x 3 1/2",     "-",        "18.0"},
    {"device",          "4 x 2 1/8 x 1 1/2", "-",        "10.3"},
    {"device",          "4 x 2 1/8 x 1 7/8", "-",        "13.0"},
    {"device",          "4 x 2 1/8 x 2 1/8", "-",        "14.5"},
    {"masonry",         "3 3/4 x 2 x 2 1/2", "-",        "14.0"},
    {"masonry",         "3 3/4 x 2 x 3 1/2", "-",        "21.0"},
    {"fs",              "min depth 1 3/4",   "single",   "13.5"},
    {"fd",              "min depth 2 3/8",   "single",   "18.0"},
    {"fs",              "min depth 1 3/4",   "multiple", "18.0"},
    {"fd",              "min depth 2 3/8",   "multiple", "24.0"},
};
// clang-format on

}  // namespace codes::builtin
