/*
 * Turns the printed text of a table cell into a number each time it is asked, with nothing cached.
 * Printing goes through a single-precision value, while decisions use the digits as an integer
 * with a count of decimal places. CompareDecimal brings both cells to the larger count, so no
 * digit is lost.
 */
#include "codes/decimal.h"

#include <charconv>
#include <cstring>

namespace codes {

using shell::Single;

bool Decimal::IsNone() const { return std::strcmp(text_, "-") == 0; }

Single Decimal::Value() const {
    if (IsNone()) return 0;
    // from_chars reads the decimal point whatever the locale says.
    Single value = 0;
    std::from_chars(text_, text_ + std::strlen(text_), value);
    return value;
}

int64_t Decimal::Units() const {
    int64_t units = 0;
    if (IsNone()) return units;
    for (const char* p = text_; *p; ++p)
        if (*p >= '0' && *p <= '9') units = units * 10 + (*p - '0');
    return units;
}

int Decimal::Places() const {
    if (IsNone()) return 0;
    const char* point = std::strchr(text_, '.');
    return point ? static_cast<int>(std::strlen(point + 1)) : 0;
}

int64_t Decimal::Scaled(int places) const {
    int64_t units = Units();
    // At most one loop runs: "2.0" starts as 20 and becomes 200 for 2 places, or 2 for 0.
    for (int p = Places(); p < places; ++p) units *= 10;
    for (int p = Places(); p > places; --p) units /= 10;
    return units;
}

int CompareDecimal(Decimal a, Decimal b) {
    // A number counts as 1 and none as 0, so two nones compare equal.
    if (a.IsNone() || b.IsNone()) return (a.IsNone() ? 0 : 1) - (b.IsNone() ? 0 : 1);
    const int places = a.Places() > b.Places() ? a.Places() : b.Places();
    const int64_t x = a.Scaled(places), y = b.Scaled(places);
    return x < y ? -1 : (x > y ? 1 : 0);
}

const char* BackingName(Backing backing) {
    switch (backing) {
    case Backing::TwoPlusAgree: return "two_plus_agree";
    case Backing::OneSource: return "one_source";
    case Backing::Disputed: return "disputed";
    }
    return "";
}

const char* YesNoName(YesNo value) {
    switch (value) {
    case YesNo::No: return "no";
    case YesNo::Yes: return "yes";
    case YesNo::None: return "-";
    }
    return "";
}

}  // namespace codes
