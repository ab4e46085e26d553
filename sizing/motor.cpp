/*
 * Sizes the wire, overcurrent protection and overload protection of a motor circuit and formats
 * the results. CalculateMotorCircuit looks up the motor's table current, corrects it for power
 * factor and ambient, picks a wire, and then works out the protection. Rounded values go to the
 * display, while exact decimals decide the wire size and the comparisons with limits.
 * MotorCircuitText turns a finished MotorResult into lines and leaves them blank when no wire was
 * found.
 */
#include "sizing/motor.h"

namespace sizing {

using shell::Exact;
using shell::Number;
using shell::NumberOnScreen;
using shell::operator""_d;
using shell::Picture;
using shell::Single;
using shell::TableDecimal;

// Matches the listed percentages exactly, without interpolation: 85 gives 1.18, while 87 or 100
// gives 1 and leaves the current unchanged.
Number PowerFactorMultiplier(const Number& percent) {
    struct Step {
        int Percent;
        TableDecimal Multiplier;
    };
    static constexpr Step Steps[] = {{70, 1.43_d}, {75, 1.33_d}, {80, 1.25_d},
                                     {85, 1.18_d}, {90, 1.11_d}, {95, 1.05_d}};
    for (const Step& s : Steps)
        if (percent.Decimal == Exact(s.Percent)) return s.Multiplier;
    return 1;
}

Number OvercurrentMultiplier(int16_t motorType, int16_t startMethod, int16_t codeLetter, OvercurrentDevice device,
                             const Number& tableCurrent) {
    // Columns: non-time-delay fuse, time-delay fuse, instantaneous trip
    // breaker, inverse time breaker.
    using Row = TableDecimal[4];
    static constexpr Row lowCode = {1.5_d, 1.5_d, 7.0_d, 1.5_d};  // code letter A, and wound rotors
    static constexpr Row fullFToV = {3.0_d, 1.75_d, 7.0_d, 2.5_d};
    static constexpr Row fullBToE = {2.5_d, 1.75_d, 7.0_d, 2.0_d};
    static constexpr Row autoHigh = {2.0_d, 1.75_d, 7.0_d, 2.0_d};  // also B to E on autotransformer
    static constexpr Row autoFToV = {2.5_d, 1.75_d, 7.0_d, 2.0_d};  // also no code letter up to 30 A
    // The device number less 1 is the column index, so a number outside 1 to 4 must leave before
    // the lookup.
    if (device < 1 || device > 4) return 0;
    const Row* row = &lowCode;
    if (motorType == SquirrelCage && codeLetter != CodeA) {
        if (startMethod == AutotransformerStart) {
            // The current matters in this case alone: at exactly 30 A a non-time-delay fuse gets
            // 2.5, above that 2.0.
            if (codeLetter == NoCodeLetter)
                row = tableCurrent.Decimal > Exact(30) ? &autoHigh : &autoFToV;
            else if (codeLetter == CodeFToV)
                row = &autoFToV;
            else
                row = &autoHigh;
        } else {
            // A motor without a code letter shares the F to V row here, so its inverse time
            // breaker gets 2.5, against 2.0 for B to E.
            row = codeLetter == CodeBToE ? &fullBToE : &fullFToV;
        }
    }
    return (*row)[device - 1];
}

Number OverloadMultiplier(const Number& serviceFactor, const Number& temperatureRise) {
    const Exact& rise = temperatureRise.Decimal;
    // A rise of 0 does not count as a low rise: service factor 1.0 gives 1.15 with rise 0, but
    // 1.25 with rise 40.
    if (serviceFactor.Decimal >= Exact::Ratio(115, 100) || (rise > Exact(0) && rise <= Exact(40))) return 1.25_d;
    return 1.15_d;
}

// The caller's rating is written only once a wire has been found; both early returns leave it as
// it was. They also leave Found unset, though the result already holds the current and the
// factors.
MotorResult CalculateMotorCircuit(const MotorInputs& in, int16_t& rating) {
    MotorResult r;
    r.NameplateAmps = in.NameplateAmps;
    const int16_t group = MotorVoltageGroup(in.Volts);
    Number tableCurrent = 0;
    // Horsepower is a table index counted from 1, not a power, and group 0 means the voltage has
    // no column. Either one out of range leaves the current at 0.
    if (in.Horsepower >= 1 && in.Horsepower <= HorsepowerCount && group != 0)
        tableCurrent = MotorCurrentTable[in.Horsepower].Current[group];
    r.TableCurrent = tableCurrent;
    const Number powerFactor = PowerFactorMultiplier(in.PowerFactorPercent);
    const Number ambientFactor = AmbientCorrectionFactor(in.Wire, in.Ambient);
    r.PowerFactor = powerFactor;
    r.AmbientFactor = ambientFactor;
    // A wire that may not be used at the ambient carries nothing.
    if (!(ambientFactor.Decimal > Exact(0))) return r;
    r.RequiredAmpacity =
        static_cast<Single>(static_cast<double>(r.TableCurrent) * r.PowerFactor / r.AmbientFactor * 1.25);
    // The exact twin of the value above, and the one the wire is chosen by. Dividing by the
    // ambient factor raises the demand, so the listed ampacities can be compared as they stand: 10
    // A x 1.25 / 0.8 x 5/4 = 19.53125 A.
    const Exact required = tableCurrent.Decimal * powerFactor.Decimal / ambientFactor.Decimal * Exact::Ratio(5, 4);

    // Takes the first size in table order that carries the load; equality is enough. Size 0 means
    // none fits, so the search starts at 1.
    for (ConductorSize size = 1; size <= ConductorSizeCount; ++size) {
        if (WireAmpacity(in.Wire, size).Decimal >= required) {
            r.Size = size;
            break;
        }
    }
    if (r.Size == 0) return r;
    r.Found = true;
    r.ListedAmpacity = WireAmpacity(in.Wire, r.Size);
    r.SizeLabel = ConductorTable[r.Size].Label;
    r.UnitText = IsKcmil(r.Size) ? " Kcmil" : "  Awg.";

    const Number overcurrent =
        OvercurrentMultiplier(in.MotorType, in.StartMethod, in.CodeLetter, in.Device, tableCurrent);
    r.Overcurrent = overcurrent;
    // Protection is based on the current without the 1.25 and ambient factors of the wire: 10 A x
    // 1.25 x 2.5 = 31.25 A.
    r.OvercurrentAmps = Number(static_cast<Single>(static_cast<double>(r.TableCurrent) * r.PowerFactor * r.Overcurrent),
                               tableCurrent.Decimal * powerFactor.Decimal * overcurrent.Decimal);
    NextStandardRating(in.Device, r.OvercurrentAmps, rating);
    r.NextRating = rating;
    r.Overload = OverloadMultiplier(in.ServiceFactor, in.TemperatureRise);
    return r;
}

MotorLines MotorCircuitText(const MotorResult& r) {
    MotorLines l;
    // This return also protects the division by the ambient factor below, since Found is set only
    // after that factor has proved to be above 0.
    if (!r.Found) return l;
    const auto pic = [](double v) { return Picture("####.##", v); };
    l.FullLoad125 = pic(static_cast<double>(r.TableCurrent) * 1.25);
    l.InverseAmbient = pic(1 / static_cast<double>(r.AmbientFactor));
    l.PowerFactor = pic(r.PowerFactor);
    l.Required = pic(r.RequiredAmpacity);
    l.Listed = pic(r.ListedAmpacity);
    l.Ambient = pic(r.AmbientFactor);
    l.Adjusted = pic(static_cast<double>(r.ListedAmpacity) * r.AmbientFactor);
    l.Size = r.SizeLabel + r.UnitText;
    // Overload works from the nameplate amps, not the table current used for the wire and the
    // overcurrent device.
    l.Overload = NumberOnScreen(r.NameplateAmps) + "Amps x" + NumberOnScreen(static_cast<double>(r.Overload) * 100) +
                 "% =" + pic(static_cast<double>(r.NameplateAmps) * r.Overload) + " Amps";
    l.Protection = pic(r.OvercurrentAmps) + " Amps";
    // The next size is added only when it is strictly larger: at 31.25 A a rating of 35 is shown,
    // but a rating equal to the amps is not.
    if (Exact(r.NextRating) > r.OvercurrentAmps.Decimal)
        l.Protection += ":   Next Std. Size =" + NumberOnScreen(r.NextRating) + "Amps";
    return l;
}

}  // namespace sizing
