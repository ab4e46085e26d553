// The built-in tables: conductor sizes 18 AWG to 2000 kcmil with their
// resistances (Chapter 9 Table 8), areas (Chapter 9 Table 5) and Table
// 310-16 ampacities, the wire types offered to the user, the ambient
// temperature corrections of Table 310-16, conduit trade sizes and fill
// rules (Chapter 9 Tables 1 and 4), single-phase motor currents (Table
// 430-148), the standard fuse and breaker ratings (Section 240-6), the
// volume allowances per conductor and the metal box capacities (Table
// 370-16). All of it is constant, and the built-in calculators and the
// built-in code-table set read it alike.
//
// Every table of conductors, wire types, ambient ranges, conduits, fill
// rules, motors and ratings is indexed from 1; row 0 of each array is an
// unused blank row, so that ConductorTable[12] is 1/0 and WireTypeTable[7]
// is THWN copper.
#pragma once
#include <cstdint>
#include <string>

#include "codes/vocabulary.h"
#include "shell/exact.h"
#include "shell/numbers.h"

namespace codes::builtin {

// ---------------------------------------------------------------- conductors

// Index 1..30 into ConductorTable: 1..15 are AWG sizes (18 to 4/0),
// 16..30 kcmil sizes (250 to 2000), smallest first.
using ConductorSize = int16_t;
constexpr ConductorSize ConductorSizeCount = 30;
constexpr ConductorSize LargestAwgSize = 15;
// Above 15 the sizes are worded in kcmil.
constexpr bool IsKcmil(ConductorSize size) { return size > LargestAwgSize; }

// Copper or aluminum, as every edition's tables name the metals.
using Metal = codes::Metal;

// Insulation groups by which conductor areas are listed. THHW and
// RHW/RHH/USE count with TW/THW.
enum class AreaGroup : int16_t { TwThw, ThhnThwn, Xhhw };

// Every value is kept as the decimal the table prints; the calculations
// take their single and their exact decimal from it.
struct ConductorRow {
    const char* Label;               // 4 characters, right-aligned: "  12", " 1/0", "1250"
    shell::TableDecimal CopperOhms;  // ohms per 1000 feet
    shell::TableDecimal AluminumOhms;
    shell::TableDecimal AreaTwThw;  // square inches; 0 = not made in that insulation
    shell::TableDecimal AreaThhnThwn;
    shell::TableDecimal AreaXhhw;
    shell::TableDecimal Cu60, Cu75, Cu90;  // amperes; 0 = none listed
    shell::TableDecimal Al60, Al75, Al90;
};

// ConductorTable[1..30]; row 0 is blank.
extern const ConductorRow ConductorTable[ConductorSizeCount + 1];

// The label without its leading blanks ("12", "1/0", "250").
std::string TrimmedLabel(ConductorSize size);
// The size whose trimmed label equals the text exactly; 0 when none does.
ConductorSize FindConductorSize(const std::string& text);

shell::Number Resistance(ConductorSize size, Metal metal);
shell::Number ConductorArea(ConductorSize size, AreaGroup group);
// Ampacity column by metal and temperature rating (60, 75 or 90); 0 for
// any other rating.
shell::Number Ampacity(ConductorSize size, Metal metal, int16_t rating);
// The cells these read, as the table prints them (0 where it lists none
// and for a size or rating outside it).
shell::TableDecimal ResistanceCell(ConductorSize size, Metal metal);
shell::TableDecimal AreaCell(ConductorSize size, AreaGroup group);
shell::TableDecimal AmpacityCell(ConductorSize size, Metal metal, int16_t rating);

// ---------------------------------------------------------------- wire types

// Index 1..21 into WireTypeTable: 1..13 copper, 14..21 aluminum.
using WireType = int16_t;
constexpr WireType WireTypeCount = 21;

struct WireTypeRow {
    const char* Insulation;  // "TW", "THW", "THHN", "THWN", "THHW", "XHHW"
    Metal Conductor;
    bool DryOnly;    // false: dry or wet locations
    int16_t Rating;  // 60, 75 or 90 degrees C
    AreaGroup Group;
};

// WireTypeTable[1..21]; row 0 is blank.
extern const WireTypeRow WireTypeTable[WireTypeCount + 1];

// Listed ampacity of a size in the wire type's metal and rating column.
shell::Number WireAmpacity(WireType type, ConductorSize size);
// Area of one conductor of the size in the wire type's insulation group.
shell::Number WireArea(WireType type, ConductorSize size);
// Resistance per 1000 feet in the wire type's metal.
shell::Number WireResistance(WireType type, ConductorSize size);

// ------------------------------------------------------- ambient temperature

// Index 1..10 of the ambient ranges 21-25 .. 71-80 degrees C.
using AmbientRange = int16_t;
// The upper end of an ambient range in degrees C (25, 30, ... 70, 80).
using AmbientCode = int16_t;
constexpr AmbientRange AmbientRangeCount = 10;

struct AmbientCorrectionRow {
    int16_t Low;                   // lower end of the range, degrees C
    AmbientCode Code;              // upper end
    shell::TableDecimal Factor60;  // multiplier of the listed ampacity per wire rating;
    shell::TableDecimal Factor75;  // 0 = the wire may not be used at that ambient
    shell::TableDecimal Factor90;
};

// AmbientCorrection[1..10]; row 0 is blank.
extern const AmbientCorrectionRow AmbientCorrection[AmbientRangeCount + 1];

// Factor for the wire type's rating at the ambient range; 0 when either
// index is outside its table.
shell::Number AmbientCorrectionFactor(WireType type, AmbientRange range);
// The factor of a range for a rating column (60, 75, 90); 0 where the wire
// may not be used, outside the table and for another rating.
shell::TableDecimal AmbientFactorCell(AmbientRange range, int16_t rating);

// ---------------------------------------------------------------- raceways

constexpr int16_t ConduitSizeCount = 12;

struct ConduitRow {
    const char* Label;         // printed followed by " Inch"
    shell::TableDecimal Area;  // total inside area, square inches
};

// ConduitTable[1..12], smallest first; row 0 is blank.
extern const ConduitRow ConduitTable[ConduitSizeCount + 1];

struct FillRuleRow {
    shell::TableDecimal Fraction;      // share of the conduit area conductors may fill
    shell::TableDecimal LargestTotal;  // largest total conductor area one conduit takes
};

// FillRule[1] one conductor, [2] two, [3] three or more; row 0 is blank.
extern const FillRuleRow FillRule[4];
// The row for a number of conductors (3 and more share row 3; fewer than
// one counts as one).
const FillRuleRow& FillRuleFor(int conductors);

// ------------------------------------------------------------------ motors

constexpr int16_t HorsepowerCount = 12;
// Voltage groups of the single-phase motor table.
constexpr int16_t Group115V = 1, Group208V = 2, Group230V = 3;

struct MotorCurrentRow {
    const char* Horsepower;          // "1/6" .. "10"
    shell::TableDecimal Current[4];  // full-load amperes by group 1..3; [0] unused
};

// MotorCurrentTable[1..12] by horsepower index; row 0 is blank.
extern const MotorCurrentRow MotorCurrentTable[HorsepowerCount + 1];

// ------------------------------------------------------ overcurrent devices

constexpr int16_t StandardRatingCount = 37;
// StandardRatings[1..37] in amperes, increasing; [0] is 0 and unused.
extern const int16_t StandardRatings[StandardRatingCount + 1];

// --------------------------------------------------------------- boxes

// The conductor sizes of the box fill allowances, smallest first, and the
// cubic inches one conductor of each counts for.
constexpr int BoxFillSizeCount = 7;
extern const char* const BoxFillSizes[BoxFillSizeCount];  // "18" ... "6"
extern const shell::TableDecimal BoxFillAllowances[BoxFillSizeCount];

// A metal box of the capacity table as its screen lists it.
struct BoxCapacityRow {
    const char* BoxType;    // "round_octagonal", "square", "device", "masonry", "fs", "fd"
    const char* TradeSize;  // "4 x 1 1/2", "min depth 1 3/4" for FS and FD boxes
    const char* Cover;      // "single" or "multiple" for FS and FD boxes, else "-"
    const char* Volume;     // cubic inches as the screen prints them: "18.0"
};
constexpr int BoxCapacityCount = 24;
extern const BoxCapacityRow BoxCapacities[BoxCapacityCount];

}  // namespace codes::builtin
