// The ampacity of one conductor as it is installed, and whether a device
// protects it: the checks every branch circuit and feeder goes through,
// whatever it feeds.
//
// Ampacity: the listed value in the insulation's column, times the ambient
// correction factor for that column and the adjustment percent for the
// current-carrying conductors in the raceway; beside it the listed value in
// the column the terminations allow. Protection: the device is not above
// the adjusted ampacity, or is the next standard rating above it where that
// ampacity is not itself a standard rating and the device is 800 A or less;
// and a small conductor's own limit is not below the device (a motor branch
// circuit turns that limit off, its protection being sized by the motor
// rules).
//
// Every value is exact (table cells by their decimal text, the ambient as
// typed); the Single beside a value is for printing only.
#pragma once
#include <cstdint>
#include <string>

#include "codes/code_tables.h"
#include "shell/exact.h"
#include "shell/numbers.h"

namespace sizing {

struct ConductorCheckInput {
    std::string Size;  // "8", "2/0", "250"
    codes::Metal Metal = codes::Metal::Copper;
    int16_t InsulationColumn = 90;   // 60, 75 or 90: the insulation's rating
    int16_t TerminationColumn = 75;  // 60 or 75: the column the terminations allow
    shell::Exact AmbientCelsius = shell::Exact(30);
    int CurrentCarrying = 3;  // current-carrying conductors in the raceway
};

// Why a conductor has no ampacity here.
enum class AmpacityProblem {
    None,
    NoSize,         // the table lists no ampacity for the size and metal in that column
    NoTermination,  // none in the termination column
    AmbientTooHot,  // the insulation may not be used at that ambient
};

struct ConductorAmpacity {
    AmpacityProblem Problem = AmpacityProblem::NoSize;
    codes::Decimal Listed = codes::Decimal::None();       // insulation column
    codes::Decimal Termination = codes::Decimal::None();  // termination column
    codes::Decimal AmbientFactor = codes::Decimal::None();
    int16_t AdjustmentPercent = 100;
    shell::Exact Adjusted;  // listed x factor x percent / 100
    shell::Single AdjustedSingle = 0;

    bool Valid() const { return Problem == AmpacityProblem::None; }
};

ConductorAmpacity ConductorAmpacityFor(const codes::CodeTables& tables, const ConductorCheckInput& in);

// The column terminations allow on a circuit of `circuitAmps` with
// conductors of `size`: circuits of 100 A or less with 14 to 1 AWG
// conductors take the equipment's rating (60, or 75 where it is listed for
// it); larger circuits and conductors take the 75 C column.
int16_t TerminationColumnFor(const codes::CodeTables& tables, const shell::Exact& circuitAmps, const std::string& size,
                             int16_t equipmentRating);

// The standard ratings a device kind may have, smallest first.
std::vector<int32_t> StandardRatingsFor(const codes::CodeTables& tables, codes::DeviceKind kind);
// The smallest standard rating at or above a current; 0 above the table.
int32_t NextStandardRatingAtLeast(const codes::CodeTables& tables, const shell::Exact& amps, codes::DeviceKind kind);

struct ProtectionInput {
    std::string Size;
    codes::Metal Metal = codes::Metal::Copper;
    shell::Exact AdjustedAmpacity;
    shell::Exact DeviceAmps;
    codes::DeviceKind Kind = codes::DeviceKind::CircuitBreaker;
    bool SmallConductorLimit = true;  // false for motor branch circuits
};

struct ProtectionCheck {
    bool WithinAmpacity = false;  // the device is not above the adjusted ampacity
    bool NextRatingUp = false;    // or is not above the next standard rating above it (800 A or less)
    int32_t NextRatingAbove = 0;  // the next standard rating above the ampacity; 0 where it is one itself
    codes::Decimal SmallLimit = codes::Decimal::None();  // the small-conductor limit applied; none when there is none
    bool WithinSmallLimit = true;

    bool Protected() const { return WithinAmpacity || NextRatingUp; }
    bool Ok() const { return Protected() && WithinSmallLimit; }
};

// A motor branch circuit checks the conductor's ampacity here, but sizes
// its short-circuit device by the motor rules, which may set it well above
// the ampacity: such a caller reads WithinSmallLimit only, or nothing.
//
// The largest device the next-rating-up allowance reaches.
constexpr int32_t NextRatingUpLimitAmps = 800;

ProtectionCheck CheckProtection(const codes::CodeTables& tables, const ProtectionInput& in);

}  // namespace sizing
