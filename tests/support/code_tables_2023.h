// The 2023 table set as the calculation tests read it, and the exact values
// they compare its results with.
#pragma once
#include "codes/code_tables.h"
#include "codes/edition.h"
#include "shell/exact.h"

inline const codes::CodeTables& Nec2023() { return codes::TablesFor(codes::Edition::Nec2023); }

// An exact value from its decimal text, as a table writes it: X("13.5").
inline shell::Exact X(const char* text) { return shell::Exact::Parse(text); }
