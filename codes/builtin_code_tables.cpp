// The built-in tables behind the code-table interface.
#include "codes/code_tables.h"

namespace codes {
namespace {

class BuiltinTables final : public CodeTables {
public:
    Edition Which() const override { return Edition::Builtin; }
    const char* Section(Topic) const override { return ""; }
    std::vector<std::string> ConductorSizes() const override { return {}; }
    Decimal Ampacity(const std::string&, Metal, int16_t) const override { return Decimal::None(); }
    Decimal AmbientFactor(const Exact&, int16_t) const override { return Decimal::None(); }
    int16_t AdjustmentPercent(int) const override { return 100; }
    Decimal SmallConductorLimit(const std::string&, Metal) const override { return Decimal::None(); }
    std::vector<StandardRating> StandardRatings() const override { return {}; }
    std::string EquipmentGroundingSize(const Exact&, Metal) const override { return ""; }
    std::vector<std::string> RacewayTypes() const override { return {}; }
    std::vector<RacewaySize> RacewaySizes(const std::string&) const override { return {}; }
    Decimal FillPercent(int, bool) const override { return Decimal::None(); }
    std::vector<std::string> InsulationTypes() const override { return {}; }
    Decimal ConductorArea(const std::string&, const std::string&) const override { return Decimal::None(); }
    Decimal DcResistance(const std::string&, Metal) const override { return Decimal::None(); }
    Decimal AcResistance(const std::string&, Metal, RacewayMaterial) const override { return Decimal::None(); }
    Decimal Reactance(const std::string&, RacewayMaterial) const override { return Decimal::None(); }
    // pipe and wire selector
    Decimal CircularMils(const std::string&) const override { return Decimal::None(); }
    std::vector<int16_t> MotorVoltages(int) const override { return {}; }
    std::vector<std::string> MotorHorsepowers(int, int16_t) const override { return {}; }
    Decimal MotorFullLoadCurrent(int, int16_t, const std::string&) const override { return Decimal::None(); }
    Decimal MotorProtectionPercent(MotorType, MotorDevice) const override { return Decimal::None(); }
    std::vector<BoxSize> Boxes() const override { return {}; }
    Decimal ConductorVolume(const std::string&) const override { return Decimal::None(); }
    Exact EquipmentGroundAllowances(int) const override { return Exact(); }
};

}  // namespace

const CodeTables& BuiltinCodeTables() {
    static const BuiltinTables tables;
    return tables;
}

}  // namespace codes
