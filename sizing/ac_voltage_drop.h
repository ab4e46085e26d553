// AC voltage drop by the effective impedance of the conductor tables:
// Ze = R x PF + XL x sin(arccos PF), ohms to neutral per 1000 ft, with R
// and XL for the conductor's metal and the raceway's material; volts
// dropped 2 x I x Ze x L / 1000 on one phase, sqrt(3) x I x Ze x L / 1000
// on three. A size the impedance table does not list (above 1000 kcmil,
// and the small sizes it leaves out) is worked on its DC resistance at
// unity power factor, and the result says so.
//
// The sine of the power-factor angle is sqrt(1 - PF^2) and three phases
// bring sqrt(3), so a drop is kept as a sum of two square roots of exact
// values. It is compared with a limit exactly where it is rational (unity
// power factor on one phase, or a power factor such as 60 % whose sine is
// .8) or one root of a rational (unity power factor on three phases), and
// at long-double precision where two roots remain (they never sum to a
// rational limit, so only a gap below that precision could be misjudged).
// A value printed goes through a double.
#pragma once
#include <string>

#include "codes/code_tables.h"
#include "shell/exact.h"

namespace sizing {

// A * sqrt(U) + B * sqrt(V), every part exact and not negative. Kept in a
// canonical form: a radicand that is a perfect square is taken out, two
// roots whose ratio is a perfect square are added into one term.
class RootSum {
public:
    RootSum() = default;  // 0
    explicit RootSum(const shell::Exact& rational);
    // Invalid when a part is invalid or negative.
    static RootSum Of(const shell::Exact& a, const shell::Exact& u, const shell::Exact& b, const shell::Exact& v);

    bool Valid() const { return valid_; }
    // Whether the value is a rational number, and that number (invalid when
    // it is not rational).
    bool IsRational() const;
    shell::Exact RationalValue() const;
    // For printing; NaN when invalid.
    double Value() const;

    // The value times an exact factor (not negative), and times sqrt(k).
    RootSum Times(const shell::Exact& factor) const;
    RootSum TimesRootOf(const shell::Exact& k) const;

    // -1, 0 or 1 as the value is below, equal to or above x; 0 when either
    // is invalid.
    int Compare(const shell::Exact& x) const;

private:
    long double Approximate() const;

    shell::Exact a_, u_ = shell::Exact(1), b_, v_;
    bool valid_ = true;
};

// The whole square root of an exact value when it has one.
bool ExactSquareRoot(const shell::Exact& x, shell::Exact& root);

struct AcVoltageDropInputs {
    shell::Exact LengthFeet;
    shell::Exact SourceVolts;
    shell::Exact Amperes;
    std::string Size;  // "14" ... "4/0", "250" ... "2000"
    codes::Metal Metal = codes::Metal::Copper;
    codes::RacewayMaterial Raceway = codes::RacewayMaterial::Steel;
    shell::Exact PowerFactorPercent = shell::Exact(85);
    int Phases = 1;  // 1 or 3
};

// Where the conductor's ohms come from.
enum class DropBasis {
    AcImpedance,   // R and XL of the AC impedance table
    DcResistance,  // the DC resistance of the conductor properties table, at unity power factor
};

enum class AcDropStatus {
    Ok,
    NoSize,          // the tables list no resistance for the size and metal
    BadPhases,       // not 1 or 3
    BadPowerFactor,  // not above 0 and at most 100 %
    BadInput,        // a length, voltage or current that is negative or not a number
};

struct AcVoltageDrop {
    AcDropStatus Status = AcDropStatus::BadInput;
    DropBasis Basis = DropBasis::AcImpedance;
    codes::Decimal Resistance = codes::Decimal::None();  // the table's R (the DC resistance on that basis)
    codes::Decimal Reactance = codes::Decimal::None();   // the table's XL; none on the DC basis
    RootSum PowerFactor;                                 // as a fraction: .85; 1 on the DC basis
    RootSum Sine;                                        // sin(arccos PF); 0 on the DC basis
    RootSum Impedance;                                   // Ze, ohms per 1000 ft
    RootSum VoltsDropped;
    RootSum Percent;  // of the source voltage; 0 without one
    bool HasPercent = false;
    double VoltsAtLoad = 0;  // printed only
    bool Ok() const { return Status == AcDropStatus::Ok; }
};

AcVoltageDrop CalculateAcVoltageDrop(const codes::CodeTables& tables, const AcVoltageDropInputs& in);

// The result texts as a screen prints them after its labels:
// "  0.1134 Ohms per 1000 ft", "  12.77 Volts", " 467.23 Volts",
// "   2.66 Percent" (or "No Source Voltage"), how Ze was found
// ("Ze = R 0.10 x PF 0.8500 + XL 0.054 x sin 0.5268", or "Not in Ch. 9 T9:
// DC resistance 0.0103 at PF 100 %"), and the line naming the table used.
struct AcVoltageDropLines {
    std::string Impedance, Dropped, AtLoad, Percent, Derivation, Edition;
};
AcVoltageDropLines AcVoltageDropText(const codes::CodeTables& tables, const AcVoltageDrop& drop);

}  // namespace sizing
