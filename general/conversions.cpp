/*
 * Finds a load's or motor's current from its power, or its power from its current; within each
 * pair one function undoes the other apart from rounding. Percentages become fractions first, and
 * the three-phase factor is applied only when the phase is 3. Intermediate products are stored in
 * single precision, so reordering the factors can change the last digits.
 */
#include "general/conversions.h"

namespace general {

using shell::Single;

namespace {

bool ThreePhase(Single phase) { return phase == 3; }
Single Fraction(Single percent) { return percent / Single(100); }

}  // namespace

// Volts and power factor must not be 0, since their product is the divisor. At three phase, 480 V
// and 100 percent, d is 830.4, so 8304 VA gives 10 A.
Single LoadAmperes(Single phase, Single volts, Single voltAmperes, Single percentPowerFactor) {
    Single d = volts * Fraction(percentPowerFactor);
    if (ThreePhase(phase)) d = d * ThreePhaseFactor;
    return voltAmperes / d;
}

Single LoadVoltAmperes(Single phase, Single volts, Single amperes, Single percentPowerFactor) {
    Single va = volts * amperes;
    va = va * Fraction(percentPowerFactor);
    if (ThreePhase(phase)) va = va * ThreePhaseFactor;
    return va;
}

// For 10 hp at 200 V, single phase, 80 percent power factor and 50 percent efficiency, d is 80 and
// perWatt 0.125, giving 93.25 A. A zero in volts or either percentage would make the divisor 0.
Single MotorAmperes(Single phase, Single volts, Single horsepower, Single percentPowerFactor,
                    Single percentEfficiency) {
    Single d = volts * Fraction(percentPowerFactor);
    d = d * Fraction(percentEfficiency);
    if (ThreePhase(phase)) d = d * ThreePhaseFactor;
    Single perWatt = horsepower / d;
    return perWatt * WattsPerHorsepower;
}

// The same motor backwards: 200 V x 93.25 A is 18650, halved to 9325 by the efficiency, then 7460
// after the power factor, which is 10 hp.
Single MotorHorsepower(Single phase, Single volts, Single amperes, Single percentPowerFactor,
                       Single percentEfficiency) {
    Single watts = volts * amperes;
    watts = watts * Fraction(percentEfficiency);
    watts = watts * Fraction(percentPowerFactor);
    if (ThreePhase(phase)) watts = watts * ThreePhaseFactor;
    return watts / WattsPerHorsepower;
}

}  // namespace general
