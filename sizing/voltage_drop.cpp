/*
 * Works out a voltage drop in numbers, turns those numbers into the printed texts, and reads the
 * metal from its typed letter.
 */
#include "sizing/voltage_drop.h"

#include "shell/text.h"

VoltageDrop CalculateVoltageDrop(const VoltageDropInputs& in) {
    // 100 feet at 20 A in copper size 4 has 1.93 ohms: 100 x 20 x 1.93 x 2 / 1000 = 7.72 volts.
    const double ohms = Resistance(in.Size, in.Conductor);
    VoltageDrop out{};
    // Two conductors carry the current: out and back.
    out.VoltsDropped = static_cast<Single>(static_cast<double>(in.LengthFeet) * in.Amperes * ohms * 2 / 1000);
    out.VoltsAtLoad = static_cast<double>(in.SourceVolts) - out.VoltsDropped;
    out.HasPercent = in.SourceVolts != 0;
    out.Percent = out.HasPercent ? static_cast<double>(out.VoltsDropped) / in.SourceVolts * 100 : 0;
    return out;
}

VoltageDropLines VoltageDropText(const VoltageDrop& drop) {
    VoltageDropLines lines;
    lines.Dropped = Picture("####.##", drop.VoltsDropped) + " Volts";
    lines.AtLoad = Picture("####.##", drop.VoltsAtLoad) + " Volts";
    // HasPercent decides here, since a Percent of 0 also occurs with no drop.
    lines.Percent = drop.HasPercent ? Picture("####.##", drop.Percent) + " Percent" : "No Source Voltage";
    return lines;
}

// On false the metal keeps its earlier value.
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
