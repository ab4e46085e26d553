// Which code edition the program's tables and rules follow. It is chosen
// once at start (`korvane --edition 2023`) and read by every screen.
//   builtin  the built-in tables, numbered as the Code was before 2002
//            (the default: `korvane` alone runs them)
//   2023     the 2023 National Electrical Code (codes/nec2023.h)
#pragma once
#include <string>

namespace codes {

enum class Edition { Builtin, Nec2023 };

struct EditionInfo {
    Edition Value;
    const char* Name;   // what the user types after --edition: "builtin", "2023"
    const char* Title;  // how a screen names it: "built-in tables", "NEC 2023"
};

// Every edition, the default first.
extern const EditionInfo Editions[2];

// The name typed after --edition; false (and `edition` unchanged) when the
// text names no edition. Names are matched exactly.
bool ParseEdition(const std::string& text, Edition& edition);
const char* EditionName(Edition edition);
const char* EditionTitle(Edition edition);
// The names for --help and error messages: "builtin, 2023".
std::string EditionNames();

// The edition of this run: set once at start, before the first screen;
// Builtin until then.
void SetEdition(Edition edition);
Edition CurrentEdition();

}  // namespace codes
