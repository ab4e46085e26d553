// Pipe and wire selector by the present-day rules: the required ampacity
// of a continuous or non-continuous load, the standard device for it, the
// smallest conductor that the terminations, the installed ampacity and the
// device's protection all allow, raised where a voltage-drop limit asks for
// it, its equipment grounding conductor and the smallest raceway of the
// chosen type that holds them all.
//
// Every decision is taken on exact values: the inputs as typed, the table
// cells by their decimal text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "shell/exact.h"
#include "shell/numbers.h"
#include "sizing/ac_voltage_drop.h"
#include "sizing/conductor_ampacity.h"

namespace sizing {

// An insulation the selector offers, with its metal and the ampacity
// column it is used in.
struct InsulatedWire {
    const char* Insulation;  // as the conductor area table lists it: "THHN", "XHHW-2"
    codes::Metal Metal;
    int16_t Column;        // 60, 75 or 90
    const char* Location;  // "Dry", "Wet", "Dry or Wet"
};
const std::vector<InsulatedWire>& SelectorWires();
// "THHN   Copper    Dry         90\xF8""C": one line of the wire list.
std::string SelectorWireLine(const InsulatedWire& wire);
// "THHN Copper 90\xF8""C": how the screen shows the choice.
std::string SelectorWireShort(const InsulatedWire& wire);

// The raceway material the AC impedance table has for a raceway type:
// steel for the steel raceways, PVC (non-magnetic) for the non-metallic
// ones. Rigid metal conduit is taken as steel.
codes::RacewayMaterial MaterialOfRaceway(const std::string& racewayType);

struct PipeWire2023Inputs {
    shell::Exact LoadAmps;
    shell::Exact SourceVolts;
    shell::Exact LengthFeet;
    shell::Exact DropLimitPercent;  // 0: no voltage-drop limit
    int Phases = 1;                 // 1 or 3
    int CurrentCarrying = 0;        // in the raceway; 0: the circuit's own (2 single phase, 3 three phase)
    bool Continuous = false;
    int16_t TerminationRating = 75;  // 60 or 75
    shell::Exact PowerFactorPercent = shell::Exact(85);
    shell::Exact AmbientCelsius = shell::Exact(30);
    InsulatedWire Wire = {"THHN", codes::Metal::Copper, 90, "Dry"};
    std::string RacewayType = "EMT";
};

// The rule no conductor size (or no device, or no raceway) could meet.
enum class PipeWireFailure {
    None,
    BadInput,          // a load, voltage, length, phase count or power factor out of range
    TooFewConductors,  // fewer current-carrying conductors than the circuit itself has
    NoDevice,          // rule 2: above the largest standard rating
    AmbientTooHot,     // the insulation may not be used at that ambient
    Termination,       // rule 3(a): no size has the required ampacity in the termination column
    Ampacity,          // rule 3(b): no size carries the load once corrected and adjusted
    Protection,        // rule 3(c): the device protects no size
    SmallConductor,    // rule 3(d)
    VoltageDrop,       // rule 4: no size keeps the drop within the limit
    Grounding,         // rule 5: no grounding conductor for the device
    Raceway,           // rule 6: no trade size holds the conductors (the sizes above stand)
};

struct PipeWire2023Result {
    PipeWireFailure Failure = PipeWireFailure::BadInput;
    InsulatedWire Wire = {"", codes::Metal::Copper, 0, ""};
    shell::Exact RequiredAmps;  // rule 1
    int32_t DeviceAmps = 0;     // rule 2
    int CurrentCarrying = 0;    // the count the adjustment used
    std::string Size;           // the conductor chosen; "" when none
    std::string AmpacitySize;   // the size rule 3 alone gives
    int16_t TerminationColumn = 0;
    ConductorAmpacity Ampacity;  // of Size
    ProtectionCheck Protection;  // of Size
    bool DropChecked = false;
    AcVoltageDrop Drop;               // of Size (also without a limit)
    std::string GroundingSize;        // rule 5
    bool GroundingIncreased = false;  // raised with the conductors for the voltage drop
    int WiresInRaceway = 0;           // circuit conductors plus the grounding conductor
    std::string TradeSize;            // rule 6; "" when none holds them
    shell::Exact FillPercent;         // of the trade size's whole area
    codes::Decimal AllowedFill = codes::Decimal::None();
    // A raceway failure because the conductor area table does not list
    // the insulation in this size (the circuit's or the grounding one).
    std::string UnlistedAreaSize;

    bool Found() const { return Failure == PipeWireFailure::None || Failure == PipeWireFailure::Raceway; }
};

PipeWire2023Result CalculatePipeAndWire2023(const codes::CodeTables& tables, const PipeWire2023Inputs& in);

// What the screen says when a rule cannot be met; "" for none.
std::string PipeWireFailureMessage(PipeWireFailure failure);
// The same for a result, naming the size the area table lacks where that
// is why no raceway could be sized.
std::string PipeWireFailureMessage(const PipeWire2023Result& r);

// "8 AWG", "250 kcmil"
std::string SizeWithUnit(const std::string& size);

// The edition line of a result, wrapped at its commas into lines of at most
// `width` characters.
std::vector<std::string> PipeWireEditionLines(const codes::CodeTables& tables, const PipeWire2023Result& r,
                                              size_t width);

// The result texts as the screen prints them after its labels.
struct PipeWire2023Lines {
    std::string Required;     // "  50.00 A"
    std::string Conductor;    // "8 AWG Cu"
    std::string Listed;       // " 55 A at 90\xF8""C"
    std::string Factor;       // " 1.00"
    std::string Adjustment;   // "100 % (2)"
    std::string Adjusted;     // "  55.00 A"
    std::string Termination;  // " 50 A at 75\xF8""C"
    std::string Protection;   // "Yes", "Yes, 240.4(B)", "Yes, 20 A max"
    std::string Device;       // "   50 A"
    std::string Grounding;    // "10 AWG"
    std::string TradeSize;    // "1/2", "none"
    std::string Fill;         // "31.02 %"
    std::string Impedance;    // "0.1134"
    std::string Dropped;      // "  12.77"
    std::string AtLoad;       // " 467.23"
    std::string Percent;      // "   2.66"
};
PipeWire2023Lines PipeWire2023Text(const PipeWire2023Result& r);

}  // namespace sizing
