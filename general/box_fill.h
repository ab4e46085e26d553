// Box fill: the minimum cubic-inch capacity of an outlet or junction box
// from the conductors, device straps, fittings and grounding conductors it
// will hold, by the volume allowance per conductor size.
#pragma once
#include <string>
#include <vector>

#include "codes/builtin_tables.h"
#include "shell/numbers.h"

namespace general {

// The conductor sizes of the quantity fields, smallest first: "18" ... "6".
using codes::builtin::BoxFillSizeCount;
using codes::builtin::BoxFillSizes;

// Cubic inches one conductor of the size counts for; 0 for any other text.
shell::Single ConductorAllowance(const std::string& size);

// Allowance of the largest size with a quantity above 0; 0 when none.
// quantities[0] is #18, quantities[6] is #6.
shell::Single LargestAllowance(const shell::Single quantities[BoxFillSizeCount]);

struct BoxFillInputs {
    shell::Single Quantities[BoxFillSizeCount] = {};  // #18 .. #6
    shell::Single StrapCount = 0;                     // device straps, 0 to 9
    std::vector<std::string> DeviceSizes;             // largest conductor per strap, "" unanswered
    bool Hickeys = false;
    bool CableClamps = false;
    bool FixtureStuds = false;
    std::string EquipmentGroundSize;  // "" when none
    std::string IsolatedGroundSize;   // "" when none
};

struct BoxFillTotals {
    shell::Single ConductorVolume = 0;
    shell::Single StrapVolume = 0;
    shell::Single FittingVolume = 0;
    shell::Single GroundVolume = 0;
    shell::Single TotalVolume = 0;
};

BoxFillTotals ComputeBoxFill(const BoxFillInputs& in);

// A Y/N field answered "Y" (either case).
bool IsYes(const std::string& text);

// Form field numbers: 1 to 7 the quantities of #18 to #6, then these.
constexpr int StrapCountField = 8;
constexpr int HickeysField = 9;
constexpr int CableClampsField = 10;
constexpr int FixtureStudsField = 11;
constexpr int EquipmentGroundField = 12;
constexpr int IsolatedGroundField = 13;

// Whether leaving the strap count field with this result asks the device
// sizes: its text changed to a count above 0.
bool AsksDeviceSizes(int changedField, shell::Single strapCount);

// What a change of a grounding field's text does to its stored size.
enum class GroundChange { None, Ask, Clear };
GroundChange GroundFieldChange(int changedField, int groundField, const std::string& text);

// One typed answer to a size question.
enum class SizeAnswerKind { Taken, Cancel, AskAgain };
SizeAnswerKind ClassifySizeAnswer(const std::string& answer);

}  // namespace general
