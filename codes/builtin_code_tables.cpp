// The built-in tables behind the code-table interface, named as the
// built-in screens name them ("Table 310-16", "Table 370-16(a)").
#include <algorithm>
#include <set>
#include <string>

#include "codes/builtin_tables.h"
#include "codes/code_tables.h"

namespace codes {

using shell::Exact;
using shell::TableDecimal;

namespace {

using builtin::ConductorSize;

// A cell as the interface hands it out: the table's decimal text, kept
// for the run (the set's strings never move); none for a 0 cell, which
// the built-in tables print as "no value".
Decimal Listed(const TableDecimal& cell) {
    if (cell.ToExact() == 0) return Decimal::None();
    static std::set<std::string> texts;
    return Decimal(texts.insert(cell.Text()).first->c_str());
}

// Insulations by the area group their conductors are listed in.
bool AreaGroupOf(const std::string& insulation, builtin::AreaGroup& group) {
    for (builtin::WireType t = 1; t <= builtin::WireTypeCount; ++t)
        if (insulation == builtin::WireTypeTable[t].Insulation) {
            group = builtin::WireTypeTable[t].Group;
            return true;
        }
    return false;
}

// The one raceway table of the built-in set.
constexpr const char* ConduitType = "Conduit";

class BuiltinTables final : public CodeTables {
public:
    Edition Which() const override { return Edition::Builtin; }

    const char* Section(Topic topic) const override {
        switch (topic) {
        case Topic::Ampacity:
        case Topic::AmbientCorrection:
        case Topic::SmallConductors: return "Table 310-16";
        case Topic::StandardRatings: return "Section 240-6";
        case Topic::EquipmentGrounding:
        case Topic::MotorGrounding: return "Table 250-95";
        case Topic::GroundingElectrode: return "Table 250-94";
        case Topic::Cover: return "Table 300-5";
        case Topic::ConduitFill: return "Chapter 9 Table 1";
        case Topic::RacewayAreas: return "Chapter 9 Table 4";
        case Topic::ConductorAreas: return "Chapter 9 Table 5";
        case Topic::DcResistance: return "Chapter 9 Table 8";
        case Topic::BoxVolumes: return "Table 370-16(a)";
        case Topic::BoxFill: return "Section 370-16(b)";
        case Topic::PullBoxes: return "Section 370-28";
        case Topic::StraightPull: return "Section 370-28(a)(1)";
        case Topic::AnglePull: return "Section 370-28(a)(2)";
        case Topic::MotorCurrentSingle: return "Table 430-148";
        case Topic::MotorCurrentThree: return "Table 430-150";
        case Topic::MotorConductors: return "Section 430-22";
        case Topic::MotorOverload: return "Section 430-32";
        case Topic::MotorProtection: return "Table 430-152";
        // No adjustment for more conductors, no termination or
        // continuous-load rule and no AC impedance in the built-in set.
        case Topic::Adjustment:
        case Topic::OvercurrentProtection:
        case Topic::Terminations:
        case Topic::ContinuousLoad:
        case Topic::AcImpedance: return "";
        }
        return "";
    }

    // ----------------------------------------------------------- conductors

    std::vector<std::string> ConductorSizes() const override {
        std::vector<std::string> sizes;
        for (ConductorSize s = 1; s <= builtin::ConductorSizeCount; ++s) sizes.push_back(builtin::TrimmedLabel(s));
        return sizes;
    }

    Decimal Ampacity(const std::string& size, Metal metal, int16_t column) const override {
        return Listed(builtin::AmpacityCell(builtin::FindConductorSize(size), metal, column));
    }

    Decimal AmbientFactor(const Exact& celsius, int16_t column) const override {
        // Whole-degree ranges from 21 C: a fraction above a range's top
        // reads the next one; nothing below the first or above the last.
        if (!celsius.Valid() || celsius <= Exact(builtin::AmbientCorrection[1].Low - 1)) return Decimal::None();
        for (builtin::AmbientRange r = 1; r <= builtin::AmbientRangeCount; ++r)
            if (celsius <= Exact(builtin::AmbientCorrection[r].Code))
                return Listed(builtin::AmbientFactorCell(r, column));
        return Decimal::None();
    }

    int16_t AdjustmentPercent(int) const override { return 100; }

    // The notes of the ampacity table: devices protecting 14-10 AWG copper
    // and 12-10 AWG aluminum.
    Decimal SmallConductorLimit(const std::string& size, Metal metal) const override {
        const struct {
            const char* Size;
            Metal Conductor;
            const char* Amps;
        } limits[] = {{"14", Metal::Copper, "15"},
                      {"12", Metal::Copper, "20"},
                      {"10", Metal::Copper, "30"},
                      {"12", Metal::Aluminum, "15"},
                      {"10", Metal::Aluminum, "25"}};
        for (const auto& l : limits)
            if (size == l.Size && metal == l.Conductor) return Decimal(l.Amps);
        return Decimal::None();
    }

    // ------------------------------------------------------------- devices

    // 10 A for fuses only (a fuse at 10 A or less is rated 10), then the
    // ratings of both.
    std::vector<StandardRating> StandardRatings() const override {
        std::vector<StandardRating> ratings = {{10, true}};
        for (int16_t i = 1; i <= builtin::StandardRatingCount; ++i)
            ratings.push_back({builtin::StandardRatings[i], false});
        return ratings;
    }

