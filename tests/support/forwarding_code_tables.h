// A code-table set for tests that answers every lookup from the 2023
// tables; a test derives from it and overrides the few lookups whose
// values it sets itself, such as a cell exactly on a limit.
#pragma once
#include <string>
#include <vector>

#include "codes/code_tables.h"

// Passes each lookup, arguments unchanged and unchecked, to the one shared table set that Base()
// fetches, and hands back its answer; the class keeps no data of its own. A derived test's
// override is seen by callers that hold the derived object as a CodeTables. It is not seen by the
// 2023 set itself, whose methods run on their own object. A pure virtual lookup added to
// CodeTables leaves this class abstract until it is forwarded here too, while one with a default
// body would skip the 2023 tables unnoticed.
class ForwardingCodeTables : public codes::CodeTables {
public:
    using Metal = codes::Metal;
    using RacewayMaterial = codes::RacewayMaterial;

    // Still the base set's edition when a derived test changes values, so code that branches on
    // the edition does not notice the test's numbers.
    codes::Edition Which() const override { return Base().Which(); }
    const char* Section(codes::Topic topic) const override { return Base().Section(topic); }
    std::vector<std::string> ConductorSizes() const override { return Base().ConductorSizes(); }
    // An override that changes one cell gets the others from ForwardingCodeTables::Ampacity(size,
    // metal, column); without the qualifier the call would come back to the override and recurse
    // without end.
    codes::Decimal Ampacity(const std::string& size, Metal metal, int16_t column) const override {
        return Base().Ampacity(size, metal, column);
    }
    codes::Decimal AmbientFactor(const shell::Exact& celsius, int16_t column) const override {
        return Base().AmbientFactor(celsius, column);
    }
    int16_t AdjustmentPercent(int conductors) const override { return Base().AdjustmentPercent(conductors); }
    codes::Decimal SmallConductorLimit(const std::string& size, Metal metal) const override {
        return Base().SmallConductorLimit(size, metal);
    }
    std::vector<codes::StandardRating> StandardRatings() const override { return Base().StandardRatings(); }
    std::string EquipmentGroundingSize(const shell::Exact& deviceAmps, Metal metal) const override {
        return Base().EquipmentGroundingSize(deviceAmps, metal);
    }
    std::vector<std::string> RacewayTypes() const override { return Base().RacewayTypes(); }
    std::vector<codes::RacewaySize> RacewaySizes(const std::string& racewayType) const override {
        return Base().RacewaySizes(racewayType);
    }
    codes::Decimal FillPercent(int conductors, bool nipple) const override {
        return Base().FillPercent(conductors, nipple);
    }
    std::vector<std::string> InsulationTypes() const override { return Base().InsulationTypes(); }
    codes::Decimal ConductorArea(const std::string& insulationType, const std::string& size) const override {
        return Base().ConductorArea(insulationType, size);
    }
    codes::Decimal DcResistance(const std::string& size, Metal metal) const override {
        return Base().DcResistance(size, metal);
    }
    codes::Decimal AcResistance(const std::string& size, Metal metal, RacewayMaterial material) const override {
        return Base().AcResistance(size, metal, material);
    }
    codes::Decimal Reactance(const std::string& size, RacewayMaterial material) const override {
        return Base().Reactance(size, material);
    }
    codes::Decimal CircularMils(const std::string& size) const override { return Base().CircularMils(size); }
    std::vector<int16_t> MotorVoltages(int phases) const override { return Base().MotorVoltages(phases); }
    // The lists and the values are forwarded separately: a test that adds a horsepower in
    // MotorFullLoadCurrent must override this list as well for callers to find it here.
    std::vector<std::string> MotorHorsepowers(int phases, int16_t volts) const override {
        return Base().MotorHorsepowers(phases, volts);
    }
    codes::Decimal MotorFullLoadCurrent(int phases, int16_t volts, const std::string& hp) const override {
        return Base().MotorFullLoadCurrent(phases, volts, hp);
    }
    codes::Decimal MotorProtectionPercent(codes::MotorType type, codes::MotorDevice device) const override {
        return Base().MotorProtectionPercent(type, device);
    }
    std::vector<codes::BoxSize> Boxes() const override { return Base().Boxes(); }
    codes::Decimal ConductorVolume(const std::string& size) const override { return Base().ConductorVolume(size); }
    shell::Exact EquipmentGroundAllowances(int count) const override { return Base().EquipmentGroundAllowances(count); }

private:
    // The only place that names the edition, so changing it moves all the lookups together. Being
    // private, it is out of a derived test's reach, which goes through the public lookups instead.
    static const codes::CodeTables& Base() { return codes::TablesFor(codes::Edition::Nec2023); }
};
