/*
 * Answers questions about the 2023 National Electrical Code by scanning its tables from the top
 * and taking the first row that matches. Where a bound is sought, the order of the rows therefore
 * decides the answer. Sizes are compared through a rank and quantities on their exact values; the
 * single-precision overloads convert first and then take the same path. A row that is not found
 * comes back as a null pointer, a missing cell as Decimal::None(). The row pointers handed out
 * point into the tables, and nothing is remembered between calls.
 */
#include "codes/nec2023.h"

#include <cstring>

namespace codes::nec2023 {

using shell::Exact;
using shell::Single;

namespace {

// clang-format off
constexpr const char* AwgSizes[] = {"18", "16", "14", "12", "10", "8", "6", "4", "3", "2", "1",
                                    "1/0", "2/0", "3/0", "4/0"};
// clang-format on
constexpr int AwgCount = static_cast<int>(sizeof AwgSizes / sizeof AwgSizes[0]);

// A kcmil label: 3 or 4 digits, no leading zero.
int KcmilValue(const std::string& size) {
    // The length limit keeps the value at 9999 or less, so the sum below cannot overflow. "1/0"
    // has three characters and passes here, but is turned away in the loop at its slash.
    if (size.size() < 3 || size.size() > 4 || size[0] == '0') return -1;
    int value = 0;
    for (char ch : size) {
        if (ch < '0' || ch > '9') return -1;
        value = value * 10 + (ch - '0');
    }
    return value;
}

template <class Row, class Match>
const Row* FindRow(const TableView<Row>& table, Match match) {
    // The first match wins, so a search for a bound gives the smallest fitting row only while the
    // table is in ascending order. The pointer refers to the table's own row, not to a copy.
    for (const Row& row : table)
        if (match(row)) return &row;
    return nullptr;
}

template <class Row>
const Row* FindBySize(const TableView<Row>& table, const std::string& size) {
    return FindRow(table, [&](const Row& row) { return size == row.Size; });
}

template <class Row>
const Row* FindByItem(const TableView<Row>& table, const std::string& item) {
    return FindRow(table, [&](const Row& row) { return item == row.Item; });
}

// A table bound at or above a quantity, on the exact values; never for an
// invalid quantity.
bool BoundHolds(Decimal bound, const Exact& value) { return value <= bound.ExactValue(); }

}  // namespace

// ---------------------------------------------------------------- sizes

int SizeRank(const std::string& size) {
    // AWG labels rank by their place in the list, 0 for "18" to 14 for "4/0". A kcmil label ranks
    // at 15 plus its value, so "250" gives 265 and sorts above every AWG size. Ranks are for
    // comparing only: the gaps mean nothing, and a number such as "333" gets a rank whether or not
    // a table lists it.
    for (int i = 0; i < AwgCount; ++i)
        if (size == AwgSizes[i]) return i;
    const int kcmil = KcmilValue(size);
    return kcmil < 0 ? -1 : AwgCount + kcmil;
}

bool IsKcmil(const std::string& size) { return KcmilValue(size) >= 0; }

const char* SizeUnit(const std::string& size) {
    const int rank = SizeRank(size);
    return rank < 0 ? "" : (rank < AwgCount ? "AWG" : "kcmil");
}

// ---------------------------------------------------------------- 310.16, 310.15

const Table310_16Row* FindAmpacityRow(const std::string& size) { return FindBySize(Table310_16, size); }

Decimal Ampacity(const Table310_16Row& row, Metal metal, int16_t column) {
    const bool cu = metal == Metal::Copper;
    // Only the three printed columns exist; another rating gives none instead of the nearest
    // column.
    switch (column) {
    case 60: return cu ? row.Cu60 : row.Al60;
    case 75: return cu ? row.Cu75 : row.Al75;
    case 90: return cu ? row.Cu90 : row.Al90;
    default: return Decimal::None();
    }
}

Decimal Ampacity(const std::string& size, Metal metal, int16_t column) {
    const Table310_16Row* row = FindAmpacityRow(size);
    return row ? Ampacity(*row, metal, column) : Decimal::None();
}

const Table310_15B1_1Row* AmbientRow(const Exact& celsius) {
    // This test has to come before the search: a row without a top accepts whatever reaches it, so
    // an invalid temperature could otherwise be given that row's factors.
    if (!celsius.Valid()) return nullptr;
    // The ranges are whole degrees, ascending: the first whose top is not
    // below the temperature holds it (30.4 C reads 31-35).
    return FindRow(Table310_15B1_1,
                   [&](const Table310_15B1_1Row& row) { return row.HiC.IsNone() || celsius <= row.HiC.ExactValue(); });
}

// The conversion to an exact value happens once, here, so both overloads decide at a range's edge
// by the same comparison.
const Table310_15B1_1Row* AmbientRow(Single celsius) { return AmbientRow(Exact::OfSingle(celsius)); }

Decimal AmbientFactor(Single celsius, int16_t column) { return AmbientFactor(Exact::OfSingle(celsius), column); }

Decimal AmbientFactor(const Exact& celsius, int16_t column) {
    const Table310_15B1_1Row* row = AmbientRow(celsius);
    // None has two sources: no row for the temperature, or a row whose cell for this column is
    // blank.
    if (!row) return Decimal::None();
    switch (column) {
    case 60: return row->Factor60;
    case 75: return row->Factor75;
    case 90: return row->Factor90;
    default: return Decimal::None();
    }
}

const Table310_15C1Row* AdjustmentRow(int conductors) {
    return FindRow(Table310_15C1, [&](const Table310_15C1Row& row) {
        // A row without an upper end is open and takes every count from its lower end up. Both
        // ends belong to the row.
        return conductors >= row.Lo.Scaled(0) && (row.Hi.IsNone() || conductors <= row.Hi.Scaled(0));
    });
}

int16_t AdjustmentPercent(int conductors) {
    const Table310_15C1Row* row = AdjustmentRow(conductors);
    // A count that falls in no row needs no reduction and reads as 100 percent.
    return row ? static_cast<int16_t>(row->Percent.Scaled(0)) : int16_t{100};
}

// ---------------------------------------------------------------- 240.6(A), 240.4(D)

namespace {
bool Allowed(const Table240_6ARow& row, DeviceKind kind) {
    // Fuses may use every row; any other kind of device loses the rows marked as fuse only.
    return kind == DeviceKind::Fuse || row.FuseOnly != YesNo::Yes;
}
}  // namespace

const Table240_6ARow* FindStandardRating(int32_t amps) {
    return FindRow(Table240_6A, [&](const Table240_6ARow& row) { return row.Rating.Scaled(0) == amps; });
}

bool IsStandardRating(int32_t amps, DeviceKind kind) {
    const Table240_6ARow* row = FindStandardRating(amps);
    return row && Allowed(*row, kind);
}

const Table240_6ARow* NextStandardRating(const Exact& amps, DeviceKind kind) {
    // A rating equal to the load is accepted. A row the device may not use is passed over and the
    // scan goes on, so a breaker gets the next larger rating that is not for fuses only. Null
    // means the load is above the last usable rating.
    return FindRow(Table240_6A,
                   [&](const Table240_6ARow& row) { return Allowed(row, kind) && BoundHolds(row.Rating, amps); });
}

const Table240_6ARow* NextStandardRating(Single amps, DeviceKind kind) {
    return NextStandardRating(Exact::OfSingle(amps), kind);
}

const Table240_6ARow* NextStandardRatingExact(int64_t units, int places, DeviceKind kind) {
    // The load arrives as an integer: 505 with 1 place is 50.5 A. A rating of "50" scales to 500
    // and fails, while "60" scales to 600 and holds. Places must be at least the number the
    // ratings print, or Scaled would drop digits.
    return FindRow(Table240_6A,
                   [&](const Table240_6ARow& row) { return Allowed(row, kind) && row.Rating.Scaled(places) >= units; });
}

const Rule240_4DRow* SmallConductorLimit(const std::string& size, Metal metal) {
    return FindRow(Rule240_4D, [&](const Rule240_4DRow& row) {
        // Rows are sorted into copper and not copper, so a request for the other metal matches any
        // row whose material is not exactly "copper".
        const bool copper = std::strcmp(row.Material, "copper") == 0;
        return size == row.Size && copper == (metal == Metal::Copper);
    });
}

// ---------------------------------------------------------------- 250.122, 250.66

const Table250_122Row* EquipmentGroundingRow(const Exact& deviceAmps) {
    // The row taken is the first whose device maximum reaches the rating, so a rating between two
    // rows reads the larger one. Above the last row there is none.
    return FindRow(Table250_122, [&](const Table250_122Row& row) { return BoundHolds(row.DeviceMax, deviceAmps); });
}

const Table250_122Row* EquipmentGroundingRow(Single deviceAmps) {
    return EquipmentGroundingRow(Exact::OfSingle(deviceAmps));
}

const char* EquipmentGroundingSize(const Exact& deviceAmps, Metal metal) {
    const Table250_122Row* row = EquipmentGroundingRow(deviceAmps);
    // Above the table the result is a null pointer, not an empty text, so a caller has to test it
    // before making a std::string of it.
    if (!row) return nullptr;
    return metal == Metal::Copper ? row->CuSize : row->AlSize;
}

const char* EquipmentGroundingSize(Single deviceAmps, Metal metal) {
    return EquipmentGroundingSize(Exact::OfSingle(deviceAmps), metal);
}

const Table250_66Row* GroundingElectrodeRow(const std::string& largestConductor, Metal metal) {
    const int rank = SizeRank(largestConductor);
    // An unknown size must stop here: its rank of -1 lies below every real size and would match
    // the first row.
    if (rank < 0) return nullptr;
    return FindRow(Table250_66, [&](const Table250_66Row& row) {
        const char* top = metal == Metal::Copper ? row.CuMaxSize : row.AlMaxSize;
        // A top of "-" marks the open row and is tested first, because SizeRank gives -1 for it
        // and the comparison would fail. With tops "2" and "1/0", a size "1" ranks 10, misses 9
        // and is held by 11.
        return std::strcmp(top, "-") == 0 || rank <= SizeRank(top);
    });
}

const char* GroundingElectrodeSize(const Table250_66Row& row, Metal gecMetal) {
    // This is the metal of the electrode conductor itself, which may differ from the metal that
    // chose the row.
    return gecMetal == Metal::Copper ? row.GecCuSize : row.GecAlSize;
}

// ---------------------------------------------------------------- 300.5(A)

const Table300_5ARow* FindCover(int locationId, int columnId) {
    return FindRow(Table300_5A,
                   [&](const Table300_5ARow& row) { return row.LocationId == locationId && row.ColumnId == columnId; });
}

const Table300_5ANotesRow* FindCoverNote(const std::string& item) { return FindByItem(Table300_5ANotes, item); }

// ---------------------------------------------------------------- 314.16, 314.28

const Table314_16ARow* FindBox(const std::string& boxType, const std::string& tradeSize, const std::string& cover) {
    return FindRow(Table314_16A, [&](const Table314_16ARow& row) {
        // All three texts have to match as printed, including the cover, since box type and trade
        // size alone need not name one row.
        return boxType == row.BoxType && tradeSize == row.TradeSize && cover == row.Cover;
    });
}

Decimal ConductorVolume(const std::string& size) {
    const Table314_16B1Row* row = FindBySize(Table314_16B1, size);
    return row ? row->Volume : Decimal::None();
}

const Rules314_16BRow* FindBoxFillRule(const std::string& item) { return FindByItem(Rules314_16B, item); }

int32_t EgcAllowanceHundredths(int count) {
    if (count <= 0) return 0;
    const Rules314_16BRow* firstFour = FindBoxFillRule("egc_first_four");
    const Rules314_16BRow* beyond = FindBoxFillRule("egc_each_beyond_four");
    if (!firstFour || !beyond) return 0;
    const int extra = count > 4 ? count - 4 : 0;
    // The first four conductors together take one fixed allowance, and each further one adds its
    // own. Hundredths keep the fractions whole: with allowances of "1" and "0.25", 3 conductors
    // give 100 and 6 give 100 + 2 x 25 = 150.
    return static_cast<int32_t>(firstFour->Allowances.Scaled(2) + extra * beyond->Allowances.Scaled(2));
}

const Rule314_28Row* FindPullBoxRule(const std::string& item) { return FindByItem(Rule314_28, item); }

// ---------------------------------------------------------------- 110.14(C)

const Rule110_14CRow* FindTerminationRule(const std::string& paragraph) {
    return FindRow(Rule110_14C, [&](const Rule110_14CRow& row) { return paragraph == row.Paragraph; });
}

int16_t TerminationColumn(const Exact& circuitAmps, bool equipmentRated75) {
    const Rule110_14CRow* small = FindTerminationRule("110.14(C)(1)(a)");
    const bool smallCircuit = small && BoundHolds(small->MaxCircuit, circuitAmps);
    // The 60 degree column needs both a circuit within the rule's maximum and equipment not rated
    // for 75. With a maximum of "100", a circuit of exactly 100 A still reads 60 and one of 100.5
    // A reads 75.
    return smallCircuit && !equipmentRated75 ? int16_t{60} : int16_t{75};
}

int16_t TerminationColumn(Single circuitAmps, bool equipmentRated75) {
    return TerminationColumn(Exact::OfSingle(circuitAmps), equipmentRated75);
}

// ---------------------------------------------------------------- rules

const Rules430Row* FindMotorRule(const std::string& item) { return FindByItem(Rules430, item); }
const RulesConductorSizingRow* FindSizingRule(const std::string& item) {
    return FindByItem(RulesConductorSizing, item);
}

// ---------------------------------------------------------------- Chapter 9

Decimal FillPercent(int conductors, bool nipple) {
    // Without conductors there is no percent, not even for a nipple, whose row is otherwise chosen
    // without looking at the count.
    if (conductors <= 0) return Decimal::None();
    const Ch9Table1Row* row = FindRow(Ch9Table1, [&](const Ch9Table1Row& r) {
        // The nipple row is the one with no lower count. The counted search has to exclude it,
        // because none scales to 0 and would pass as a lower end.
        if (nipple) return r.Lo.IsNone();
        return !r.Lo.IsNone() && conductors >= r.Lo.Scaled(0) && (r.Hi.IsNone() || conductors <= r.Hi.Scaled(0));
    });
    return row ? row->FillPercent : Decimal::None();
}

std::vector<const char*> RacewayTypes() {
    std::vector<const char*> types;
    // Each row is compared only with the last type added, so a type is listed once only while its
    // rows stand together in the table.
    for (const Ch9Table4Row& row : Ch9Table4)
        if (types.empty() || std::strcmp(types.back(), row.RacewayType) != 0) types.push_back(row.RacewayType);
    return types;
}

std::vector<const Ch9Table4Row*> RacewaySizes(const std::string& racewayType) {
    std::vector<const Ch9Table4Row*> rows;
    for (const Ch9Table4Row& row : Ch9Table4)
        if (racewayType == row.RacewayType) rows.push_back(&row);
    return rows;
}

const Ch9Table4Row* FindRaceway(const std::string& racewayType, const std::string& tradeSize) {
    return FindRow(Ch9Table4, [&](const Ch9Table4Row& row) {
        return racewayType == row.RacewayType && tradeSize == row.TradeSize;
    });
}

Decimal RacewayArea(const Ch9Table4Row& row, int16_t fillPercent) {
    // The percent picks a printed area column and is not used to calculate one, so a value between
    // the columns gives none.
    switch (fillPercent) {
    case 100: return row.Area100;
    case 60: return row.Area60;
    case 53: return row.Area53;
    case 40: return row.Area40;
    case 31: return row.Area31;
    default: return Decimal::None();
    }
}

std::vector<const char*> InsulationGroups() {
    std::vector<const char*> groups;
    // As with raceway types, the rows of a group must be adjacent for the group to appear once.
    for (const Ch9Table5Row& row : Ch9Table5)
        if (groups.empty() || std::strcmp(groups.back(), row.InsulationGroup) != 0)
            groups.push_back(row.InsulationGroup);
    return groups;
}

const Ch9Table5Row* FindConductorArea(const std::string& insulationGroup, const std::string& size) {
    return FindRow(Ch9Table5,
                   [&](const Ch9Table5Row& row) { return insulationGroup == row.InsulationGroup && size == row.Size; });
}

const Ch9Table5Row* FindConductorAreaByType(const std::string& insulationType, const std::string& size) {
    return FindRow(Ch9Table5, [&](const Ch9Table5Row& row) {
        if (size != row.Size) return false;
        // Spaces around both the list and the wanted type make the search match whole words: in
        // "THHN THWN-2", "THHN" is found but "THW" is not.
        const std::string types = std::string(" ") + row.Types + " ";
        return types.find(" " + insulationType + " ") != std::string::npos;
    });
}

const Ch9Table8Row* FindConductorProperties(const std::string& size, Stranding stranding) {
    // Stranding is part of the key because one size can have both a solid and a stranded row. The
    // text must match the table's column exactly.
    const char* name = stranding == Stranding::Solid ? "solid" : "stranded";
    return FindRow(Ch9Table8,
                   [&](const Ch9Table8Row& row) { return size == row.Size && std::strcmp(row.Stranding, name) == 0; });
}

Decimal DcResistance(const std::string& size, Metal metal, Stranding stranding) {
    const Ch9Table8Row* row = FindConductorProperties(size, stranding);
    if (!row) return Decimal::None();
    // Copper reads the uncoated column; the row's aluminum column is the only other choice here.
    return metal == Metal::Copper ? row->RCuUncoated : row->RAl;
}

const Ch9Table9Row* FindAcImpedanceRow(const std::string& size) { return FindBySize(Ch9Table9, size); }

Decimal AcResistance(const std::string& size, Metal metal, RacewayMaterial material) {
    const Ch9Table9Row* row = FindAcImpedanceRow(size);
    if (!row) return Decimal::None();
    const bool cu = metal == Metal::Copper;
    switch (material) {
    case RacewayMaterial::Pvc: return cu ? row->RCuPvc : row->RAlPvc;
    case RacewayMaterial::Aluminum: return cu ? row->RCuAlConduit : row->RAlAlConduit;
    case RacewayMaterial::Steel: return cu ? row->RCuSteel : row->RAlSteel;
    }
    // Reached only by a material that none of the cases names.
    return Decimal::None();
}

Decimal Reactance(const std::string& size, RacewayMaterial material) {
    const Ch9Table9Row* row = FindAcImpedanceRow(size);
    if (!row) return Decimal::None();
    // PVC and aluminum raceways share one reactance column, and the conductor's metal plays no
    // part.
    return material == RacewayMaterial::Steel ? row->XlSteelConduit : row->XlPvcAlConduit;
}

Decimal Impedance085(const std::string& size, Metal metal, RacewayMaterial material) {
    const Ch9Table9Row* row = FindAcImpedanceRow(size);
    if (!row) return Decimal::None();
    const bool cu = metal == Metal::Copper;
    // The choice by metal and raceway is the same as in AcResistance, so a new material has to be
    // added to both switches.
    switch (material) {
    case RacewayMaterial::Pvc: return cu ? row->Z085CuPvc : row->Z085AlPvc;
    case RacewayMaterial::Aluminum: return cu ? row->Z085CuAlConduit : row->Z085AlAlConduit;
    case RacewayMaterial::Steel: return cu ? row->Z085CuSteel : row->Z085AlSteel;
    }
    return Decimal::None();
}

// ---------------------------------------------------------------- motors

namespace {
Decimal SinglePhaseCurrent(const Table430_248Row& row, int16_t volts) {
    // Voltages are matched exactly to the column headings: 230 finds a current, 240 gives none.
    switch (volts) {
    case 115: return row.A115;
    case 200: return row.A200;
    case 208: return row.A208;
    case 230: return row.A230;
    default: return Decimal::None();
    }
}

Decimal ThreePhaseCurrent(const Table430_250Row& row, int16_t volts) {
    switch (volts) {
    case 115: return row.A115;
    case 200: return row.A200;
    case 208: return row.A208;
    case 230: return row.A230;
    case 460: return row.A460;
    case 575: return row.A575;
    case 2300: return row.A2300;
    default: return Decimal::None();
    }
}

template <class Row, class Current>
std::vector<const char*> Horsepowers(const TableView<Row>& table, int16_t volts, Current current) {
    std::vector<const char*> hps;
    // Horsepowers with a blank cell at this voltage are left out, so each label in the list has a
    // current when FullLoad looks it up.
    for (const Row& row : table)
        if (!current(row, volts).IsNone()) hps.push_back(row.Hp);
    return hps;
}

template <class Row, class Current>
Decimal FullLoad(const TableView<Row>& table, int16_t volts, const std::string& hp, Current current) {
    // Horsepower is compared as text, so "1/2" has to be asked for as the table prints it and
    // "0.5" would not find it.
    const Row* row = FindRow(table, [&](const Row& r) { return hp == r.Hp; });
    return row ? current(*row, volts) : Decimal::None();
}
}  // namespace

std::vector<int16_t> MotorVoltages(int phases) {
    // These lists repeat the cases of SinglePhaseCurrent and ThreePhaseCurrent; a voltage added to
    // one place has to be added to the other.
    if (phases == 1) return {115, 200, 208, 230};
    if (phases == 3) return {115, 200, 208, 230, 460, 575, 2300};
    return {};
}

std::vector<const char*> MotorHorsepowers(int phases, int16_t volts) {
    // The two tables have different row types, so each is passed with the function that reads its
    // voltage columns. Phase counts other than 1 and 3 give an empty list.
    if (phases == 1) return Horsepowers(Table430_248, volts, SinglePhaseCurrent);
    if (phases == 3) return Horsepowers(Table430_250, volts, ThreePhaseCurrent);
    return {};
}

Decimal MotorFullLoadCurrent(int phases, int16_t volts, const std::string& hp) {
    if (phases == 1) return FullLoad(Table430_248, volts, hp, SinglePhaseCurrent);
    if (phases == 3) return FullLoad(Table430_250, volts, hp, ThreePhaseCurrent);
    return Decimal::None();
}

const char* MotorTypeName(MotorType type) {
    // These texts are also the keys FindMotorProtectionRow looks for in the table, so changing one
    // without the table's rows makes the lookup fail.
    switch (type) {
    case MotorType::SinglePhase: return "single_phase";
    case MotorType::SquirrelCageOther: return "polyphase_squirrel_cage_other_than_design_b_ee";
    case MotorType::DesignBEnergyEfficient: return "polyphase_design_b_energy_efficient";
    case MotorType::Synchronous: return "synchronous";
    case MotorType::WoundRotor: return "wound_rotor";
    case MotorType::DcConstantVoltage: return "dc_constant_voltage";
    }
    return "";
}

const Table430_52C1Row* FindMotorProtectionRow(MotorType type) {
    const char* name = MotorTypeName(type);
    // Both sides are plain character pointers, so the texts need strcmp; == would compare
    // addresses.
    return FindRow(Table430_52C1, [&](const Table430_52C1Row& row) { return std::strcmp(row.MotorType, name) == 0; });
}

Decimal MotorProtectionPercent(MotorType type, MotorDevice device) {
    const Table430_52C1Row* row = FindMotorProtectionRow(type);
    if (!row) return Decimal::None();
    // The result is the table's cell as it stands, so it can be none even when the motor type has
    // a row.
    switch (device) {
    case MotorDevice::NonTimeDelayFuse: return row->NonTimeDelayFuse;
    case MotorDevice::DualElementFuse: return row->DualElementFuse;
    case MotorDevice::InstantaneousTripBreaker: return row->InstantaneousTripBreaker;
    case MotorDevice::InverseTimeBreaker: return row->InverseTimeBreaker;
    }
    return Decimal::None();
}

}  // namespace codes::nec2023
