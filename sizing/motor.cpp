/*
 * Sizes one motor circuit: conductor, overcurrent device and overload protection.
 * CalculateMotorCircuit looks up the table current, corrects it for power factor and ambient, and
 * takes the first conductor that carries the result. Only then does it work out the protection. If
 * it stops early, Found is not set and MotorCircuitText returns its lines unfilled.
 */
#include "sizing/motor.h"

Single PowerFactorMultiplier(Single percent) {
    struct Step {
        Single Percent, Multiplier;
    };
    // Each multiplier is 100 divided by the percent, to two decimals: 100 / 80 = 1.25. A
    // percentage not listed, such as 82, gives 1.
    static const Step Steps[] = {{70, 1.43f}, {75, 1.33f}, {80, 1.25f}, {85, 1.18f}, {90, 1.11f}, {95, 1.05f}};
    for (const Step& s : Steps)
        if (SameDecimal(percent, s.Percent)) return s.Multiplier;
    return 1.0f;
}

Single OvercurrentMultiplier(int16_t motorType, int16_t startMethod, int16_t codeLetter, OvercurrentDevice device,
                             Single tableCurrent) {
    // Columns: non-time-delay fuse, time-delay fuse, instantaneous trip
    // breaker, inverse time breaker.
    using Row = Single[4];
    static const Row lowCode = {1.5f, 1.5f, 7.0f, 1.5f};  // code letter A, and wound rotors
    static const Row fullFToV = {3.0f, 1.75f, 7.0f, 2.5f};
    static const Row fullBToE = {2.5f, 1.75f, 7.0f, 2.0f};
    static const Row autoHigh = {2.0f, 1.75f, 7.0f, 2.0f};  // also B to E on autotransformer
    static const Row autoFToV = {2.5f, 1.75f, 7.0f, 2.0f};  // also no code letter up to 30 A
    // The device number picks the column, counted from 1, so it is checked before it is used as an
    // index.
    if (device < 1 || device > 4) return 0;
    const Row* row = &lowCode;
    // Code letter A and motors other than squirrel cage keep the lowCode row, whatever the
    // starting method.
    if (motorType == SquirrelCage && codeLetter != CodeA) {
        if (startMethod == AutotransformerStart) {
            // The two rows differ only for the non-time-delay fuse: 2.5 up to and including 30 A,
            // 2.0 above.
            if (codeLetter == NoCodeLetter)
                row = DecimalAbove(tableCurrent, 30) ? &autoHigh : &autoFToV;
            else if (codeLetter == CodeFToV)
                row = &autoFToV;
            else
                row = &autoHigh;
        } else {
            // With the other starting methods, a motor without a code letter is treated like F to
            // V.
            row = codeLetter == CodeBToE ? &fullBToE : &fullFToV;
        }
    }
    return (*row)[device - 1];
}

Single OverloadMultiplier(Single serviceFactor, Single temperatureRise) {
    // Either condition is enough. A temperature rise of 0 does not count as a low rise, so the
    // service factor alone decides then; a rise of exactly 40 still gives 1.25.
    if (DecimalAtLeast(serviceFactor, 1.15f) ||
        (DecimalAbove(temperatureRise, 0) && DecimalAtMost(temperatureRise, 40)))
        return 1.25f;
    return 1.15f;
}

MotorResult CalculateMotorCircuit(const MotorInputs& in, int16_t& rating) {
    MotorResult r;
    r.NameplateAmps = in.NameplateAmps;
    // Horsepower is used as a row number of the current table, not as a rating. Group 0 means the
    // voltage has no column, and the lookup is skipped.
    const int16_t group = MotorVoltageGroup(in.Volts);
    if (in.Horsepower >= 1 && in.Horsepower <= HorsepowerCount && group != 0)
        r.TableCurrent = MotorCurrentTable[in.Horsepower].Current[group];
    r.PowerFactor = PowerFactorMultiplier(in.PowerFactorPercent);
    r.AmbientFactor = AmbientCorrectionFactor(in.Wire, in.Ambient);
    // A wire that may not be used at the ambient carries nothing.
    if (DecimalAtMost(r.AmbientFactor, 0)) return r;
    // The ambient factor is above 0 here, so the division holds. 40 A with multiplier 1.25 and
    // ambient factor 0.8 needs 40 x 1.25 / 0.8 x 1.25 = 78.125 A.
    r.RequiredAmpacity =
        static_cast<Single>(static_cast<double>(r.TableCurrent) * r.PowerFactor / r.AmbientFactor * 1.25);

    // The listed ampacity is compared unadjusted, since the ambient factor is already in the
    // required value. The tolerance lets 50 A pass for a computed 50.0001 A.
    for (ConductorSize size = 1; size <= ConductorSizeCount; ++size) {
        if (DecimalAtLeast(WireAmpacity(in.Wire, size), r.RequiredAmpacity)) {
            r.Size = size;
            break;
        }
    }
    if (r.Size == 0) return r;
    r.Found = true;
    r.ListedAmpacity = WireAmpacity(in.Wire, r.Size);
    r.SizeLabel = ConductorTable[r.Size].Label;
    r.UnitText = IsKcmil(r.Size) ? " Kcmil" : "  Awg.";

    r.Overcurrent = OvercurrentMultiplier(in.MotorType, in.StartMethod, in.CodeLetter, in.Device, r.TableCurrent);
    // Based on the table current without the ambient factor or the 125 %: 40 A x 1.25 x 2.5 = 125
    // A.
    r.OvercurrentAmps = static_cast<Single>(static_cast<double>(r.TableCurrent) * r.PowerFactor * r.Overcurrent);
    // The rating is held by the caller; the early returns above leave it untouched.
    NextStandardRating(in.Device, r.OvercurrentAmps, rating);
    r.NextRating = rating;
    r.Overload = OverloadMultiplier(in.ServiceFactor, in.TemperatureRise);
    return r;
}

MotorLines MotorCircuitText(const MotorResult& r) {
    MotorLines l;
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
    // Overload protection goes by the nameplate current, not the table current: 38 A at 1.25
    // prints 125 % and 47.50 Amps.
    l.Overload = NumberOnScreen(r.NameplateAmps) + "Amps x" + NumberOnScreen(static_cast<double>(r.Overload) * 100) +
                 "% =" + pic(static_cast<double>(r.NameplateAmps) * r.Overload) + " Amps";
    l.Protection = pic(r.OvercurrentAmps) + " Amps";
    // The next size is mentioned only when it lies above the computed current; an equal or lower
    // rating adds nothing to the line.
    if (DecimalAbove(r.NextRating, r.OvercurrentAmps))
        l.Protection += ":   Next Std. Size =" + NumberOnScreen(r.NextRating) + "Amps";
    return l;
}
