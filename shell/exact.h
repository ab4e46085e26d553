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
