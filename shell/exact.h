// Exact rational numbers: the quantities a calculation decides on (a table
// row, a size, a branch, a message). A typed "10.9" is 109/10 here, not the
// binary single beside it, so a value a millionth above a limit is above it
// and 50 x .94 is 47 exactly.
//
// Numerator and denominator are 128-bit integers kept in lowest terms with
// a positive denominator. Arithmetic whose result does not fit makes the
// value invalid (it never wraps); so do a division by zero and bad text.
// Comparison is exact and cannot overflow. Any comparison with an invalid
// value is false, != included.
#pragma once
#include <ostream>
#include <string>

#include "shell/numbers.h"

namespace shell {

__extension__ typedef __int128 ExactInt;

class Exact {
public:
    Exact();  // 0
    Exact(long long whole);
    Exact(int whole) : Exact(static_cast<long long>(whole)) {}

    // A decimal as typed or as a table holds it: optional blanks around it,
    // a sign, digits with at most one point, an optional exponent ("1.5E+07",
    // "2e-3"). "10.9", ".97", "-3", " 12 ". Anything else is invalid.
    static Exact Parse(const std::string& decimalText);
    // The decimal a single-precision value stands for: its 7 significant
    // digits, as the free number form prints them (a computed 2.0000002
    // gives 2). NaN, infinity and magnitudes beyond the 128-bit range give
    // an invalid value.
    static Exact OfSingle(double v);
    // num / den; a zero denominator gives an invalid value.
    static Exact Ratio(long long num, long long den);
    // The exact binary value of a double (a computed cosine, say), for
    // comparing it with a decimal at its full precision. Invalid when it is
    // not finite or needs more than 128 bits.
    static Exact OfBinary(double v);

    bool Valid() const { return valid_; }
    double ToDouble() const;  // NaN when invalid
    // "num/den" or "num" (for test messages), "invalid".
    std::string Text() const;

    ExactInt Numerator() const { return num_; }
    ExactInt Denominator() const { return den_; }
    // -1, 0 or 1; 0 for an invalid value.
    int Sign() const;
    // The largest whole number not above the value (invalid stays invalid).
    Exact Floor() const;

    friend Exact operator+(Exact a, Exact b);
    friend Exact operator-(Exact a, Exact b);
    friend Exact operator*(Exact a, Exact b);
    friend Exact operator/(Exact a, Exact b);
    friend Exact operator-(Exact a);

    friend bool operator==(const Exact& a, const Exact& b);
    friend bool operator!=(const Exact& a, const Exact& b);
    friend bool operator<(const Exact& a, const Exact& b);
    friend bool operator<=(const Exact& a, const Exact& b);
    friend bool operator>(const Exact& a, const Exact& b);
    friend bool operator>=(const Exact& a, const Exact& b);

private:
    static Exact Invalid();
    // Builds num / den in lowest terms; invalid when den is 0.
    static Exact Make(ExactInt num, ExactInt den);
    // -1, 0 or 1 for a against b; both must be valid.
    static int Compare(const Exact& a, const Exact& b);

