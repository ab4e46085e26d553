/*
 * Picks a conductor by walking the size table upward and stopping at the first size that carries
 * the load after correction and, if asked, keeps the voltage drop within its limit. A load of 40 A
 * or less may then raise that size to a minimum, after which the shown ampacity, drop and conduit
 * are worked out for the final size. Comparisons use exact decimals, while the figures for display
 * are single precision. The result is turned into screen texts in a separate step.
 */
#include "sizing/pipe_wire.h"

#include "shell/text.h"
#include "sizing/voltage_drop.h"

namespace sizing {

using shell::Exact;
using shell::Number;
using shell::NumberOnScreen;
using shell::Picture;
using shell::Single;
using shell::TrimmedLeft;

namespace {

constexpr ConductorSize Awg14 = 3, Awg12 = 4, Awg10 = 5, Awg8 = 6;

}  // namespace

bool WireSuitsAmbient(WireType wire, AmbientCode code, AmbientRange range) {
    // The wire type indexes WireTypeTable from 1, so 0 or a number past the end must be turned
    // away before the table is read.
    if (wire < 1 || wire > WireTypeCount) return false;
    return WireTypeTable[wire].Rating >= code && AmbientCorrectionFactor(wire, range) != 0;
}

bool AboveMaxAmperes(const Number& amperes) { return amperes.Decimal > Exact(PipeWireMaxAmperes); }

// The limits include their end values: copper at 15 A gives 14 AWG, while 15.5 A gives 12 AWG.
// Aluminum at 20 A gives 10 AWG.
ConductorSize SmallLoadMinimumSize(WireType wire, const Number& amperes) {
    const Exact& a = amperes.Decimal;
    if (WireTypeTable[wire].Conductor == Metal::Aluminum) {
        // No aluminum 14 AWG is listed; above 25 A the search decides.
        if (a <= Exact(15)) return Awg12;
        if (a <= Exact(25)) return Awg10;
        return 0;
    }
    if (a <= Exact(15)) return Awg14;
    if (a <= Exact(20)) return Awg12;
    if (a <= Exact(30)) return Awg10;
    if (a <= Exact(40)) return Awg8;
    return 0;
}

PipeWireResult CalculatePipeAndWire(const PipeWireInputs& in) {
    PipeWireResult r;
    r.AmbientFactor = AmbientCorrectionFactor(in.Wire, in.Ambient);
    r.Multiplier = in.Multiplier;
    r.Conductors = in.Conductors;
    r.SourceVolts = in.SourceVolts;
    r.DropCheck = in.DropLimitPercent.Decimal > Exact(0);
    const Number factor = AmbientCorrectionFactor(in.Wire, in.Ambient);
    const Exact allowedDrop = in.DropLimitPercent.Decimal * in.SourceVolts.Decimal / Exact(100);

    // Decided on the exact quantities: equality passes both tests (47 A on
    // 50 A x .94, 2.44 V against 1 % of 244 V), a millionth above fails.
    const Exact& amperes = in.Amperes.Decimal;
    // Sizes are tried in table order, so the first to pass is the smallest only while the table
    // runs from small to large.
    for (ConductorSize size = 1; size <= ConductorSizeCount; ++size) {
        const Exact adjusted = WireAmpacity(in.Wire, size).Decimal * factor.Decimal * in.Multiplier.Decimal;
        if (!(amperes <= adjusted)) continue;
        if (r.DropCheck &&
            !(VoltsDropped(WireResistance(in.Wire, size), in.LengthFeet, in.Amperes).Decimal <= allowedDrop))
            continue;
        r.Size = size;
        break;
    }
    // Size 0 means the loop ran out; Found stays false and the labels stay empty.
    if (r.Size == 0) return r;

    if (amperes <= Exact(40)) {
        const ConductorSize minimum = SmallLoadMinimumSize(in.Wire, in.Amperes);
        // The minimum can only raise the size. A return of 0, as for aluminum at 30 A, leaves it
        // alone.
        if (r.Size < minimum) r.Size = minimum;
    }
    r.Found = true;
    r.AmpacityShown = WireAmpacity(in.Wire, r.Size);
    // For display only; the choice above used the exact product, so rounding here cannot change
    // the size.
    r.AdjustedAmpacity = static_cast<Single>(static_cast<double>(r.AmpacityShown) * r.AmbientFactor * r.Multiplier);
    if (r.DropCheck) r.VoltsDropped = VoltsDropped(WireResistance(in.Wire, r.Size), in.LengthFeet, in.Amperes).Value;
    r.SizeLabel = ConductorTable[r.Size].Label;
    r.TradeSize = ChooseTradeSize(in.Conductors, in.Wire, r.Size);
    return r;
}

PipeWireLines PipeWireText(const PipeWireResult& r, WireType wire) {
    PipeWireLines l;
    if (!r.Found) return l;
    l.Ampacity = Picture("   ###", r.AmpacityShown);
    l.AmbientFactor = Picture("###.##", r.AmbientFactor);
    l.Multiplier = Picture("###.##", r.Multiplier);
    l.Adjusted = Picture("###.##", r.AdjustedAmpacity);
    l.Quantity = NumberOnScreen(r.Conductors);
    l.WireSize = TrimmedLeft(r.SizeLabel) + (IsKcmil(r.Size) ? " kcmil" : " awg");
    // Two or three of even the largest size fit a 6 inch conduit, so no
    // trade size means the size is not made in the wire's insulation.
    l.PipeSize = r.TradeSize.empty() ? std::string("Not in ") + WireTypeTable[wire].Insulation : r.TradeSize + " Inch";
    if (r.DropCheck) {
        l.VoltsDropped = Picture("###.##", r.VoltsDropped);
        l.VoltsAtLoad = Picture("###.##", static_cast<double>(r.SourceVolts) - r.VoltsDropped);
        // Without a source voltage there is no percentage to give.
        l.PercentDrop = r.SourceVolts != 0
                            ? Picture("###.##", static_cast<double>(r.VoltsDropped) / r.SourceVolts * 100)
                            : "No Source";
    }
    return l;
}

}  // namespace sizing
