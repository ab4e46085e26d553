// The conductor and raceway rules of the built-in sizing calculators:
// choosing a conduit trade size, a motor's voltage group and the next
// standard fuse or breaker rating. The tables they read (conductors, wire
// types, ambient corrections, conduits, fill rules, motor currents,
// standard ratings) are the built-in tables of codes/builtin_tables.h,
// named here as the calculators use them.
#pragma once
#include <cstdint>
#include <string>

#include "codes/builtin_tables.h"
#include "shell/exact.h"
#include "shell/numbers.h"

namespace sizing {

using codes::builtin::Ampacity;
using codes::builtin::AreaGroup;
using codes::builtin::ConductorArea;
using codes::builtin::ConductorRow;
using codes::builtin::ConductorSize;
using codes::builtin::ConductorSizeCount;
using codes::builtin::ConductorTable;
using codes::builtin::FindConductorSize;
using codes::builtin::IsKcmil;
using codes::builtin::LargestAwgSize;
using codes::builtin::Metal;
using codes::builtin::Resistance;
using codes::builtin::TrimmedLabel;

using codes::builtin::WireAmpacity;
using codes::builtin::WireArea;
using codes::builtin::WireResistance;
using codes::builtin::WireType;
using codes::builtin::WireTypeCount;
using codes::builtin::WireTypeRow;
using codes::builtin::WireTypeTable;

using codes::builtin::AmbientCode;
using codes::builtin::AmbientCorrection;
using codes::builtin::AmbientCorrectionFactor;
using codes::builtin::AmbientCorrectionRow;
using codes::builtin::AmbientRange;
using codes::builtin::AmbientRangeCount;

using codes::builtin::ConduitRow;
using codes::builtin::ConduitSizeCount;
using codes::builtin::ConduitTable;
using codes::builtin::FillRule;
using codes::builtin::FillRuleFor;
using codes::builtin::FillRuleRow;

using codes::builtin::Group115V;
using codes::builtin::Group208V;
using codes::builtin::Group230V;
using codes::builtin::HorsepowerCount;
using codes::builtin::MotorCurrentRow;
using codes::builtin::MotorCurrentTable;

using codes::builtin::StandardRatingCount;
using codes::builtin::StandardRatings;

// ---------------------------------------------------------- circuit types

// Index 1..3 of the circuit type list (single phase 2 wire, 3 wire, 3 wire
// from a 4 wire Y system).
using CircuitType = int16_t;
constexpr CircuitType CircuitTypeCount = 3;

// ---------------------------------------------------------------- raceways

// Index of the smallest trade size that holds the total conductor area of
// that many conductors at their fill fraction (an exact fit holds); 0 when
// the total is above the rule's largest total or no trade size holds it.
int16_t TradeSizeIndex(int conductors, const shell::Number& totalArea);

// Trade-size label for a number of identical conductors of a size and wire
// type; "" when none fits. A size not made in the wire type's insulation
// (area 0) fits no conduit.
std::string ChooseTradeSize(int16_t conductors, WireType type, ConductorSize size);

// ------------------------------------------------------------------ motors

// Voltage group of a motor voltage: 110-120 V the 115 V group, 208 V the
// 208 V group, 220-240 V the 230 V group (bounds inclusive); 0 otherwise.
int16_t MotorVoltageGroup(const shell::Number& volts);

// ------------------------------------------------------ overcurrent devices

using OvercurrentDevice = int16_t;
constexpr OvercurrentDevice NonTimeDelayFuse = 1;
constexpr OvercurrentDevice TimeDelayFuse = 2;
constexpr OvercurrentDevice InstantaneousTripBreaker = 3;
constexpr OvercurrentDevice InverseTimeBreaker = 4;

// The standard rating for a device carrying the amperes: 10 for a fuse at
// 10 A or less, else the first standard rating at or above the amperes.
// Above 6000 A the rating is left as the caller set it.
void NextStandardRating(OvercurrentDevice device, const shell::Number& amperes, int16_t& rating);

}  // namespace sizing
