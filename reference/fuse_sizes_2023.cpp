// Table 240.6(A) of the 2023 NEC: the standard ampere ratings of fuses and
// inverse time circuit breakers, the ratings for fuses only marked.
#include "codes/nec2023_tables.h"
#include "reference/fixed_text.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

using codes::YesNo;

namespace {

// The page is printed from column 2, so a line's columns are the screen's
// less one; the ratings stand where the built-in page has them.
constexpr int PageCol = 2;
constexpr int Columns = 6;
const int DigitsEnd[Columns] = {6, 19, 32, 45, 59, 73};

std::string Centred(const std::string& text) {
    std::string line;
    PutCentred(line, 1, 78, text);
    return line;
}

}  // namespace

std::vector<std::string> FuseSizes2023Lines() {
    const std::vector<codes::StandardRating> ratings = Nec2023Tables().StandardRatings();
    std::vector<std::string> lines = {
        Centred(TableName(codes::Topic::StandardRatings)),
        Centred("Standard Ampere Ratings for Fuses and Inverse Time Circuit Breakers"),
        "",
    };
    // Ascending down each of the six columns.
    const size_t rows = (ratings.size() + Columns - 1) / Columns;
    for (size_t r = 0; r < rows; ++r) {
        std::string line;
        for (size_t c = 0; c < Columns && c * rows + r < ratings.size(); ++c) {
            const codes::StandardRating& rating = ratings[c * rows + r];
            PutRight(line, DigitsEnd[c], std::to_string(rating.Amps));
            if (rating.FuseOnly) PutText(line, DigitsEnd[c] + 1, "*");
        }
        lines.push_back(line);
        if (r + 1 < rows) lines.push_back("");
    }
    lines.push_back("");
    lines.push_back("    *  Fuse Rating Only.");
    // A rating that was for fuses only in the edition before.
    for (const auto& row : codes::nec2023::Table240_6A)
        if (row.FuseOnly == YesNo::No && row.FuseOnly2020 == YesNo::Yes)
            lines.push_back(std::string("    ") + row.Rating.Text() +
                            " A: a breaker rating too from 2023 on (2020: fuses only).");
    return lines;
}

void FuseSizes2023Screen() { ShowFixedReference("STANDARD FUSE & BREAKER SIZES", 4, PageCol, FuseSizes2023Lines()); }

}  // namespace reference
