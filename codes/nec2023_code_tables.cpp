// The 2023 National Electrical Code behind the code-table interface.
#include <algorithm>

#include "codes/code_tables.h"
#include "codes/nec2023.h"

namespace codes {

using shell::Exact;

namespace {

// Answers the edition-neutral table interface with the 2023 lookups. Most methods pass their
// arguments straight to the nec2023 function of the same purpose; the others walk a table or turn
// a row pointer into a value the caller can keep. A missing row becomes Decimal::None() or an
// empty text here, so callers of the interface do not meet a null pointer. The class has no data
// members, so calls may come in any order and one const instance, handed out by
// Nec2023CodeTables(), serves every caller.
class Nec2023Tables final : public CodeTables {
public:
    Edition Which() const override { return Edition::Nec2023; }

    // The texts are string literals, so a returned pointer stays valid for the whole run. The
    // switch has no default: a topic without a case gets the empty text after it, not an error.
    const char* Section(Topic topic) const override {
        switch (topic) {
        case Topic::Ampacity: return "310.16";
        case Topic::AmbientCorrection: return "310.15(B)(1)(1)";
        case Topic::Adjustment: return "310.15(C)(1)";
        case Topic::SmallConductors: return "240.4(D)";
        case Topic::StandardRatings: return "240.6(A)";
        case Topic::OvercurrentProtection: return "240.4(B)";
        case Topic::EquipmentGrounding: return "250.122";
        case Topic::GroundingElectrode: return "250.66";
        case Topic::Cover: return "300.5(A)";
        case Topic::Terminations: return "110.14(C)";
        case Topic::ContinuousLoad: return "210.19(A)(1)";
        case Topic::ConduitFill: return "Ch. 9 T1";
        case Topic::RacewayAreas: return "Ch. 9 T4";
        case Topic::ConductorAreas: return "Ch. 9 T5";
        case Topic::DcResistance: return "Ch. 9 T8";
        case Topic::AcImpedance: return "Ch. 9 T9";
        case Topic::BoxVolumes: return "314.16(A)";
        case Topic::BoxFill: return "314.16(B)";
        case Topic::PullBoxes: return "314.28";
        case Topic::StraightPull: return "314.28(A)(1)";
        case Topic::AnglePull: return "314.28(A)(2)";
        case Topic::MotorCurrentSingle: return "430.248";
        case Topic::MotorCurrentThree: return "430.250";
        case Topic::MotorConductors: return "430.22";
        case Topic::MotorOverload: return "430.32";
        case Topic::MotorProtection: return "430.52(C)(1)";
        case Topic::MotorGrounding: return "250.122(D)";
        }
        return "";
    }

    // The labels keep the row order of the ampacity table, and are the spelling that Ampacity()
    // looks a size up by.
    std::vector<std::string> ConductorSizes() const override {
        std::vector<std::string> sizes;
        for (const auto& row : nec2023::Table310_16) sizes.emplace_back(row.Size);
        return sizes;
    }

    Decimal Ampacity(const std::string& size, Metal metal, int16_t column) const override {
        return nec2023::Ampacity(size, metal, column);
    }

    Decimal AmbientFactor(const Exact& celsius, int16_t column) const override {
        return nec2023::AmbientFactor(celsius, column);
    }

    int16_t AdjustmentPercent(int conductors) const override { return nec2023::AdjustmentPercent(conductors); }

    Decimal SmallConductorLimit(const std::string& size, Metal metal) const override {
        const nec2023::Rule240_4DRow* row = nec2023::SmallConductorLimit(size, metal);
        // None means the rule sets no limit for this size, as for 8 AWG copper; it must not be
        // read as a limit of 0 A.
        return row ? row->MaxDevice : Decimal::None();
    }

    std::vector<StandardRating> StandardRatings() const override {
        std::vector<StandardRating> ratings;
        // Fuse-only ratings such as 601 A stay in the list with their flag set, so a caller
        // choosing a circuit breaker has to skip them itself. Units() is taken as whole amperes
        // with no scaling, which holds only while the rating rows carry no decimal places.
        for (const auto& row : nec2023::Table240_6A)
            ratings.push_back({static_cast<int32_t>(row.Rating.Units()), row.FuseOnly == YesNo::Yes});
        return ratings;
    }

    std::string EquipmentGroundingSize(const Exact& deviceAmps, Metal metal) const override {
        const char* size = nec2023::EquipmentGroundingSize(deviceAmps, metal);
        // The check is needed because building a std::string from a null pointer is undefined. A
        // device above 6000 A has no row and gives the empty text.
        return size ? size : "";
    }

    std::vector<std::string> RacewayTypes() const override {
        std::vector<std::string> types;
        for (const char* t : nec2023::RacewayTypes()) types.emplace_back(t);
        return types;
    }

