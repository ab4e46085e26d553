// Cubic-inch capacities of the common metal boxes, in two lists side by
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

// The capacity is kept as text so that "18.0" prints with its zero.
struct BoxEntry {
    const char* Type;
    const char* CubicInches;
};

// Left[i] and Right[i] share a printed line, and the device boxes run on from the foot of this
// list to the top of the other. Both arrays and the loop that prints them use the length 12, so
// they have to change together.
const BoxEntry Left[12] = {
    {"4 x 1 1/4 Round or Oct.", "12.5"}, {"4 x 1 1/2 Round or Oct.", "15.5"}, {"4 x 2 1/8 Round or Oct.", "21.5"},
    {"4 x 1 1/4 Square", "18.0"},        {"4 x 1 1/2 Square", "21.0"},        {"4 x 2 1/8 Square", "30.3"},
    {"4 11/16 x 1 1/4 Square", "25.5"},  {"4 11/16 x 1 1/2 Square", "29.5"},  {"4 11/16 x 2 1/8 Square", "42.0"},
    {"3 x 2 x 1 1/2 Device", "7.5"},     {"3 x 2 x 2 Device", "10.0"},        {"3 x 2 x 2 1/4 Device", "10.5"},
};

const BoxEntry Right[12] = {
    {"3 x 2 x 2 1/2 Device", "12.5"},       {"3 x 2 x 2 3/4 Device", "14.0"},
    {"3 x 2 x 3 1/2 Device", "18.0"},       {"4 x 2 1/8 x 1 1/2 Device", "10.3"},
    {"4 x 2 1/8 x 1 7/8 Device", "13.0"},   {"4 x 2 1/8 x 2 1/8 Device", "14.5"},
    {"3 3/4 x 2 x 2 1/2 Masonry", "14.0"},  {"3 3/4 x 2 x 3 1/2 Masonry", "21.0"},
    {"FS 1 3/4 single cover/gang", "13.5"}, {"FD 2 3/8 single cover/gang", "18.0"},
    {"FS 1 3/4 multi cover/gang", "18.0"},  {"FD 2 3/8 multi cover/gang", "24.0"},
};

// Each list: where its box types start, where its capacities end.
struct ListColumns {
    int Type, CapacityEnd;
};
// The capacities have one decimal each, so ending them in the same column lines up the points:
// "7.5" takes columns 29 to 31 and "12.5" columns 28 to 31.
const ListColumns Lists[2] = {{1, 31}, {42, 74}};

}  // namespace

std::vector<std::string> BoxCapacitiesLines() {
    std::vector<std::string> lines(3);
    for (const ListColumns& l : Lists) {
        // The offset 27 gives columns 28 and 69. "Inches" below then ends in columns 33 and 74,
        // level with the end of its 33 dashes.
        PutText(lines[0], l.Type + 27, "Cubic");
        PutText(lines[1], l.Type, "Metal Box Type:");
        PutText(lines[1], l.Type + 27, "Inches");
        PutText(lines[2], l.Type, std::string(33, '-'));
    }
    for (int i = 0; i < 12; ++i) {
        std::string line;
        PutText(line, Lists[0].Type, Left[i].Type);
        PutRight(line, Lists[0].CapacityEnd, Left[i].CubicInches);
        PutText(line, Lists[1].Type, Right[i].Type);
        PutRight(line, Lists[1].CapacityEnd, Right[i].CubicInches);
        lines.push_back(line);
    }
    return lines;
}

void BoxCapacitiesScreen() {
    if (CurrentEdition() == Edition::Nec2023) return BoxCapacities2023Screen();
    // Three heading lines and twelve entries fill rows 5 to 19, clear of the prompt on row 24.
    // Column 74 of a line lands on screen column 77.
    ShowFixedReference("BOX CAPACITIES", 5, 4, BoxCapacitiesLines());
}

}  // namespace reference
