// Pipe and wire selector: the smallest conductor whose corrected and
// derated ampacity carries a single-phase load (and, with a drop limit,
// keeps the voltage drop within it), raised to the small-load minimum
// sizes, and the conduit trade size for the circuit's conductors.
#pragma once
#include <string>

#include "shell/numbers.h"
#include "sizing/tables.h"

namespace sizing {

// The largest load current the selector takes.
constexpr int PipeWireMaxAmperes = 750;

struct PipeWireInputs {
    shell::Number DropLimitPercent;  // 0 = no voltage drop check
    shell::Number Amperes;
    shell::Number SourceVolts;
    shell::Number LengthFeet;
    WireType Wire;             // 1..21
    AmbientRange Ambient;      // 1..10
    shell::Number Multiplier;  // current-carrying conductor derating (1 or .8)
    int16_t Conductors;        // 2 or 3
};

// Whether a typed load current is above what the selector takes (750 A
// itself is taken).
bool AboveMaxAmperes(const shell::Number& amperes);

struct PipeWireResult {
    bool Found = false;  // false: nothing up to 2000 kcmil will do
    ConductorSize Size = 0;
    shell::Single AmpacityShown = 0;  // listed ampacity of the size
    shell::Single AmbientFactor = 0;
    shell::Single Multiplier = 0;
    shell::Single AdjustedAmpacity = 0;  // listed x ambient factor x multiplier
    int16_t Conductors = 0;
    bool DropCheck = false;
    shell::Single SourceVolts = 0;
    shell::Single VoltsDropped = 0;  // for the final size, check on only
    std::string SizeLabel;           // ConductorTable label, leading blanks kept
    std::string TradeSize;           // ConduitTable label, "" when none fits
};

PipeWireResult CalculatePipeAndWire(const PipeWireInputs& in);

// Whether a wire of that type may be used at the ambient: its rating is at
// least the ambient code and the correction factor is not 0.
bool WireSuitsAmbient(WireType wire, AmbientCode code, AmbientRange range);
// What the motor and the pipe and wire screens say when it may not.
constexpr const char* AmbientTooHotMessage =
    "     The ambient temperature that you have selected exceeds the selected conductor's maximum temperature "
    "rating. You must select a conductor with a higher temperature rating, or select a lower ambient "
    "temperature, if possible.";

// The smallest size allowed for a small load (40 A or less) on the wire
// type's metal; 0 when no minimum applies.
ConductorSize SmallLoadMinimumSize(WireType wire, const shell::Number& amperes);

// Result texts as the screen prints them.
struct PipeWireLines {
    std::string Ampacity;       // "    50"
    std::string AmbientFactor;  // "  0.94"
    std::string Multiplier;     // "  1.00"
    std::string Adjusted;       // " 47.00"
    std::string Quantity;       // " 2 "
    std::string WireSize;       // "8 awg", "250 kcmil"
    std::string PipeSize;       // "1/2 Inch", or why there is none
    std::string VoltsDropped;   // "  6.11"; these three "" with the check off
    std::string VoltsAtLoad;
    std::string PercentDrop;
};
PipeWireLines PipeWireText(const PipeWireResult& r, WireType wire);

}  // namespace sizing
