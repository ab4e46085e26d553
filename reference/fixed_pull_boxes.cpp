// Standard pull and junction boxes and their volumes, in two lists side by
// side.
#include "codes/edition.h"
#include "reference/fixed_text.h"
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

using codes::CurrentEdition;
using codes::Edition;

namespace {

// Both fields are printed as text and nothing here works out the volume, so a changed size needs
// its volume changed by hand: 8 x 6 x 4 goes with "192".
struct PullBox {
    const char* Size;
    const char* Volume;  // the product of the three dimensions
};

// Paired by index with the other list, one line for each pair. The loop runs to 15, so an entry
// added to one list needs a partner in the other and a new count.
const PullBox Left[15] = {
    {"4 x 4 x 4", "64"},    {"6 x 4 x 4", "96"},    {"6 x 6 x 4", "144"},   {"6 x 6 x 6", "216"},
    {"8 x 6 x 4", "192"},   {"8 x 6 x 6", "288"},   {"8 x 6 x 8", "384"},   {"8 x 8 x 4", "256"},
    {"8 x 8 x 6", "384"},   {"8 x 8 x 8", "512"},   {"10 x 8 x 4", "320"},  {"10 x 8 x 6", "480"},
    {"10 x 10 x 4", "400"}, {"10 x 10 x 6", "600"}, {"10 x 10 x 8", "800"},
};

const PullBox Right[15] = {
    {"12 x 8 x 4", "384"},   {"12 x 8 x 6", "576"},   {"12 x 10 x 4", "480"},  {"12 x 10 x 6", "720"},
    {"12 x 12 x 4", "576"},  {"12 x 12 x 6", "864"},  {"12 x 12 x 8", "1152"}, {"15 x 12 x 4", "720"},
    {"15 x 12 x 6", "1080"}, {"18 x 12 x 4", "864"},  {"18 x 12 x 6", "1296"}, {"18 x 18 x 4", "1296"},
    {"18 x 18 x 6", "1944"}, {"24 x 18 x 6", "2592"}, {"24 x 24 x 6", "3456"},
};

}  // namespace

std::vector<std::string> PullBoxSizesLines() {
    // The headings are spaced by hand to stand over the columns used in the loop. The dashes cover
    // columns 1 to 30 and 42 to 71.
    std::vector<std::string> lines = {
        " Box Size           Volume                Box Size           Volume",
        " (Inches)        (Cubic Inch)             (Inches)        (Cubic Inch)",
        std::string(30, '-') + std::string(11, ' ') + std::string(30, '-'),
    };
    for (int i = 0; i < 15; ++i) {
        std::string line;
        // Right-aligned on column 10; the eleven-character sizes end in 11.
        const int length = static_cast<int>(std::string(Left[i].Size).size());
        // "8 x 6 x 4" has nine characters and takes columns 2 to 10. "10 x 10 x 4" has eleven, and
        // ending in column 10 it would have to start before column 1, so it ends in 11.
        PutRight(line, length > 10 ? length : 10, Left[i].Size);
        PutText(line, 22, Left[i].Volume);
        // The second list is aligned on its left edge, unlike the first.
        PutText(line, 43, Right[i].Size);
        PutText(line, 63, Right[i].Volume);
        lines.push_back(line);
    }
    return lines;
}

void PullBoxSizesScreen() {
    if (CurrentEdition() == Edition::Nec2023) return PullBoxSizes2023Screen();
    // Three heading lines and fifteen pairs take rows 4 to 21, above the prompt on row 24.
    ShowFixedReference("STANDARD PULL & JUNCTION BOXES", 4, 5, PullBoxSizesLines());
}

}  // namespace reference
