// Power factor correction of a single-phase load: the existing and the
// proposed power factor, phase angle, kVA, line current and kvar, and the
// capacitive kvar that raises the one to the other.
#pragma once
#include <cstdint>

#include "shell/exact.h"
#include "shell/numbers.h"

namespace general {

struct CorrectionInputs {
    shell::Number Volts = 0;
    shell::Number Amperes = 0;
    shell::Number Kilowatts = 0;
    shell::Number DesiredPercent = 0;  // desired power factor in percent
};

// What the check of the inputs found.
enum class CorrectionCheck : int16_t {
    Incomplete,  // not every input above 0: quietly not valid
    Valid,
    AboveHundred,      // desired power factor above 100 percent
    TruePowerExceeds,  // kilowatts above volts x amperes
};

struct CorrectionResult {
    shell::Single ExistingPowerFactor = 0;
    shell::Single ExistingAngle = 0;  // degrees
    shell::Single ExistingKVA = 0;
    shell::Single LineCurrent = 0;
    shell::Single ExistingKVAR = 0;
    shell::Single DesiredPowerFactor = 0;
    shell::Single ProposedAngle = 0;  // degrees
    shell::Single ProposedKVA = 0;
    shell::Single ProposedCurrent = 0;
    shell::Single ProposedKVAR = 0;
    int16_t Completed = 0;             // 1 when the proposed values were worked out
    int16_t DesiredBelowExisting = 0;  // 1 when the calculation stopped for that
    // The two power factors exactly (kilowatts x 1000 over volts x amperes,
    // the desired percent over 100): the searches and checks decide on these.
    shell::Exact ExactExistingPowerFactor, ExactDesiredPowerFactor;
};

constexpr const char* PowerFactorAboveHundredMessage = "     You have specified a Power Factor greater than 100%.";
constexpr const char* TruePowerExceedsMessage =
    "     You have specified a condition where the TRUE POWER in Watts exceeds the APPARENT POWER in VoltAmps.";
constexpr const char* DesiredBelowExistingMessage =
    "     The desired Power Factor that you have selected is less than the existing Power Factor.";

// Both rules are checked in turn; when both are broken the second one is
// reported.
CorrectionCheck CheckCorrectionInputs(const CorrectionInputs& in);
// The message for a broken rule, nullptr for Incomplete and Valid.
const char* CorrectionCheckMessage(CorrectionCheck check);

// The first angle on the 0.05-degree grid counted down from 90 whose cosine
// reaches the power factor; 0 when none of at least 1 degree does. Each
// cosine is compared at its full double precision with the exact power
// factor.
shell::Single PhaseAngleSearch(const shell::Number& powerFactor);

// Works out the existing values, then the proposed ones. Stops early, with
// Completed 0, when the existing power factor is too close to 1 for the
// search or the desired power factor is below the existing one.
CorrectionResult CalculateCorrection(const CorrectionInputs& in);

// Existing kvar less proposed kvar; 0 when the desired power factor is
// exactly the existing one.
shell::Single CapacitiveKvarRequired(const CorrectionResult& r);

}  // namespace general
