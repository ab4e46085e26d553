// The branch circuit of one single-phase motor: the branch
// conductor from the table full-load current, the overload protection from
// the nameplate current, and the short-circuit protection with the next
// standard device size.
#pragma once
#include <string>

#include "shell/numbers.h"
#include "sizing/tables.h"

namespace sizing {

constexpr int16_t SquirrelCage = 1, WoundRotor = 2;
constexpr int16_t FullVoltageStart = 1, ResistorStart = 2, ReactorStart = 3, AutotransformerStart = 4;
constexpr int16_t NoCodeLetter = 1, CodeFToV = 2, CodeBToE = 3, CodeA = 4;

// By the percent power factor: 70 gives 1.43 ... 95 gives 1.05, anything
// else 1.
shell::Number PowerFactorMultiplier(const shell::Number& percent);
// Share of the table current the overcurrent device is sized for; the
// table current decides between the two autotransformer rows with no code
// letter (30 A or less, or more).
shell::Number OvercurrentMultiplier(int16_t motorType, int16_t startMethod, int16_t codeLetter,
                                    OvercurrentDevice device, const shell::Number& tableCurrent);
// 1.25 for a service factor of 1.15 or more or a temperature rise above 0
// up to 40 C; else 1.15.
shell::Number OverloadMultiplier(const shell::Number& serviceFactor, const shell::Number& temperatureRise);

struct MotorInputs {
    shell::Number NameplateAmps;
    shell::Number ServiceFactor;
    shell::Number TemperatureRise;
    shell::Number PowerFactorPercent;
    int16_t MotorType;    // SquirrelCage, WoundRotor
    int16_t StartMethod;  // 1..4
    int16_t Volts;        // 110 .. 240
    int16_t Horsepower;   // row of MotorCurrentTable
    int16_t CodeLetter;   // 1..4
    WireType Wire;
    AmbientRange Ambient;
    OvercurrentDevice Device;
};

struct MotorResult {
    bool Found = false;              // false: no conductor up to 2000 kcmil
    shell::Single TableCurrent = 0;  // full-load current from the motor table
    shell::Single PowerFactor = 0;   // power factor multiplier
    shell::Single AmbientFactor = 0;
    shell::Single RequiredAmpacity = 0;  // FLC x pf multiplier / ambient factor x 1.25
    ConductorSize Size = 0;
    shell::Single ListedAmpacity = 0;
    std::string SizeLabel;              // ConductorTable label with its leading blanks
    std::string UnitText;               // "  Awg." or " Kcmil"
    shell::Single Overcurrent = 0;      // multiplier
    shell::Number OvercurrentAmps = 0;  // with its exact decimal: the next size is shown only above it
    int16_t NextRating = 0;
    shell::Single Overload = 0;  // multiplier
    shell::Single NameplateAmps = 0;
};

// `rating` carries the next standard rating from one calculation to the
// next: it is left as it was when no standard rating is large enough.
MotorResult CalculateMotorCircuit(const MotorInputs& in, int16_t& rating);

// The result texts as printed at rows 14 to 21.
struct MotorLines {
    std::string FullLoad125;     // "  35.00"
    std::string InverseAmbient;  // "   1.00"
    std::string PowerFactor;     // "   1.25"
    std::string Required;        // "  43.75"
    std::string Listed;          // "  50.00"
    std::string Ambient;         // "   1.00"
    std::string Adjusted;        // "  50.00"
    std::string Size;            // "   8  Awg."
    std::string Overload;        // " 27 Amps x 125 % =  33.75 Amps"
    std::string Protection;      // "  87.50 Amps:   Next Std. Size = 90 Amps"
};
MotorLines MotorCircuitText(const MotorResult& r);

}  // namespace sizing
