// Lookups in the 2023 National Electrical Code tables (the rows themselves
// are in codes/nec2023_tables.h, one table per CSV of data/nec2023/).
//
// Sizes are the labels the tables print: "18" ... "1", "1/0" ... "4/0",
// "250" ... "2000" (kcmil). A lookup that finds nothing gives nullptr or
// Decimal::None(). Values come back as Decimal: Value() to print, Text(),
// Scaled() or ExactValue() for an exact decision. Lookups that take a
// quantity decide on its exact value (`Exact`, shell/exact.h); their Single
// forms read the decimal the single stands for (`Exact::OfSingle`: its 7
// significant digits), so 14 x 2.5 computed as 35.000002 reads the 35 A row
// while a typed 35.00001 reads the next one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "codes/nec2023_tables.h"
#include "codes/vocabulary.h"
#include "shell/exact.h"

namespace codes::nec2023 {

using codes::Metal;

// ---------------------------------------------------------------- sizes

// Rank of a size label, smallest first (18 AWG = 0; every AWG size below
// every kcmil size); -1 for a text that is not a size.
int SizeRank(const std::string& size);
bool IsKcmil(const std::string& size);
// "AWG" or "kcmil"; "" for a text that is not a size.
const char* SizeUnit(const std::string& size);

// ---------------------------------------------------------------- 310.16, 310.15

const Table310_16Row* FindAmpacityRow(const std::string& size);
// The ampacity of a size in the column of a metal and rating (60, 75 or
// 90); none where the table prints none, or for another rating.
Decimal Ampacity(const std::string& size, Metal metal, int16_t column);
Decimal Ampacity(const Table310_16Row& row, Metal metal, int16_t column);

// The ambient row holding a temperature in degrees C. The ranges are whole
// degrees: a fraction above a range's top reads the next range (30.4 C
// reads 31-35). At or below 10 C the first row; nullptr above 85 C and
// for an invalid value.
const Table310_15B1_1Row* AmbientRow(const shell::Exact& celsius);
const Table310_15B1_1Row* AmbientRow(shell::Single celsius);
// Its factor for a rating column (60, 75, 90); none where the insulation
// may not be used at that ambient, above 85 C, or for another rating.
Decimal AmbientFactor(const shell::Exact& celsius, int16_t column);
Decimal AmbientFactor(shell::Single celsius, int16_t column);

// The Table 310.15(C)(1) row for a count of current-carrying conductors;
// nullptr for 3 or fewer, which the table leaves out (no adjustment).
const Table310_15C1Row* AdjustmentRow(int conductors);
// The percent: 100 for 0 to 3 conductors, else the row's.
int16_t AdjustmentPercent(int conductors);

// ---------------------------------------------------------------- 240.6(A), 240.4(D)

// Which ratings a device may have: fuses take the fuse-only ratings too
// (1, 3, 6, 601 A), circuit breakers do not.
using codes::DeviceKind;

// The row of a rating (exact amperes); nullptr when it is no standard rating.
const Table240_6ARow* FindStandardRating(int32_t amps);
bool IsStandardRating(int32_t amps, DeviceKind kind);
// The smallest standard rating at or above a current; nullptr above 6000 A
// and for an invalid value.
const Table240_6ARow* NextStandardRating(const shell::Exact& amps, DeviceKind kind);
const Table240_6ARow* NextStandardRating(shell::Single amps, DeviceKind kind);
// The same for an exact current, `units` / 10^`places` amperes (4375 and 2
// for 43.75 A).
const Table240_6ARow* NextStandardRatingExact(int64_t units, int places, DeviceKind kind);

// The 240.4(D) limit of a small conductor; nullptr for a size it does not
// list (8 AWG and larger, 14 AWG aluminum is the copper-clad aluminum row).
const Rule240_4DRow* SmallConductorLimit(const std::string& size, Metal metal);

// ---------------------------------------------------------------- 250.122, 250.66

// The Table 250.122 row for a device rating: the first whose "not
// exceeding" rating is at or above it; nullptr above 6000 A and for an
// invalid value.
const Table250_122Row* EquipmentGroundingRow(const shell::Exact& deviceAmps);
const Table250_122Row* EquipmentGroundingRow(shell::Single deviceAmps);
// Its conductor size for a metal; nullptr where there is no row.
const char* EquipmentGroundingSize(const shell::Exact& deviceAmps, Metal metal);
const char* EquipmentGroundingSize(shell::Single deviceAmps, Metal metal);

// The Table 250.66 row for the largest ungrounded conductor (or the
// equivalent size of parallel sets) of a metal; nullptr for no size.
const Table250_66Row* GroundingElectrodeRow(const std::string& largestConductor, Metal metal);
// The grounding electrode conductor of a row in a metal.
const char* GroundingElectrodeSize(const Table250_66Row& row, Metal gecMetal);

// ---------------------------------------------------------------- 300.5(A)

// The cell of a location (1-7) and column (1-5); nullptr when there is none.
const Table300_5ARow* FindCover(int locationId, int columnId);
// The footnote or note of that id ("footnote_a", "note_1", ...).
const Table300_5ANotesRow* FindCoverNote(const std::string& item);

// ---------------------------------------------------------------- 314.16, 314.28

// Box types of Table 314.16(A) as the table names them.
constexpr const char* RoundOctagonalBox = "round_octagonal";
constexpr const char* SquareBox = "square";
constexpr const char* DeviceBox = "device";
constexpr const char* MasonryBox = "masonry";
constexpr const char* FsBox = "fs";
constexpr const char* FdBox = "fd";
// A box by type and trade size (and cover, "single" or "multiple", for FS
// and FD boxes; "-" for the others); nullptr when the table has none.
const Table314_16ARow* FindBox(const std::string& boxType, const std::string& tradeSize,
                               const std::string& cover = "-");
// The free space for one conductor of a size (18-6 AWG); none for others.
Decimal ConductorVolume(const std::string& size);
// A counting rule of 314.16(B) by its item ("internal_clamps", "egc_first_four", ...).
const Rules314_16BRow* FindBoxFillRule(const std::string& item);
// Volume allowances, in hundredths, that `count` equipment grounding
// conductors take by 314.16(B)(5): up to four one allowance, each beyond
// four a quarter more (5 give 125). 0 for none.
int32_t EgcAllowanceHundredths(int count);
// A 314.28 rule by its item ("straight_pull", "angle_or_u_pull_or_splice", ...).
const Rule314_28Row* FindPullBoxRule(const std::string& item);

// ---------------------------------------------------------------- 110.14(C)

// A 110.14(C) row by its paragraph ("110.14(C)(1)(a)", "110.14(C)(1)(b)", ...).
const Rule110_14CRow* FindTerminationRule(const std::string& paragraph);
// The ampacity column (60 or 75) terminations allow by 110.14(C)(1): a
// circuit of at most 100 A (the (a) row's limit) uses 60 C unless the
// equipment is listed and identified for 75 C (or is a Design B, C or D
// motor, (a)(4)); a larger circuit uses 75 C.
int16_t TerminationColumn(const shell::Exact& circuitAmps, bool equipmentRated75);
int16_t TerminationColumn(shell::Single circuitAmps, bool equipmentRated75);

// ---------------------------------------------------------------- rules

const Rules430Row* FindMotorRule(const std::string& item);
const RulesConductorSizingRow* FindSizingRule(const std::string& item);

// ---------------------------------------------------------------- Chapter 9

// Table 1: the fill percent for a count of conductors (1: 53, 2: 31, over
// 2: 40), or for a nipple of 24 in. or less (Note 4: 60) whatever the
// count; none for 0 conductors.
Decimal FillPercent(int conductors, bool nipple);

// Table 4: the raceway types in table order ("EMT", "ENT", "FMC", "IMC",
// "LFNC-A", "LFNC-B", "LFNC-C", "LFMC", "RMC", "PVC-80", "PVC-40", "PVC-A",
// "PVC-EB"), and the rows of one type, smallest trade size first.
std::vector<const char*> RacewayTypes();
std::vector<const Ch9Table4Row*> RacewaySizes(const std::string& racewayType);
const Ch9Table4Row* FindRaceway(const std::string& racewayType, const std::string& tradeSize);
// The printed area for a fill percent of Table 1 (53, 31, 40, 60) or 100;
// none for another percent, and where the table prints none (IMC 5 and 6
// have only the 100 % area).
Decimal RacewayArea(const Ch9Table4Row& row, int16_t fillPercent);

// Table 5: the insulation groups in table order ("THHN_THWN", "TW_THW",
// "XHHW_XHH", "RHH_RHW_NO_COVER", "TF_TFF_XF_XFF", "TFN_TFFN").
std::vector<const char*> InsulationGroups();
const Ch9Table5Row* FindConductorArea(const std::string& insulationGroup, const std::string& size);
// By an insulation type as the row lists it ("THHN", "THW-2", "RHH*"):
// the row whose Types holds it, for that size.
const Ch9Table5Row* FindConductorAreaByType(const std::string& insulationType, const std::string& size);

// Table 8: DC resistance at 75 C.
using codes::Stranding;
const Ch9Table8Row* FindConductorProperties(const std::string& size, Stranding stranding);
// Uncoated copper or aluminum; none where the table has no row (6 AWG and
// larger are stranded only).
Decimal DcResistance(const std::string& size, Metal metal, Stranding stranding = Stranding::Stranded);

// Table 9: AC resistance and reactance by the raceway's material.
using codes::RacewayMaterial;
const Ch9Table9Row* FindAcImpedanceRow(const std::string& size);
Decimal AcResistance(const std::string& size, Metal metal, RacewayMaterial material);
Decimal Reactance(const std::string& size, RacewayMaterial material);  // PVC and aluminum share a column
Decimal Impedance085(const std::string& size, Metal metal, RacewayMaterial material);

// ---------------------------------------------------------------- motors

// The voltages of Table 430.248 (1 phase: 115, 200, 208, 230) or 430.250
// (3 phases: 115, 200, 208, 230, 460, 575, 2300); empty for other phases.
std::vector<int16_t> MotorVoltages(int phases);
// The horsepower labels ("1/2", "1-1/2", "10") with a current at that
// voltage, in table order.
std::vector<const char*> MotorHorsepowers(int phases, int16_t volts);
// The table full-load current; none where the table has none.
Decimal MotorFullLoadCurrent(int phases, int16_t volts, const std::string& hp);

// The rows of Table 430.52(C)(1), in table order.
using codes::MotorDevice;
using codes::MotorType;
// The table's name of a motor type ("single_phase", ...).
const char* MotorTypeName(MotorType type);
const Table430_52C1Row* FindMotorProtectionRow(MotorType type);
Decimal MotorProtectionPercent(MotorType type, MotorDevice device);

}  // namespace codes::nec2023
