/*
 * Keeps the chosen edition in one file-local variable and finds names and titles by scanning a
 * two-row table, which also drives parsing and the list of names.
 */
#include "codes/edition.h"

namespace codes {

const EditionInfo Editions[2] = {
    {Edition::Builtin, "builtin", "built-in tables"},
    {Edition::Nec2023, "2023", "NEC 2023"},
};

namespace {
Edition currentEdition = Edition::Builtin;

const EditionInfo& InfoOf(Edition edition) {
    for (const EditionInfo& info : Editions)
        if (info.Value == edition) return info;
    // An edition missing from the table reads as the first row, so the returned reference is
    // valid.
    return Editions[0];
}
}  // namespace

bool ParseEdition(const std::string& text, Edition& edition) {
    for (const EditionInfo& info : Editions) {
        if (text == info.Name) {
            edition = info.Value;
            return true;
        }
    }
    return false;
}

const char* EditionName(Edition edition) { return InfoOf(edition).Name; }
const char* EditionTitle(Edition edition) { return InfoOf(edition).Title; }

std::string EditionNames() {
    std::string names;
    for (const EditionInfo& info : Editions) {
        // The separator goes before every name but the first.
        if (!names.empty()) names += ", ";
        names += info.Name;
    }
    return names;
}

void SetEdition(Edition edition) { currentEdition = edition; }
Edition CurrentEdition() { return currentEdition; }

}  // namespace codes
