/*
 * Sizes a motor's branch circuit in one pass: the overload from the nameplate current, then
 * conductor, short-circuit device and grounding conductor from the table current. CalculateMotor
 * fills one MotorResult step by step and returns at the first fault, so the fields of later steps
 * keep their defaults. The order matters: SizeConductor reads the required ampacity already stored
 * in the result, and the grounding size is read at the rating the device step found. The tables
 * come in as an argument, and no result is kept between calls.
 */
#include "sizing/motor_2023.h"

#include <algorithm>

namespace sizing {

namespace motor2023 {

using codes::Decimal;
using codes::MotorDevice;
using codes::MotorType;
using shell::Exact;

// The screen keeps a choice as a one-based position in this list, so the order fixes what a stored
// position means. It also relies on single-phase giving exactly one entry, which it selects
// without asking.
std::vector<MotorTypeChoice> MotorTypesFor(int phases) {
    if (phases == 1) return {{MotorType::SinglePhase, "  Single-phase  ", "Single-phase"}};
    if (phases != 3) return {};
    // Synchronous motors are left out: the full-load currents here are the
    // induction-motor columns, and a synchronous motor is sized by its own.
    return {
        {MotorType::SquirrelCageOther, "  Squirrel cage, other than Design B energy-efficient  ",
         "Squirrel cage, not Design B EE"},
        {MotorType::DesignBEnergyEfficient, "  Design B energy-efficient and premium efficiency",
         "Design B energy-efficient"},
        {MotorType::WoundRotor, "  Wound rotor", "Wound rotor"},
    };
}

const std::vector<DeviceChoice>& Devices() {
    // Built on the first call and handed out by reference; a chosen device is stored as its
    // one-based position here.
    static const std::vector<DeviceChoice> devices = {
        {MotorDevice::NonTimeDelayFuse, "  Non-time-delay fuse  "},
        {MotorDevice::DualElementFuse, "  Dual-element time-delay fuse  "},
        {MotorDevice::InstantaneousTripBreaker, "  Instantaneous-trip breaker  "},
        {MotorDevice::InverseTimeBreaker, "  Inverse-time breaker  "},
    };
    return devices;
}

bool IsFuse(MotorDevice device) {
    return device == MotorDevice::NonTimeDelayFuse || device == MotorDevice::DualElementFuse;
}

int OverloadPercent(const Exact& serviceFactor, const Exact& temperatureRise) {
    // The ratio is exact, so a typed 1.15 meets the limit without rounding, while 1.14 falls
    // through to the temperature rise.
    if (serviceFactor >= Exact::Ratio(115, 100)) return 125;
    if (temperatureRise > Exact(0) && temperatureRise <= Exact(40)) return 125;
    return 115;
}

namespace {

// Both fuse types search the fuse ratings and both breaker types the circuit-breaker ratings.
// CalculateMotor reads 0 as no rating being large enough.
int32_t NextRating(const codes::CodeTables& tables, const Exact& amps, MotorDevice device) {
    return NextStandardRatingAtLeast(tables, amps,
                                     IsFuse(device) ? codes::DeviceKind::Fuse : codes::DeviceKind::CircuitBreaker);
}

// The smallest size whose ampacity in the termination column and, after
// the ambient and adjustment factors, in the insulation's column is at
// least the required ampacity. The small-conductor limits of 240.4(D) do
// not apply: 240.4(G) leaves motor circuits to Article 430.
void SizeConductor(const codes::CodeTables& tables, const MotorInputs& in, MotorResult& r) {
    // The first size that passes ends the search, so the answer is the smallest only while
    // ConductorSizes() lists them in rising order.
    for (const std::string& size : tables.ConductorSizes()) {
        ConductorCheckInput check;
        check.Size = size;
        check.Metal = in.Metal;
        check.InsulationColumn = in.InsulationColumn;
        // A conductor is never used above its own rating, whatever the
        // terminations allow.
        check.TerminationColumn =
            std::min(in.InsulationColumn, TerminationColumnFor(tables, r.RequiredAmpacity, size, in.TerminationRating));
        check.AmbientCelsius = in.AmbientCelsius;
        check.CurrentCarrying = in.CurrentCarrying;
        const ConductorAmpacity a = ConductorAmpacityFor(tables, check);
        // Tested before the general validity check because it ends the whole search with its own
        // fault; another problem only rules out the size at hand.
        if (a.Problem == AmpacityProblem::AmbientTooHot) {
            r.Fault = MotorFault::AmbientTooHot;
            return;
        }
        if (!a.Valid()) continue;
        // Both limits must hold, and equality is enough: for a required 35 A, a termination value
        // of 35 A passes, but an adjusted 34.9 A sends the search on to the next size.
        if (a.Termination.ExactValue() >= r.RequiredAmpacity && a.Adjusted >= r.RequiredAmpacity) {
            r.Size = size;
            r.TerminationColumn = check.TerminationColumn;
            r.Ampacity = a;
            return;
        }
    }
    r.Fault = MotorFault::NoConductor;
}

}  // namespace

MotorResult CalculateMotor(const codes::CodeTables& tables, const MotorInputs& in) {
    MotorResult r;
    r.OverloadPercent = OverloadPercent(in.ServiceFactor, in.TemperatureRise);
    // Taken from the nameplate, not the table: 27 A at 125 % gives 33.75 A. It needs no lookup, so
    // it is filled in even when a later step faults.
    r.OverloadAmps = in.NameplateAmps * Exact::Ratio(r.OverloadPercent, 100);

    r.TableCurrent = tables.MotorFullLoadCurrent(in.Phases, in.Volts, in.Horsepower);
    if (r.TableCurrent.IsNone()) {
        r.Fault = MotorFault::NoFullLoadCurrent;
        return r;
    }
    r.TableAmps = r.TableCurrent.ExactValue();
    r.RequiredAmpacity = r.TableAmps * Exact::Ratio(125, 100);
    SizeConductor(tables, in, r);
    // SizeConductor returns nothing and reports through r.Fault, so the fault must be tested
    // before the device is sized.
    if (r.Fault != MotorFault::None) return r;

    r.ProtectionPercent = tables.MotorProtectionPercent(in.Type, in.Device);
    if (r.ProtectionPercent.IsNone()) {
        r.Fault = MotorFault::NoProtectionRow;
        return r;
    }
    const Exact hundred(100);
    // A table current of 28 A at 250 % gives 28 x 250 / 100 = 70 A, which a 70 A standard rating
    // meets exactly.
    r.ProtectionAmps = r.TableAmps * r.ProtectionPercent.ExactValue() / hundred;
    r.DeviceRating = NextRating(tables, r.ProtectionAmps, in.Device);
    if (r.DeviceRating == 0) {
        r.Fault = MotorFault::DeviceTooLarge;
        return r;
    }

    r.GroundingAmps = r.DeviceRating;
    if (in.Device == MotorDevice::InstantaneousTripBreaker) {
        const Decimal fusePercent = tables.MotorProtectionPercent(in.Type, MotorDevice::DualElementFuse);
        const int32_t fuse = fusePercent.IsNone() ? 0
                                                  : NextRating(tables, r.TableAmps * fusePercent.ExactValue() / hundred,
                                                               MotorDevice::DualElementFuse);
        // Without a fuse row or a large enough fuse, the grounding conductor stays at the
        // breaker's own rating set above.
        if (fuse != 0) {
            r.GroundingAmps = fuse;
            r.GroundingByFuse = true;
        }
    }
    r.GroundingSize = tables.EquipmentGroundingSize(Exact(r.GroundingAmps), in.Metal);
    if (r.GroundingSize.empty()) r.Fault = MotorFault::NoGroundingSize;
    return r;
}

}  // namespace motor2023

}  // namespace sizing
