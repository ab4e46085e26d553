/*
 * Does fraction arithmetic that gives either the precise result or an invalid value. Text and
 * floating-point values enter through Parse, OfSingle and OfBinary, and Make reduces the terms and
 * moves the sign to the numerator, a form the operators rely on. Overflow is caught by MulChecked
 * and AddChecked, and an invalid operand makes the result invalid too. Compare avoids overflow by
 * using 256-bit products. The functions at the end print table values, read typed numbers and
 * round.
 */
#include "shell/exact.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace shell {

namespace {

__extension__ typedef unsigned __int128 ExactUInt;

// The largest magnitude kept. The most negative 128-bit value is left out
// so that every kept value can be negated.
constexpr ExactInt MaxMagnitude = static_cast<ExactInt>(~static_cast<ExactUInt>(0) >> 1);

// Negating v cannot overflow, because the most negative value is kept out by Make and the checked
// helpers.
ExactUInt Magnitude(ExactInt v) { return v < 0 ? static_cast<ExactUInt>(-v) : static_cast<ExactUInt>(v); }

// Euclid's method. Gcd(0, b) is b, so Make turns a zero numerator into 0/1; the result is 0 only
// when both arguments are.
ExactUInt Gcd(ExactUInt a, ExactUInt b) {
    while (b != 0) {
        const ExactUInt t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// out may be the same variable as a or b, since those are passed by value. It is written even on
// failure, so a caller must drop it when this returns false. The second test rejects the most
// negative value, which the builtin accepts.
bool MulChecked(ExactInt a, ExactInt b, ExactInt& out) {
    return !__builtin_mul_overflow(a, b, &out) && out >= -MaxMagnitude;
}
bool AddChecked(ExactInt a, ExactInt b, ExactInt& out) {
    return !__builtin_add_overflow(a, b, &out) && out >= -MaxMagnitude;
}

// A 256-bit unsigned number as four 64-bit limbs, least significant first.
struct Wide {
    unsigned long long Limb[4];
};

// The full 256-bit product of two 128-bit magnitudes.
Wide WideProduct(ExactUInt a, ExactUInt b) {
    const unsigned long long x[2] = {static_cast<unsigned long long>(a), static_cast<unsigned long long>(a >> 64)};
    const unsigned long long y[2] = {static_cast<unsigned long long>(b), static_cast<unsigned long long>(b >> 64)};
    Wide w{{0, 0, 0, 0}};
    for (int i = 0; i < 2; ++i) {
        ExactUInt carry = 0;
        for (int j = 0; j < 2; ++j) {
            // This sum cannot overflow: with M = 2^64 - 1, the largest case is M x M + M + M =
            // 2^128 - 1.
            const ExactUInt t = static_cast<ExactUInt>(x[i]) * y[j] + w.Limb[i + j] + carry;
            w.Limb[i + j] = static_cast<unsigned long long>(t);
            carry = t >> 64;
        }
        // No earlier round has written this limb, so the carry is stored rather than added.
        w.Limb[i + 2] = static_cast<unsigned long long>(carry);
    }
    return w;
}

int CompareWide(const Wide& a, const Wide& b) {
    // The most significant limb that differs decides.
    for (int i = 3; i >= 0; --i) {
        if (a.Limb[i] != b.Limb[i]) return a.Limb[i] < b.Limb[i] ? -1 : 1;
    }
    return 0;
}

std::string IntText(ExactInt v) {
    if (v == 0) return "0";
    ExactUInt m = Magnitude(v);
    std::string s;
    while (m != 0) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    }
    return v < 0 ? "-" + s : s;
}

}  // namespace

Exact::Exact() : num_(0), den_(1), valid_(true) {}
Exact::Exact(long long whole) : num_(whole), den_(1), valid_(true) {}

// The terms still read 0/1, so valid_ is the only mark of an invalid value and must be tested
// before num_ or den_ is used.
Exact Exact::Invalid() {
    Exact e;
    e.valid_ = false;
    return e;
}

Exact Exact::Make(ExactInt num, ExactInt den) {
    // The range check has to come before the sign change, which would overflow on the most
    // negative value.
    if (den == 0 || num < -MaxMagnitude || den < -MaxMagnitude) return Invalid();
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // den is not 0 here, so neither is g. For 6/-4 the terms are now -6 and 4, g is 2 and the
    // result is -3/2.
    const ExactUInt g = Gcd(Magnitude(num), static_cast<ExactUInt>(den));
    Exact e;
    e.num_ = num / static_cast<ExactInt>(g);
    e.den_ = den / static_cast<ExactInt>(g);
    return e;
}

Exact Exact::Ratio(long long num, long long den) { return Make(num, den); }

// Collects the digits as one whole number and counts decimal places in scale: "10.9" gives 109 and
// -1, hence 109/10, and "1.5E+07" gives 15 and -1 + 7 = 6, hence 15000000.
Exact Exact::Parse(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    ExactInt mantissa = 0;
    int scale = 0;  // the value is mantissa x 10^scale
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            if (!MulChecked(mantissa, 10, mantissa) || !AddChecked(mantissa, c - '0', mantissa)) return Invalid();
            if (point) --scale;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // At least one digit is needed on either side of the point: "5." and ".97" pass, "." and "-"
    // do not.
    if (!digits) return Invalid();
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '-' || text[i] == '+')) expNegative = text[i++] == '-';
        int exponent = 0;
        bool expDigits = false;
        for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            expDigits = true;
            // Further digits are read but no longer added, so exponent stays at or below 99999 and
            // cannot overflow.
            if (exponent < 10000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (!expDigits) return Invalid();
        scale += expNegative ? -exponent : exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return Invalid();
    // Zero is settled before the power is built, so "0e500" is 0 and not invalid.
    if (mantissa == 0) return Exact();
    ExactInt power = 1;
    for (int k = 0; k < (scale < 0 ? -scale : scale); ++k) {
        // 10^38 is the largest power that fits, so a huge scale ends the loop here early.
        if (!MulChecked(power, 10, power)) return Invalid();
    }
    if (negative) mantissa = -mantissa;
    if (scale >= 0) {
        ExactInt num;
        if (!MulChecked(mantissa, power, num)) return Invalid();
        return Make(num, 1);
    }
    return Make(mantissa, power);
}

