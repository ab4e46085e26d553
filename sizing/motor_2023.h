// The branch circuit of one motor by Article 430 as the 2023 Code has it:
// the table full-load current (430.6(A)(1)), the conductor at 125 % of it
// (430.22), the overload from the nameplate (430.32(A)(1)), the
// short-circuit and ground-fault device from Table 430.52(C)(1) at the next
// standard rating (430.52(C)(1)(a)) and the equipment grounding conductor
// by that device (250.122(D)).
//
// Every decision is taken on exact values: the table cells as printed and
// the typed texts as typed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "shell/exact.h"
#include "sizing/conductor_ampacity.h"

namespace sizing {

namespace motor2023 {

// The motor types a branch circuit is sized for, with the line a list
// shows, and the short text the screen prints beside its label. Direct-
// current motors are not among them: their full-load currents are in a
// table these tables do not hold.
struct MotorTypeChoice {
    codes::MotorType Type;
    const char* Line;
    const char* Short;
};
// The types a motor of so many phases can be: the single-phase row for 1,
// the polyphase rows for 3; none for another count.
std::vector<MotorTypeChoice> MotorTypesFor(int phases);

struct DeviceChoice {
    codes::MotorDevice Device;
    const char* Line;
};
const std::vector<DeviceChoice>& Devices();
bool IsFuse(codes::MotorDevice device);

// 125 for a service factor of 1.15 or more or a marked temperature rise of
// 40 C or less (a rise of 0 is no marking), else 115.
int OverloadPercent(const shell::Exact& serviceFactor, const shell::Exact& temperatureRise);

struct MotorInputs {
    int Phases = 0;
    int16_t Volts = 0;
    std::string Horsepower;  // as the table prints it: "1/2", "7-1/2", "10"
    codes::MotorType Type = codes::MotorType::SinglePhase;
    codes::MotorDevice Device = codes::MotorDevice::InverseTimeBreaker;
    shell::Exact NameplateAmps, ServiceFactor, TemperatureRise;
    // The conductors: metal, insulation column, ambient, current-carrying
    // conductors in the raceway and the terminations' rating (60 or 75).
    codes::Metal Metal = codes::Metal::Copper;
    int16_t InsulationColumn = 90;
    shell::Exact AmbientCelsius = shell::Exact(30);
    int CurrentCarrying = 3;
    int16_t TerminationRating = 75;
};

// What stopped a calculation.
enum class MotorFault {
    None,
    NoFullLoadCurrent,  // the table has no current for that voltage and horsepower
    NoProtectionRow,    // the protection table has no row for the type and device
    AmbientTooHot,      // the insulation may not be used at that ambient
    NoConductor,        // no size has the ampacity
    DeviceTooLarge,     // no standard rating is large enough
    NoGroundingSize,    // the device is above the grounding table
};

struct MotorResult {
    MotorFault Fault = MotorFault::None;
    codes::Decimal TableCurrent = codes::Decimal::None();  // 430.248 or 430.250
    shell::Exact TableAmps;
    shell::Exact RequiredAmpacity;  // 125 % of the table current
    std::string Size;               // the smallest conductor that carries it
    int16_t TerminationColumn = 0;
    ConductorAmpacity Ampacity;  // of that size
    int OverloadPercent = 0;
    shell::Exact OverloadAmps;  // of the nameplate current
    codes::Decimal ProtectionPercent = codes::Decimal::None();
    shell::Exact ProtectionAmps;  // table current x percent
    int32_t DeviceRating = 0;     // the next standard rating at or above it
    // The rating the grounding conductor is read at: the device's, or with
    // an instantaneous-trip breaker the largest dual-element fuse the table
    // allows the motor (250.122(D)(2)).
    int32_t GroundingAmps = 0;
    bool GroundingByFuse = false;
    std::string GroundingSize;  // "" on a fault
};

MotorResult CalculateMotor(const codes::CodeTables& tables, const MotorInputs& in);

}  // namespace motor2023

}  // namespace sizing
