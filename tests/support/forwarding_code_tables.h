// A code-table set for tests: every lookup goes to another set (the 2023
// tables by default) and a test overrides the one or two it needs to place
// a value exactly on, or a millionth beside, a limit.
#pragma once
#include <string>
#include <vector>

#include "codes/code_tables.h"

class ForwardingCodeTables : public codes::CodeTables {
public:
    explicit ForwardingCodeTables(const codes::CodeTables& base = codes::TablesFor(Edition::Nec2023)) : base_(base) {}

    Edition Which() const override { return base_.Which(); }
    const char* Section(codes::Topic topic) const override { return base_.Section(topic); }
    std::vector<std::string> ConductorSizes() const override { return base_.ConductorSizes(); }
    Decimal Ampacity(const std::string& size, codes::Metal metal, int16_t column) const override {
        return base_.Ampacity(size, metal, column);
    }
    Decimal AmbientFactor(const Exact& celsius, int16_t column) const override {
        return base_.AmbientFactor(celsius, column);
    }
    int16_t AdjustmentPercent(int conductors) const override { return base_.AdjustmentPercent(conductors); }
    Decimal SmallConductorLimit(const std::string& size, codes::Metal metal) const override {
        return base_.SmallConductorLimit(size, metal);
    }
    std::vector<codes::StandardRating> StandardRatings() const override { return base_.StandardRatings(); }
    std::string EquipmentGroundingSize(const Exact& deviceAmps, codes::Metal metal) const override {
        return base_.EquipmentGroundingSize(deviceAmps, metal);
    }
    std::vector<std::string> RacewayTypes() const override { return base_.RacewayTypes(); }
    std::vector<codes::RacewaySize> RacewaySizes(const std::string& racewayType) const override {
        return base_.RacewaySizes(racewayType);
    }
    Decimal FillPercent(int conductors, bool nipple) const override { return base_.FillPercent(conductors, nipple); }
    std::vector<std::string> InsulationTypes() const override { return base_.InsulationTypes(); }
    Decimal ConductorArea(const std::string& insulationType, const std::string& size) const override {
        return base_.ConductorArea(insulationType, size);
    }
    Decimal DcResistance(const std::string& size, codes::Metal metal) const override {
        return base_.DcResistance(size, metal);
    }
    Decimal AcResistance(const std::string& size, codes::Metal metal, codes::RacewayMaterial material) const override {
        return base_.AcResistance(size, metal, material);
    }
    Decimal Reactance(const std::string& size, codes::RacewayMaterial material) const override {
        return base_.Reactance(size, material);
    }
    Decimal CircularMils(const std::string& size) const override { return base_.CircularMils(size); }
    std::vector<int16_t> MotorVoltages(int phases) const override { return base_.MotorVoltages(phases); }
    std::vector<std::string> MotorHorsepowers(int phases, int16_t volts) const override {
        return base_.MotorHorsepowers(phases, volts);
    }
    Decimal MotorFullLoadCurrent(int phases, int16_t volts, const std::string& hp) const override {
        return base_.MotorFullLoadCurrent(phases, volts, hp);
    }
    Decimal MotorProtectionPercent(codes::MotorType type, codes::MotorDevice device) const override {
        return base_.MotorProtectionPercent(type, device);
    }
    std::vector<codes::BoxSize> Boxes() const override { return base_.Boxes(); }
    Decimal ConductorVolume(const std::string& size) const override { return base_.ConductorVolume(size); }
    Exact EquipmentGroundAllowances(int count) const override { return base_.EquipmentGroundAllowances(count); }

private:
    const codes::CodeTables& base_;
};
