#include "general/box_fill.h"

#include "shell/numbers.h"
#include "shell/text.h"

namespace general {

using shell::RoundHalfEven;
using shell::Single;
using shell::TableDecimal;
using shell::UpperCase;

namespace {

// Cubic inches per conductor, in the order of BoxFillSizes.
const TableDecimal* const Allowances = codes::builtin::BoxFillAllowances;

}  // namespace

Single ConductorAllowance(const std::string& size) {
    for (int i = 0; i < BoxFillSizeCount; ++i)
        if (size == BoxFillSizes[i]) return Allowances[i];
    return 0;
}

Single LargestAllowance(const Single quantities[BoxFillSizeCount]) {
    for (int i = BoxFillSizeCount - 1; i >= 0; --i)
        if (quantities[i] > 0) return Allowances[i];
    return 0;
}

bool IsYes(const std::string& text) { return UpperCase(text) == "Y"; }

BoxFillTotals ComputeBoxFill(const BoxFillInputs& in) {
    BoxFillTotals t;
    for (int i = 0; i < BoxFillSizeCount; ++i)
        if (in.Quantities[i] > 0) t.ConductorVolume += in.Quantities[i] * Allowances[i];

    // Only the straps asked about count; a count typed past the answers
    // (never the case from the screen) adds nothing.
    const int straps = in.StrapCount > 0 ? RoundHalfEven(in.StrapCount) : 0;
    Single devices = 0;
    for (int i = 0; i < straps && i < static_cast<int>(in.DeviceSizes.size()); ++i)
        devices += ConductorAllowance(in.DeviceSizes[i]);
    t.StrapVolume = 2 * devices;

    // Each kind of fitting counts once, by the largest conductor in the box.
    const int fittings = (in.Hickeys ? 1 : 0) + (in.CableClamps ? 1 : 0) + (in.FixtureStuds ? 1 : 0);
    t.FittingVolume = static_cast<Single>(fittings) * LargestAllowance(in.Quantities);

    // One allowance for all equipment grounds, one more for the isolated set.
    const Single eg = ConductorAllowance(in.EquipmentGroundSize);
    const Single ig = ConductorAllowance(in.IsolatedGroundSize);
    t.GroundVolume = eg + ig;
    t.TotalVolume = t.ConductorVolume + t.StrapVolume + t.FittingVolume + eg + ig;
    return t;
}

bool AsksDeviceSizes(int changedField, Single strapCount) { return changedField == StrapCountField && strapCount > 0; }

GroundChange GroundFieldChange(int changedField, int groundField, const std::string& text) {
    if (changedField != groundField) return GroundChange::None;
    const std::string up = UpperCase(text);
    if (up == "Y") return GroundChange::Ask;
    if (up.empty() || up == "N") return GroundChange::Clear;
    return GroundChange::None;
}

SizeAnswerKind ClassifySizeAnswer(const std::string& answer) {
    if (ConductorAllowance(answer) > 0) return SizeAnswerKind::Taken;
    if (answer == "-99" || answer.empty() || answer == "0") return SizeAnswerKind::Cancel;
    return SizeAnswerKind::AskAgain;
}

}  // namespace general
