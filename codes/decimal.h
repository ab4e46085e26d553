// The cells of a code table as the table prints them. A number keeps its
// exact decimal text ("50", "0.0097", "1.2"), so a decision can be taken on
// the exact value (as a scaled integer) while a screen prints it from the
// single-precision value. A cell the table leaves blank or prints as a
// dash is the "none" value, text "-".
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/exact.h"
#include "shell/numbers.h"

namespace codes {

class Decimal {
public:
    // `text` is a plain decimal ("12", "0.25", "2.0") or "-" for none;
    // the tables are generated from their CSV files, so every text is one
    // of the two.
    constexpr Decimal(const char* text) : text_(text) {}
    static constexpr Decimal None() { return Decimal("-"); }

    bool IsNone() const;
    // Exactly as the table prints it ("2.0" stays "2.0"); "-" for none.
    const char* Text() const { return text_; }
    // The nearest single-precision value; 0 for none.
    shell::Single Value() const;
    // The value as a whole number of its smallest printed unit: "2.0"
    // gives 20 with 1 place, "0.0097" gives 97 with 4. None gives 0 and 0.
    int64_t Units() const;
    int Places() const;
    // The value times 10^places, exact when places >= Places() (a smaller
    // count drops the digits beyond it, towards zero). Scaled(2) of "0.25"
    // is 25, of "1" is 100.
    int64_t Scaled(int places) const;
    // The exact value a decision is taken on; invalid for none.
    shell::Exact ExactValue() const { return shell::Exact::Parse(text_); }

private:
    const char* text_;
};

// -1, 0 or 1 as a is below, equal to or above b, on the exact values
// ("2.0" equals "2"). None sorts below every number.
int CompareDecimal(Decimal a, Decimal b);

// How many independent sources stand behind a row (the data set's
// `backing` column): at least two that agree, only one, or one that
// disagrees with the value kept (the dissent is in the row's note).
enum class Backing : int8_t { TwoPlusAgree, OneSource, Disputed };
const char* BackingName(Backing backing);  // "two_plus_agree", "one_source", "disputed"

// A yes/no cell, with "-" where the table gives neither.
enum class YesNo : int8_t { No, Yes, None };
const char* YesNoName(YesNo value);  // "no", "yes", "-"

// A constant table: its rows in the order the Code prints them.
template <class Row>
struct TableView {
    const Row* Rows;
    std::size_t Count;
    const Row* begin() const { return Rows; }
    const Row* end() const { return Rows + Count; }
    std::size_t size() const { return Count; }
    const Row& operator[](std::size_t i) const { return Rows[i]; }
};

}  // namespace codes
