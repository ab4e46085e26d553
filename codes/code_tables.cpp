/*
 * Picks the table set for an edition and builds the line of text that names the sections a
 * calculation draws on.
 */
#include "codes/code_tables.h"

#include <algorithm>
#include <vector>

namespace codes {

const CodeTables& BuiltinCodeTables();
const CodeTables& Nec2023CodeTables();

// Every edition other than Nec2023 gets the built-in set.
const CodeTables& TablesFor(Edition edition) {
    return edition == Edition::Nec2023 ? Nec2023CodeTables() : BuiltinCodeTables();
}

// Ampacity, AmbientCorrection and StandardRatings from the built-in set give its title, then ":
// Table 310-16, Section 240-6".
std::string EditionLine(const CodeTables& tables, std::initializer_list<Topic> topics) {
    std::string line = std::string(tables.Title()) + ":";
    // Becomes a comma only after a first name is written, so skipped topics leave no stray comma.
    const char* separator = " ";
    std::vector<std::string> named;
    for (Topic topic : topics) {
        const std::string section = tables.Section(topic);
        // One table can hold several topics (ampacities and their ambient
        // corrections): it is named once.
        if (section.empty() || std::find(named.begin(), named.end(), section) != named.end()) continue;
        named.push_back(section);
        line += separator;
        line += section;
        separator = ", ";
    }
    return line;
}

const CodeTables& CurrentTables() { return TablesFor(CurrentEdition()); }

}  // namespace codes