    std::vector<RacewaySize> RacewaySizes(const std::string& racewayType) const override {
        std::vector<RacewaySize> sizes;
        // The areas are matched to RacewaySize by position: 100, 53, 31, 40, then 60 percent.
        // Changing the order on either side would swap fill areas without a compile error. An area
        // the table does not print stays None, as for IMC 5 and 6 below 100 percent.
        for (const nec2023::Ch9Table4Row* row : nec2023::RacewaySizes(racewayType))
            sizes.push_back({row->TradeSize, row->Area100, row->Area53, row->Area31, row->Area40, row->Area60});
        return sizes;
    }

    Decimal FillPercent(int conductors, bool nipple) const override { return nec2023::FillPercent(conductors, nipple); }

    // Splits the space-separated type list of each row and keeps each type once, in the order
    // first met. "THHN THWN" gives THHN from positions 0 to 4, then THWN from 5 to the end at 9;
    // start becomes 10 and the loop stops.
    std::vector<std::string> InsulationTypes() const override {
        std::vector<std::string> types;
        for (const auto& row : nec2023::Ch9Table5) {
            std::string list = row.Types;
            size_t start = 0;
            while (start < list.size()) {
                size_t end = list.find(' ', start);
                // The last type has no space after it. Left at npos, end + 1 would wrap to 0 and
                // the loop would start the same list again without end.
                if (end == std::string::npos) end = list.size();
                std::string type = list.substr(start, end - start);
                // Two spaces in a row give an empty piece, which is dropped. The search through
                // the vector removes types repeated on the rows of other sizes while keeping table
                // order, which a sorted set would lose.
                if (!type.empty() && std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
                start = end + 1;
            }
        }
        return types;
    }

    Decimal ConductorArea(const std::string& insulationType, const std::string& size) const override {
        // The type has to be spelled as the row lists it, marks such as the asterisk of "RHH*"
        // included; InsulationTypes() returns exactly those spellings.
        const nec2023::Ch9Table5Row* row = nec2023::FindConductorAreaByType(insulationType, size);
        return row ? row->Area : Decimal::None();
    }

    Decimal DcResistance(const std::string& size, Metal metal) const override {
        // The interface has no stranding argument. Stranded is the choice that also covers 6 AWG
        // and larger, which have no solid row.
        return nec2023::DcResistance(size, metal, Stranding::Stranded);
    }
    Decimal AcResistance(const std::string& size, Metal metal, RacewayMaterial material) const override {
        return nec2023::AcResistance(size, metal, material);
    }
    Decimal Reactance(const std::string& size, RacewayMaterial material) const override {
        return nec2023::Reactance(size, material);
    }

    // ------------------------------------------ pipe and wire selector
    Decimal CircularMils(const std::string& size) const override {
        // Uses the stranded row as DcResistance() does, so both figures of a size describe the
        // same conductor.
        const nec2023::Ch9Table8Row* row = nec2023::FindConductorProperties(size, Stranding::Stranded);
        return row ? row->AreaCmil : Decimal::None();
    }

    std::vector<int16_t> MotorVoltages(int phases) const override { return nec2023::MotorVoltages(phases); }
    std::vector<std::string> MotorHorsepowers(int phases, int16_t volts) const override {
        std::vector<std::string> hps;
        for (const char* hp : nec2023::MotorHorsepowers(phases, volts)) hps.emplace_back(hp);
        return hps;
    }
    Decimal MotorFullLoadCurrent(int phases, int16_t volts, const std::string& hp) const override {
        return nec2023::MotorFullLoadCurrent(phases, volts, hp);
    }
    Decimal MotorProtectionPercent(MotorType type, MotorDevice device) const override {
        return nec2023::MotorProtectionPercent(type, device);
    }

    std::vector<BoxSize> Boxes() const override {
        std::vector<BoxSize> boxes;
        // Table order matters to callers: ComputeBoxFill2023 keeps the first of several boxes with
        // equal volume.
        for (const auto& row : nec2023::Table314_16A)
            boxes.push_back({row.BoxType, row.TradeSize, row.Cover, row.Volume});
        return boxes;
    }
    Decimal ConductorVolume(const std::string& size) const override { return nec2023::ConductorVolume(size); }
    Exact EquipmentGroundAllowances(int count) const override {
        // Dividing as an exact ratio keeps the quarter steps free of rounding: 5 conductors give
        // 125 / 100 = 1.25 allowances, 6 give 150 / 100 = 1.5.
        return Exact::Ratio(nec2023::EgcAllowanceHundredths(count), 100);
    }
};

}  // namespace

const CodeTables& Nec2023CodeTables() {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held; the language makes this first construction happen once even with several threads.
    static const Nec2023Tables tables;
    return tables;
}

}  // namespace codes
