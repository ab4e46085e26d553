#include "sizing/ac_voltage_drop.h"

#include <cmath>
#include <limits>

#include "shell/numbers.h"

namespace sizing {

using codes::Decimal;
using shell::Exact;
using shell::ExactInt;
using shell::Picture;

namespace {

long double Approx(const Exact& x) {
    return static_cast<long double>(x.Numerator()) / static_cast<long double>(x.Denominator());
}

__extension__ typedef unsigned __int128 WideUInt;

// The whole square root of a 128-bit integer when it has one.
bool WholeSquareRoot(ExactInt n, long long& root) {
    if (n < 0) return false;
    const WideUInt m = static_cast<WideUInt>(n);
    WideUInt r = static_cast<WideUInt>(std::sqrt(static_cast<long double>(n)));
    // The estimate is within a few units; step onto the floor of the root
    // (unsigned, so the square of a root near 2^63.5 still fits).
    while (r > 0 && r * r > m) --r;
    while ((r + 1) * (r + 1) <= m) ++r;
    if (r * r != m || r > static_cast<WideUInt>(std::numeric_limits<long long>::max())) return false;
    root = static_cast<long long>(r);
    return true;
}

bool NotNegative(const Exact& x) { return x.Valid() && x.Sign() >= 0; }

}  // namespace

bool ExactSquareRoot(const Exact& x, Exact& root) {
    long long num = 0, den = 0;
    if (!NotNegative(x) || !WholeSquareRoot(x.Numerator(), num) || !WholeSquareRoot(x.Denominator(), den)) return false;
    root = Exact::Ratio(num, den);
    return root.Valid();
}

RootSum::RootSum(const Exact& rational) : a_(rational), valid_(rational.Valid()) {}

RootSum RootSum::Of(const Exact& a, const Exact& u, const Exact& b, const Exact& v) {
    RootSum s;
    if (!NotNegative(a) || !NotNegative(u) || !NotNegative(b) || !NotNegative(v)) {
        s.valid_ = false;
        return s;
    }
    s.a_ = a;
    s.u_ = u;
    s.b_ = b;
    s.v_ = v;
    Exact root;
    // A perfect-square radicand leaves the root.
    if (ExactSquareRoot(s.u_, root)) {
        s.a_ = s.a_ * root;
        s.u_ = 1;
    }
    if (ExactSquareRoot(s.v_, root)) {
        s.b_ = s.b_ * root;
        s.v_ = 1;
    }
    // A term that is zero goes; the other moves to the front.
    if (s.b_.Sign() == 0 || s.v_.Sign() == 0) {
        s.b_ = 0;
        s.v_ = 0;
    }
    if (s.a_.Sign() == 0 || s.u_.Sign() == 0) {
        s.a_ = s.b_;
        s.u_ = s.b_.Sign() == 0 ? Exact(1) : s.v_;
        s.b_ = 0;
        s.v_ = 0;
    }
    // b sqrt(v) = b sqrt(v / u) sqrt(u) when v / u is a perfect square.
    if (s.b_.Sign() != 0 && ExactSquareRoot(s.v_ / s.u_, root)) {
        s.a_ = s.a_ + s.b_ * root;
        s.b_ = 0;
        s.v_ = 0;
    }
    s.valid_ = s.a_.Valid() && s.u_.Valid() && s.b_.Valid() && s.v_.Valid();
    return s;
}

// In the canonical form a rational value is a single term under the root of 1.
bool RootSum::IsRational() const { return valid_ && b_.Sign() == 0 && u_ == Exact(1); }

Exact RootSum::RationalValue() const { return IsRational() ? a_ : Exact::Ratio(1, 0); }

long double RootSum::Approximate() const {
    return Approx(a_) * std::sqrt(Approx(u_)) + Approx(b_) * std::sqrt(Approx(v_));
}

double RootSum::Value() const { return valid_ ? static_cast<double>(Approximate()) : std::nan(""); }

RootSum RootSum::Times(const Exact& factor) const {
    if (!valid_) return *this;
    return Of(a_ * factor, u_, b_ * factor, v_);
}

RootSum RootSum::TimesRootOf(const Exact& k) const {
    if (!valid_) return *this;
    return Of(a_, u_ * k, b_, v_ * k);
}

int RootSum::Compare(const Exact& x) const {
    if (!valid_ || !x.Valid()) return 0;
    if (IsRational()) return (a_ - x).Sign();
    // Irrational, so above 0.
    if (x.Sign() <= 0) return 1;
    const long double gap = Approximate() - Approx(x);
    const int approxSign = gap > 0 ? 1 : gap < 0 ? -1 : 0;
    if (b_.Sign() == 0) {
        // a sqrt(u) against x: a^2 u against x^2, exactly where they fit.
        const Exact difference = a_ * a_ * u_ - x * x;
        return difference.Valid() ? difference.Sign() : approxSign;
    }
    // Two roots whose ratio is irrational never sum to a rational x; their
    // squares outgrow the exact arithmetic, so long double decides.
    return approxSign;
}

// ------------------------------------------------------------ the drop

AcVoltageDrop CalculateAcVoltageDrop(const codes::CodeTables& tables, const AcVoltageDropInputs& in) {
    AcVoltageDrop out;
    if (!NotNegative(in.LengthFeet) || !NotNegative(in.SourceVolts) || !NotNegative(in.Amperes)) return out;
    if (in.Phases != 1 && in.Phases != 3) {
        out.Status = AcDropStatus::BadPhases;
        return out;
    }
    if (!in.PowerFactorPercent.Valid() || in.PowerFactorPercent <= Exact(0) || in.PowerFactorPercent > Exact(100)) {
        out.Status = AcDropStatus::BadPowerFactor;
        return out;
    }
    const Decimal r = tables.AcResistance(in.Size, in.Metal, in.Raceway);
    const Decimal xl = tables.Reactance(in.Size, in.Raceway);
    if (!r.IsNone() && !xl.IsNone()) {
        // Ze = R cos(theta) + XL sin(theta), sin(theta) = sqrt(1 - PF^2).
        const Exact pf = in.PowerFactorPercent / Exact(100);
        out.Resistance = r;
        out.Reactance = xl;
        out.PowerFactor = RootSum(pf);
        out.Sine = RootSum::Of(0, 1, 1, Exact(1) - pf * pf);
        out.Impedance = RootSum::Of(r.ExactValue() * pf, 1, xl.ExactValue(), Exact(1) - pf * pf);
    } else {
        const Decimal dc = tables.DcResistance(in.Size, in.Metal);
        if (dc.IsNone()) {
            out.Status = AcDropStatus::NoSize;
            return out;
        }
        out.Basis = DropBasis::DcResistance;
        out.Resistance = dc;
        out.PowerFactor = RootSum(1);
        out.Impedance = RootSum(dc.ExactValue());
    }
    // One phase: out and back, 2 x I x Ze x L / 1000; three: sqrt(3) x I x Ze x L / 1000.
    const RootSum perKft = out.Impedance.Times(in.Amperes * in.LengthFeet / Exact(1000));
    out.VoltsDropped = in.Phases == 3 ? perKft.TimesRootOf(3) : perKft.Times(2);
    out.HasPercent = in.SourceVolts.Sign() > 0;
    if (out.HasPercent) out.Percent = out.VoltsDropped.Times(Exact(100) / in.SourceVolts);
    out.VoltsAtLoad = in.SourceVolts.ToDouble() - out.VoltsDropped.Value();
    out.Status = out.VoltsDropped.Valid() && out.Percent.Valid() ? AcDropStatus::Ok : AcDropStatus::BadInput;
    return out;
}

AcVoltageDropLines AcVoltageDropText(const codes::CodeTables& tables, const AcVoltageDrop& drop) {
    AcVoltageDropLines lines;
    lines.Impedance = Picture("###.####", drop.Impedance.Value()) + " Ohms per 1000 ft";
    lines.Dropped = Picture("####.##", drop.VoltsDropped.Value()) + " Volts";
    lines.AtLoad = Picture("####.##", drop.VoltsAtLoad) + " Volts";
    lines.Percent = drop.HasPercent ? Picture("####.##", drop.Percent.Value()) + " Percent" : "No Source Voltage";
    if (drop.Basis == DropBasis::AcImpedance) {
        lines.Derivation = std::string("Ze = R ") + drop.Resistance.Text() + " x PF " +
                           Picture("#.####", drop.PowerFactor.Value()) + " + XL " + drop.Reactance.Text() + " x sin " +
                           Picture("#.####", drop.Sine.Value());
        lines.Edition = codes::EditionLine(tables, {codes::Topic::AcImpedance});
    } else {
        lines.Derivation = std::string("Not in ") + tables.Section(codes::Topic::AcImpedance) + ": DC resistance " +
                           drop.Resistance.Text() + " at PF 100 %";
        lines.Edition = codes::EditionLine(tables, {codes::Topic::DcResistance});
    }
    return lines;
}

}  // namespace sizing
