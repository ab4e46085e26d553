#include "general/power_factor.h"

#include <cmath>

namespace general {

using shell::Exact;
using shell::Number;
using shell::Single;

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
    const Exact zero;
    if (!(in.Volts.Decimal > zero && in.Amperes.Decimal > zero && in.Kilowatts.Decimal > zero &&
          in.DesiredPercent.Decimal > zero))
        return CorrectionCheck::Incomplete;
    CorrectionCheck check = CorrectionCheck::Valid;
    if (in.DesiredPercent.Decimal > Exact(100)) check = CorrectionCheck::AboveHundred;
    // A true power equal to volts x amperes (2.4 kW at 240 V, 10 A) does not
    // exceed it; one watt above (1000 kW at 111 V, 9009 A) does.
    if (in.Kilowatts.Decimal * Exact(1000) > in.Volts.Decimal * in.Amperes.Decimal)
        check = CorrectionCheck::TruePowerExceeds;
    return check;
}

const char* CorrectionCheckMessage(CorrectionCheck check) {
    switch (check) {
    case CorrectionCheck::AboveHundred: return PowerFactorAboveHundredMessage;
    case CorrectionCheck::TruePowerExceeds: return TruePowerExceedsMessage;
    default: return nullptr;
    }
}

Single PhaseAngleSearch(const Number& powerFactor) {
    // The double nearest the exact power factor is a few units in its last
    // place away from it at most, so a cosine a billionth or more away is on
    // the same side of both and the doubles decide; a nearer one, exactly.
    const double approximate = powerFactor.Decimal.ToDouble();
    const double margin = 1e-9 * std::fabs(approximate);
    for (Single t = FirstAngle; t >= LowestAngle; t = t + AngleStep) {
        const double cosine = CosDegrees(t);
        if (std::fabs(cosine - approximate) > margin) {
            if (cosine > approximate) return t;
        } else if (Exact::OfBinary(cosine) >= powerFactor.Decimal)
            return t;
    }
    return 0;
}

CorrectionResult CalculateCorrection(const CorrectionInputs& in) {
    CorrectionResult r;
    Single voltAmperes = in.Volts * in.Amperes;
    r.ExistingKVA = voltAmperes / Single(1000);
    r.ExistingPowerFactor = in.Kilowatts / r.ExistingKVA;
    r.ExactExistingPowerFactor = in.Kilowatts.Decimal * Exact(1000) / (in.Volts.Decimal * in.Amperes.Decimal);
    r.LineCurrent = in.Amperes;
    r.ExistingAngle = PhaseAngleSearch(Number(r.ExistingPowerFactor, r.ExactExistingPowerFactor));
    if (r.ExistingAngle == 0) return r;
    r.ExistingKVAR = Single(SinDegrees(r.ExistingAngle) * r.ExistingKVA);
    r.DesiredPowerFactor = in.DesiredPercent / Single(100);
    r.ExactDesiredPowerFactor = in.DesiredPercent.Decimal / Exact(100);
    // A desired power factor equal to the existing one (90 % of 10.8 kW on
    // 12 kVA) needs no correction; it is not below it.
    if (r.ExactDesiredPowerFactor < r.ExactExistingPowerFactor) {
        r.DesiredBelowExisting = 1;
        return r;
    }
    r.Completed = 1;
    r.ProposedKVA = in.Kilowatts / r.DesiredPowerFactor;
    Single voltsAtDesired = in.Volts * r.DesiredPowerFactor;
    Single perVolt = in.Kilowatts / voltsAtDesired;
    r.ProposedCurrent = perVolt * Single(1000);
    r.ProposedAngle = PhaseAngleSearch(Number(r.DesiredPowerFactor, r.ExactDesiredPowerFactor));
    r.ProposedKVAR = Single(SinDegrees(r.ProposedAngle) * r.ProposedKVA);
    return r;
}

// When the proposed power factor is exactly the existing one, the two kvar
// are one quantity whose binary forms may differ in the last unit: nothing
// is needed.
Single CapacitiveKvarRequired(const CorrectionResult& r) {
    if (r.ExactDesiredPowerFactor == r.ExactExistingPowerFactor) return 0;
    return r.ExistingKVAR - r.ProposedKVAR;
}

}  // namespace general