    ExactInt num_;
    ExactInt den_;
    bool valid_;
};

inline std::ostream& operator<<(std::ostream& os, const Exact& e) { return os << e.Text(); }

// ------------------------------------------------------------ table values

namespace exact_detail {
constexpr long long Pow10(int places) { return places <= 0 ? 1 : 10 * Pow10(places - 1); }
// The shortest decimal, at most 12 places, whose nearest single is the
// single of v: 7.77f gives 777 units at 2 places.
struct ShortestDecimal {
    long long Units = 0;
    int Places = 0;
    constexpr explicit ShortestDecimal(double v) {
        const float f = static_cast<float>(v);
        const bool negative = f < 0;
        const double m = negative ? -static_cast<double>(f) : static_cast<double>(f);
        if (!(m < 1e15)) {  // beyond what a table holds: the whole part, saturated
            Units = static_cast<long long>(m < 9e18 ? m : 9e18) * (negative ? -1 : 1);
            return;
        }
        for (int p = 0; p <= 12; ++p) {
            const long long u = static_cast<long long>(m * static_cast<double>(Pow10(p)) + 0.5);
            if (static_cast<float>(static_cast<double>(u) / static_cast<double>(Pow10(p))) == (negative ? -f : f)) {
                Units = negative ? -u : u;
                Places = p;
                return;
            }
        }
        Units = static_cast<long long>(m * 1e12 + 0.5) * (negative ? -1 : 1);
        Places = 12;
    }
};
// The digits of a numeric literal, as units and decimal places.
template <char... C>
struct LiteralDigits {
    static constexpr long long Units() {
        long long units = 0;
        for (char c : {C...})
            if (c >= '0' && c <= '9') units = units * 10 + (c - '0');
        return units;
    }
    static constexpr int Places() {
        int places = 0;
        bool point = false;
        for (char c : {C...}) {
            if (point) ++places;
            if (c == '.') point = true;
        }
        return places;
    }
};
}  // namespace exact_detail

// A table value as the table prints it: units x 10^-places (.0766 is 766
// units at 4 places). The single the calculations compute with and the
// exact decimal they decide on both come from it. Written in a table with
// the _d suffix: .0766_d, 20_d, or a plain whole number.
class TableDecimal {
public:
    constexpr TableDecimal(int whole = 0) : units_(whole), places_(0) {}
    constexpr TableDecimal(long long units, int places) : units_(units), places_(places) {}
    // A value handed over as a number (a test's expected row): the
    // shortest decimal that gives its single.
    constexpr TableDecimal(double v)
        : units_(exact_detail::ShortestDecimal(v).Units), places_(exact_detail::ShortestDecimal(v).Places) {}
    // The nearest single to the decimal.
    constexpr operator Single() const {
        return static_cast<Single>(static_cast<double>(units_) / static_cast<double>(exact_detail::Pow10(places_)));
    }
    Exact ToExact() const { return Exact::Ratio(units_, exact_detail::Pow10(places_)); }
    // The decimal as written: "0.0766", "20".
    std::string Text() const;

private:
    long long units_;
    int places_;
};

template <char... C>
constexpr TableDecimal operator""_d() {
    return TableDecimal(exact_detail::LiteralDigits<C...>::Units(), exact_detail::LiteralDigits<C...>::Places());
}

// ------------------------------------------------------------------ numbers

// A number as a calculation carries it: the single it computes and prints
// with (Value), beside the exact decimal its decisions are taken on
// (Decimal). It reads as its single wherever a Single is wanted.
//
// Made from a float, a double or an int, the decimal is the one the value
// is written as with at most 7 significant digits (12.1f is 121/10): the
// form for literals and for values handed over as numbers. A typed entry
// comes from its text (Typed), a table value from its decimal, a computed
// quantity from the exact arithmetic beside the single one.
struct Number {
    Single Value = 0;
    Exact Decimal;

    Number() = default;
    Number(int whole) : Value(static_cast<Single>(whole)), Decimal(whole) {}
    Number(float v) : Value(v), Decimal(Exact::OfSingle(v)) {}
    Number(double v) : Value(static_cast<Single>(v)), Decimal(Exact::OfSingle(v)) {}
    Number(const TableDecimal& d) : Value(d), Decimal(d.ToExact()) {}
    Number(Single value, const Exact& decimal) : Value(value), Decimal(decimal) {}
    // The leading number of a typed text, as a form reads it: the single of
    // LeadingValue and the decimal written there ("10.9" is 109/10; "" and
    // "abc" are 0; "1.2.3" is 1.2).
    static Number Typed(const std::string& text);

    operator Single() const { return Value; }
};

// The exact decimal of the leading number of a text, by the rule of
// LeadingValue; 0 when there is none.
Exact LeadingDecimal(const std::string& text);

// The nearest whole number to an exact value, a half going to the even one;
// invalid stays invalid.
Exact RoundHalfEvenExact(const Exact& v);

}  // namespace shell
