// Standard ampere ratings of fuses and inverse-time circuit breakers.
#include "codes/edition.h"
#include "reference/fixed_text.h"
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

using codes::CurrentEdition;
using codes::Edition;

namespace {

// Seven rows of six ratings, ascending down each column; a rating marked
// "*" is a fuse rating only.
const char* const Ratings[7][6] = {
    {"1*", "30", "80", "200", "500", "1600"},    {"3*", "35", "90", "225", "600", "2000"},
    {"6*", "40", "100", "250", "601*", "2500"},  {"10*", "45", "110", "300", "700", "3000"},
    {"15*", "50", "125", "350", "800", "4000"},  {"20*", "60", "150", "400", "1000", "5000"},
    {"25*", "70", "175", "450", "1200", "6000"},
};

// Where the digits of each column end; a "*" follows them.
const int DigitsEnd[6] = {2, 15, 28, 41, 55, 69};

}  // namespace

std::vector<std::string> FuseSizesLines() {
    std::vector<std::string> lines;
    for (const auto& row : Ratings) {
        std::string line;
        for (int c = 0; c < 6; ++c) {
            const std::string rating = row[c];
            const bool marked = rating.back() == '*';
            PutRight(line, DigitsEnd[c], marked ? rating.substr(0, rating.size() - 1) : rating);
            if (marked) PutText(line, DigitsEnd[c] + 1, "*");
        }
        lines.push_back(line);
        lines.push_back("");
    }
    lines.push_back("*  Fuse Rating Only.");
    return lines;
}

void FuseSizesScreen() {
    if (CurrentEdition() == Edition::Nec2023) return FuseSizes2023Screen();
    ShowFixedReference("STANDARD FUSE & BREAKER SIZES", 6, 6, FuseSizesLines());
}

}  // namespace reference
