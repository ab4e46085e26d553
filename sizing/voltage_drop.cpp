/*
 * Works out the voltage lost in a two-conductor run and formats the result. CalculateVoltageDrop
 * looks up the resistance, gets the drop from VoltsDropped and derives the load voltage and
 * percentage from it; VoltageDropText then makes the three printed lines.
 */
#include "sizing/voltage_drop.h"

#include "shell/text.h"

namespace sizing {

using shell::Exact;
using shell::Number;
using shell::Picture;
using shell::Single;
using shell::UpperCase;

Number VoltsDropped(const Number& ohmsPer1000, const Number& lengthFeet, const Number& amperes) {
    // Two conductors carry the current: out and back.
    const Single single = static_cast<Single>(static_cast<double>(lengthFeet.Value) * amperes.Value *
                                              static_cast<double>(ohmsPer1000.Value) * 2 / 1000);
    // For 100 ft, 20 A and 2 ohms per 1000 ft: 100 x 20 x 2 x 2 / 1000 = 8 volts.
    return Number(single, lengthFeet.Decimal * amperes.Decimal * ohmsPer1000.Decimal * Exact(2) / Exact(1000));
}

VoltageDrop CalculateVoltageDrop(const VoltageDropInputs& in) {
    VoltageDrop out{};
    // The exact decimal is dropped here, so both figures below start from the single: 8 volts of
    // 120 leaves 112 and is 6.67 percent.
    out.VoltsDropped = VoltsDropped(Resistance(in.Size, in.Conductor), in.LengthFeet, in.Amperes);
    out.VoltsAtLoad = static_cast<double>(in.SourceVolts) - out.VoltsDropped;
    out.HasPercent = in.SourceVolts.Decimal != Exact(0);
    out.Percent = out.HasPercent ? static_cast<double>(out.VoltsDropped) / in.SourceVolts * 100 : 0;
    return out;
}

VoltageDropLines VoltageDropText(const VoltageDrop& drop) {
    VoltageDropLines lines;
    lines.Dropped = Picture("####.##", drop.VoltsDropped) + " Volts";
    lines.AtLoad = Picture("####.##", drop.VoltsAtLoad) + " Volts";
    lines.Percent = drop.HasPercent ? Picture("####.##", drop.Percent) + " Percent" : "No Source Voltage";
    return lines;
}

// Only the one letter matches, so a whole word is refused; on false, metal keeps its value.
bool MetalFromText(const std::string& text, Metal& metal) {
    const std::string upper = UpperCase(text);
    if (upper == "C")
        metal = Metal::Copper;
    else if (upper == "A")
        metal = Metal::Aluminum;
    else
        return false;
    return true;
}

}  // namespace sizing
