// Single-phase voltage drop: the drop in the outgoing and the return
// conductor of a run, the voltage left at the load and the drop as a
// percentage of the source voltage.
#pragma once
#include <string>

#include "shell/numbers.h"
#include "sizing/tables.h"

namespace sizing {

struct VoltageDropInputs {
    shell::Number LengthFeet;
    shell::Number SourceVolts;
    shell::Number Amperes;
    ConductorSize Size;  // 1..30
    codes::Metal Conductor;
};

// The volts dropped are kept as a single; the load voltage and the
// percentage are worked from it in double and only printed.
struct VoltageDrop {
    shell::Single VoltsDropped;
    double VoltsAtLoad;
    double Percent;   // of the source voltage; 0 when there is none
    bool HasPercent;  // false for a source voltage of 0
};

// Volts dropped in the outgoing and the return conductor of a run:
// length x amperes x ohms per 1000 ft x 2 / 1000, worked in double from
// the singles and kept as a single, beside its exact decimal.
shell::Number VoltsDropped(const shell::Number& ohmsPer1000, const shell::Number& lengthFeet,
                           const shell::Number& amperes);

VoltageDrop CalculateVoltageDrop(const VoltageDropInputs& in);

// The three result texts as printed after the labels: "   7.72 Volts",
// " 112.28 Volts", "   6.43 Percent". Without a source voltage the
// percent line says so instead of dividing by zero.
struct VoltageDropLines {
    std::string Dropped, AtLoad, Percent;
};
VoltageDropLines VoltageDropText(const VoltageDrop& drop);

// The metal typed on the screen, "C" or "A" in either case; false for
// anything else.
bool MetalFromText(const std::string& text, codes::Metal& metal);

}  // namespace sizing