    std::string EquipmentGroundingSize(const Exact&, Metal) const override { return ""; }

    // ----------------------------------------------------------- raceways

    std::vector<std::string> RacewayTypes() const override { return {ConduitType}; }

    std::vector<RacewaySize> RacewaySizes(const std::string& racewayType) const override {
        std::vector<RacewaySize> sizes;
        if (racewayType != ConduitType) return sizes;
        for (int16_t t = 1; t <= builtin::ConduitSizeCount; ++t) {
            const builtin::ConduitRow& row = builtin::ConduitTable[t];
            sizes.push_back({row.Label, Listed(row.Area), FillArea(row.Area, 1), FillArea(row.Area, 2),
                             FillArea(row.Area, 3), Decimal::None()});
        }
        return sizes;
    }

    Decimal FillPercent(int conductors, bool nipple) const override {
        if (nipple || conductors <= 0) return Decimal::None();
        const Exact percent = builtin::FillRuleFor(conductors).Fraction.ToExact() * 100;
        return Listed(TableDecimal(static_cast<long long>(percent.Numerator() / percent.Denominator()), 0));
    }

    std::vector<std::string> InsulationTypes() const override {
        std::vector<std::string> types;
        for (builtin::WireType t = 1; t <= builtin::WireTypeCount; ++t) {
            const std::string name = builtin::WireTypeTable[t].Insulation;
            if (std::find(types.begin(), types.end(), name) == types.end()) types.push_back(name);
        }
        return types;
    }

    Decimal ConductorArea(const std::string& insulationType, const std::string& size) const override {
        builtin::AreaGroup group;
        if (!AreaGroupOf(insulationType, group)) return Decimal::None();
        return Listed(builtin::AreaCell(builtin::FindConductorSize(size), group));
    }

    // ---------------------------------------------------------- impedance

    Decimal DcResistance(const std::string& size, Metal metal) const override {
        return Listed(builtin::ResistanceCell(builtin::FindConductorSize(size), metal));
    }
    Decimal AcResistance(const std::string&, Metal, RacewayMaterial) const override { return Decimal::None(); }
    Decimal Reactance(const std::string&, RacewayMaterial) const override { return Decimal::None(); }
    // The built-in conductor table gives no areas in circular mils.
    Decimal CircularMils(const std::string&) const override { return Decimal::None(); }

    // -------------------------------------------------------------- motors

    // Single phase only, at the three voltages of its table.
    std::vector<int16_t> MotorVoltages(int phases) const override {
        if (phases != 1) return {};
        return {115, 208, 230};
    }
    std::vector<std::string> MotorHorsepowers(int phases, int16_t volts) const override {
        std::vector<std::string> hps;
        if (MotorGroup(phases, volts) == 0) return hps;
        for (int16_t h = 1; h <= builtin::HorsepowerCount; ++h)
            hps.emplace_back(builtin::MotorCurrentTable[h].Horsepower);
        return hps;
    }
    Decimal MotorFullLoadCurrent(int phases, int16_t volts, const std::string& hp) const override {
        const int16_t group = MotorGroup(phases, volts);
        if (group == 0) return Decimal::None();
        for (int16_t h = 1; h <= builtin::HorsepowerCount; ++h)
            if (hp == builtin::MotorCurrentTable[h].Horsepower)
                return Listed(builtin::MotorCurrentTable[h].Current[group]);
        return Decimal::None();
    }
    // The built-in motor protection goes by code letter, not by motor type.
    Decimal MotorProtectionPercent(MotorType, MotorDevice) const override { return Decimal::None(); }

    // --------------------------------------------------------------- boxes

    std::vector<BoxSize> Boxes() const override {
        std::vector<BoxSize> boxes;
        for (const builtin::BoxCapacityRow& row : builtin::BoxCapacities)
            boxes.push_back({row.BoxType, row.TradeSize, row.Cover, Decimal(row.Volume)});
        return boxes;
    }

    Decimal ConductorVolume(const std::string& size) const override {
        for (int i = 0; i < builtin::BoxFillSizeCount; ++i)
            if (size == builtin::BoxFillSizes[i]) return Listed(builtin::BoxFillAllowances[i]);
        return Decimal::None();
    }

    // One allowance for all the equipment grounding conductors of a box.
    Exact EquipmentGroundAllowances(int count) const override { return count > 0 ? Exact(1) : Exact(0); }

private:
    // The area a count's fill rule lets conductors take, in the digits of
    // the product (0.3 x 0.40 is "0.120").
    static Decimal FillArea(const TableDecimal& area, int conductors) {
        const Decimal a = Listed(area);
        const Decimal f = Listed(builtin::FillRuleFor(conductors).Fraction);
        return Listed(TableDecimal(a.Units() * f.Units(), a.Places() + f.Places()));
    }

    static int16_t MotorGroup(int phases, int16_t volts) {
        if (phases != 1) return 0;
        switch (volts) {
        case 115: return builtin::Group115V;
        case 208: return builtin::Group208V;
        case 230: return builtin::Group230V;
        default: return 0;
        }
    }
};

}  // namespace

const CodeTables& BuiltinCodeTables() {
    static const BuiltinTables tables;
    return tables;
}

}  // namespace codes