Exact Exact::OfSingle(double v) {
    if (!std::isfinite(v)) return Invalid();
    const float f = static_cast<float>(v);
    // A finite double can still be too large for a single.
    if (!std::isfinite(f)) return Invalid();
    char buf[64];
    // Six places after the first digit make 7 significant ones: 0.1 prints as 1.000000e-01, which
    // Parse reduces to 1/10. A tiny value such as 1e-33 needs a denominator of 10^39 and becomes
    // invalid.
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(f));
    return Parse(buf);
}

Exact Exact::OfBinary(double v) {
    if (!std::isfinite(v)) return Invalid();
    if (v == 0) return Exact();
    int exponent = 0;
    const double fraction = std::frexp(v, &exponent);  // v = fraction x 2^exponent, 0.5 <= |fraction| < 1
    // A double has at most 53 significant bits, so this scaling leaves a whole number and the cast
    // loses nothing. For 0.75 it is 3 x 2^51, which over 2^53 reduces to 3/4.
    const long long mantissa = static_cast<long long>(std::ldexp(fraction, 53));
    exponent -= 53;
    if (exponent >= 0) {
        // The mantissa is at most 2^53 in size, so a shift of up to 70 keeps the product within
        // 2^123.
        if (exponent > 70) return Invalid();
        return Make(static_cast<ExactInt>(mantissa) * (static_cast<ExactInt>(1) << exponent), 1);
    }
    if (-exponent > 126) {
        // Drop trailing zero bits of the mantissa before giving up.
        long long m = mantissa;
        // 2^126 is the largest power of two a denominator can hold. 2^-100 arrives as 2^52 x
        // 2^-152, and 26 halvings make it 2^26 / 2^126. The mantissa is not 0, so the loop ends.
        while (-exponent > 126 && m % 2 == 0) {
            m /= 2;
            ++exponent;
        }
        if (-exponent > 126) return Invalid();
        return Make(m, static_cast<ExactInt>(1) << -exponent);
    }
    return Make(mantissa, static_cast<ExactInt>(1) << -exponent);
}

double Exact::ToDouble() const {
    if (!valid_) return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(static_cast<long double>(num_) / static_cast<long double>(den_));
}

std::string Exact::Text() const {
    if (!valid_) return "invalid";
    return den_ == 1 ? IntText(num_) : IntText(num_) + "/" + IntText(den_);
}

int Exact::Sign() const {
    if (!valid_ || num_ == 0) return 0;
    return num_ < 0 ? -1 : 1;
}

Exact Exact::Floor() const {
    if (!valid_) return *this;
    ExactInt q = num_ / den_;
    // Integer division cuts towards zero, so a negative value with a remainder goes one lower:
    // -7/2 gives -3, then -4.
    if (num_ % den_ != 0 && num_ < 0) --q;
    return Make(q, 1);
}

// For 1/6 + 1/4, g is 2, the numerators become 2 and 3, and the sum is 5/12. The steps are checked
// before Make reduces, so a sum can be invalid even if its lowest terms would fit.
Exact operator+(Exact a, Exact b) {
    if (!a.valid_ || !b.valid_) return Exact::Invalid();
    // a/b + c/d over the least common denominator.
    const ExactInt g = static_cast<ExactInt>(Gcd(static_cast<ExactUInt>(a.den_), static_cast<ExactUInt>(b.den_)));
    ExactInt left, right, num, den;
    if (!MulChecked(a.num_, b.den_ / g, left) || !MulChecked(b.num_, a.den_ / g, right) ||
        !AddChecked(left, right, num) || !MulChecked(a.den_, b.den_ / g, den))
        return Exact::Invalid();
    return Exact::Make(num, den);
}

