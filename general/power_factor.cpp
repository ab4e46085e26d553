#include "general/power_factor.h"

#include <cmath>

namespace {

constexpr Single DegreesToRadians = 0.01745329f;
constexpr Single FirstAngle = 90;
constexpr Single AngleStep = -0.05f;
constexpr Single LowestAngle = 1;

// Sine and cosine at full precision of a single-precision angle.
double CosDegrees(Single degrees) { return std::cos(double(degrees) * double(DegreesToRadians)); }
double SinDegrees(Single degrees) { return std::sin(double(degrees) * double(DegreesToRadians)); }

}  // namespace

CorrectionCheck CheckCorrectionInputs(const CorrectionInputs& in) {
    if (!(in.Volts > 0 && in.Amperes > 0 && in.Kilowatts > 0 && in.DesiredPercent > 0))
        return CorrectionCheck::Incomplete;
    CorrectionCheck check = CorrectionCheck::Valid;
    if (DecimalAbove(in.DesiredPercent, 100)) check = CorrectionCheck::AboveHundred;
    // A true power equal to volts x amperes (2.4 kW at 240 V, 10 A) does not
    // exceed it.
    const Single voltAmperes = in.Volts * in.Amperes;
    if (DecimalAbove(static_cast<double>(in.Kilowatts) * 1000, voltAmperes)) check = CorrectionCheck::TruePowerExceeds;
    return check;
}

const char* CorrectionCheckMessage(CorrectionCheck check) {
    switch (check) {
    case CorrectionCheck::AboveHundred: return PowerFactorAboveHundredMessage;
    case CorrectionCheck::TruePowerExceeds: return TruePowerExceedsMessage;
    default: return nullptr;
    }
}

Single PhaseAngleSearch(Single powerFactor) {
    for (Single t = FirstAngle; t >= LowestAngle; t = t + AngleStep)
        if (CosDegrees(t) >= powerFactor) return t;
    return 0;
}

CorrectionResult CalculateCorrection(const CorrectionInputs& in) {
    CorrectionResult r;
    Single voltAmperes = in.Volts * in.Amperes;
    r.ExistingKVA = voltAmperes / Single(1000);
    r.ExistingPowerFactor = in.Kilowatts / r.ExistingKVA;
    r.LineCurrent = in.Amperes;
    r.ExistingAngle = PhaseAngleSearch(r.ExistingPowerFactor);
    if (r.ExistingAngle == 0) return r;
    r.ExistingKVAR = Single(SinDegrees(r.ExistingAngle) * r.ExistingKVA);
    r.DesiredPowerFactor = in.DesiredPercent / Single(100);
    // A desired power factor equal to the existing one (90 % of 10.8 kW on
    // 12 kVA) needs no correction; it is not below it.
    if (DecimalBelow(r.DesiredPowerFactor, r.ExistingPowerFactor)) {
        r.DesiredBelowExisting = 1;
        return r;
    }
    r.Completed = 1;
    r.ProposedKVA = in.Kilowatts / r.DesiredPowerFactor;
    Single voltsAtDesired = in.Volts * r.DesiredPowerFactor;
    Single perVolt = in.Kilowatts / voltsAtDesired;
    r.ProposedCurrent = perVolt * Single(1000);
    r.ProposedAngle = PhaseAngleSearch(r.DesiredPowerFactor);
    r.ProposedKVAR = Single(SinDegrees(r.ProposedAngle) * r.ProposedKVA);
    return r;
}

// When the proposed power factor is the existing one, the two kvar are one
// quantity whose binary forms may differ in the last unit: nothing is needed.
Single CapacitiveKvarRequired(const CorrectionResult& r) {
    if (SameDecimal(r.ExistingKVAR, r.ProposedKVAR)) return 0;
    return r.ExistingKVAR - r.ProposedKVAR;
}
