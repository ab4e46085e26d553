// The raceway type of a sizing screen, picked from a list of the types the
// raceway area table has.
#pragma once
#include <string>

#include "codes/code_tables.h"

namespace sizing {

// The type's name as a list line shows it: "EMT      Electrical Metallic Tubing".
std::string RacewayTypeLine(const std::string& racewayType);

// Opens the list on the current type; a type chosen replaces it, Esc
// keeps it. True when a type was chosen.
bool PickRacewayType(const codes::CodeTables& tables, std::string& racewayType);

}  // namespace sizing