// Changing the sign leaves the terms reduced, so Make is not needed.
Exact operator-(Exact a) {
    if (!a.valid_) return a;
    a.num_ = -a.num_;
    return a;
}

Exact operator-(Exact a, Exact b) { return a + (-b); }

// For 3/4 x 8/9, g1 is 3 and g2 is 4, which leaves 1 x 2 over 1 x 3, or 2/3.
Exact operator*(Exact a, Exact b) {
    if (!a.valid_ || !b.valid_) return Exact::Invalid();
    // Cancel across first, so that only a result that does not fit fails.
    const ExactInt g1 = static_cast<ExactInt>(Gcd(Magnitude(a.num_), static_cast<ExactUInt>(b.den_)));
    const ExactInt g2 = static_cast<ExactInt>(Gcd(Magnitude(b.num_), static_cast<ExactUInt>(a.den_)));
    if (g1 == 0 || g2 == 0) return Exact();  // a numerator is 0
    ExactInt num, den;
    if (!MulChecked(a.num_ / g1, b.num_ / g2, num) || !MulChecked(a.den_ / g2, b.den_ / g1, den))
        return Exact::Invalid();
    return Exact::Make(num, den);
}

Exact operator/(Exact a, Exact b) {
    if (!a.valid_ || !b.valid_ || b.num_ == 0) return Exact::Invalid();
    // Swapped terms are still in lowest form; only the sign must move so that the denominator
    // stays positive: -2/3 becomes -3/2.
    Exact reciprocal;
    reciprocal.num_ = b.num_ < 0 ? -b.den_ : b.den_;
    reciprocal.den_ = b.num_ < 0 ? -b.num_ : b.num_;
    return a * reciprocal;
}

int Exact::Compare(const Exact& a, const Exact& b) {
    const int sa = a.Sign(), sb = b.Sign();
    if (sa != sb) return sa < sb ? -1 : 1;
    if (sa == 0) return 0;
    // Same sign: compare |a.num| x b.den with |b.num| x a.den in full.
    const int c = CompareWide(WideProduct(Magnitude(a.num_), static_cast<ExactUInt>(b.den_)),
                              WideProduct(Magnitude(b.num_), static_cast<ExactUInt>(a.den_)));
    // Among negative values the larger magnitude is the smaller number: for -3/4 and -1/2 the
    // products are 6 and 4, so c is 1 and the answer -1.
    return sa > 0 ? c : -c;
}

// Validity is tested in each operator, so with an invalid operand !(a < b) is true while a >= b is
// false; the two are not interchangeable.
bool operator==(const Exact& a, const Exact& b) { return a.valid_ && b.valid_ && Exact::Compare(a, b) == 0; }
bool operator!=(const Exact& a, const Exact& b) { return a.valid_ && b.valid_ && Exact::Compare(a, b) != 0; }
bool operator<(const Exact& a, const Exact& b) { return a.valid_ && b.valid_ && Exact::Compare(a, b) < 0; }
bool operator<=(const Exact& a, const Exact& b) { return a.valid_ && b.valid_ && Exact::Compare(a, b) <= 0; }
bool operator>(const Exact& a, const Exact& b) { return a.valid_ && b.valid_ && Exact::Compare(a, b) > 0; }
bool operator>=(const Exact& a, const Exact& b) { return a.valid_ && b.valid_ && Exact::Compare(a, b) >= 0; }

std::string TableDecimal::Text() const {
    std::string digits = std::to_string(units_ < 0 ? -units_ : units_);
    if (places_ > 0) {
        // Zeros are added until one digit stands before the point: 766 units at 4 places become
        // "00766", then "0.0766".
        if (static_cast<int>(digits.size()) <= places_)
            digits.insert(0, static_cast<size_t>(places_ + 1) - digits.size(), '0');
        digits.insert(digits.size() - static_cast<size_t>(places_), ".");
    }
    return units_ < 0 ? "-" + digits : digits;
}

// Text without a number gives 0, but a number too long for Parse gives an invalid value.
Exact LeadingDecimal(const std::string& text) {
    const std::string number = LeadingNumberText(text);
    return number.empty() ? Exact() : Exact::Parse(number);
}

// Both halves are read from the text itself, so the decimal does not carry the rounding of the
// single.
Number Number::Typed(const std::string& text) { return Number(LeadingValue(text), LeadingDecimal(text)); }

Exact RoundHalfEvenExact(const Exact& v) {
    if (!v.Valid()) return v;
    const Exact whole = v.Floor();
    // Floor rounds down for negative values too, so rest lies from 0 up to but not including 1.
    // For -3/2, whole is -2 and rest is 1/2, and the even neighbour is -2.
    const Exact rest = v - whole;
    const Exact half = Exact::Ratio(1, 2);
    if (rest > half) return whole + Exact(1);
    if (rest < half) return whole;
    // Exactly a half: to the even neighbour.
    return (whole.Numerator() % 2 == 0) ? whole : whole + Exact(1);
}

}  // namespace shell
