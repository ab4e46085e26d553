/*
 * Offers the raceway types of the code tables in a list and writes the chosen one into the
 * caller's string. The pick comes back as a position and is looked up in the table's own types, so
 * the descriptive names affect only what is displayed.
 */
#include "sizing/raceway_choice.h"

#include <vector>

#include "shell/dialogs.h"
#include "shell/numbers.h"

namespace sizing {

using shell::PickFromList;

namespace {

// Type is compared exactly with the table's spelling.
struct RacewayName {
    const char* Type;
    const char* Name;
};

// clang-format off
const RacewayName Names[] = {
    {"EMT",    "Electrical Metallic Tubing"},
    {"ENT",    "Electrical Nonmetallic Tubing"},
    {"FMC",    "Flexible Metal Conduit"},
    {"IMC",    "Intermediate Metal Conduit"},
    {"LFNC-A", "Liquidtight Flexible Nonmetallic, Type A"},
    {"LFNC-B", "Liquidtight Flexible Nonmetallic, Type B"},
    {"LFNC-C", "Liquidtight Flexible Nonmetallic, Type C"},
    {"LFMC",   "Liquidtight Flexible Metal Conduit"},
    {"RMC",    "Rigid Metal Conduit"},
    {"PVC-80", "Rigid PVC Conduit, Schedule 80"},
    {"PVC-40", "Rigid PVC Conduit, Schedule 40 And HDPE"},
    {"PVC-A",  "Type A Rigid PVC Conduit"},
    {"PVC-EB", "Type EB Rigid PVC Conduit"},
};
// clang-format on

}  // namespace

std::string RacewayTypeLine(const std::string& racewayType) {
    std::string line = racewayType;
    // Padding to 9 lines the names up: "EMT" gets six blanks, "LFNC-A" three.
    line.resize(9, ' ');
    for (const RacewayName& n : Names)
        if (racewayType == n.Type) return line + n.Name;
    // A type without a name here is still listed, by its bare type.
    return racewayType;
}

bool PickRacewayType(const codes::CodeTables& tables, std::string& racewayType) {
    const std::vector<std::string> types = tables.RacewayTypes();
    if (types.empty()) return false;
    std::vector<std::string> lines;
    // Counted from 1; the first line is current when the type is not found.
    int16_t current = 1;
    for (size_t i = 0; i < types.size(); ++i) {
        lines.push_back(RacewayTypeLine(types[i]));
        if (types[i] == racewayType) current = static_cast<int16_t>(i + 1);
    }
    const int chosen = PickFromList(0, 0, 1, lines, current, "RACEWAY");
    if (chosen == 0) return false;
    racewayType = types[static_cast<size_t>(chosen - 1)];
    return true;
}

}  // namespace sizing
