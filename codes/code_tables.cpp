#include "codes/code_tables.h"

namespace codes {

const CodeTables& BuiltinCodeTables();
const CodeTables& Nec2023CodeTables();

const CodeTables& TablesFor(Edition edition) {
    return edition == Edition::Nec2023 ? Nec2023CodeTables() : BuiltinCodeTables();
}

std::string EditionLine(const CodeTables& tables, std::initializer_list<Topic> topics) {
    std::string line = std::string(tables.Title()) + ":";
    const char* separator = " ";
    for (Topic topic : topics) {
        const char* section = tables.Section(topic);
        if (!*section) continue;
        line += separator;
        line += section;
        separator = ", ";
    }
    return line;
}

const CodeTables& CurrentTables() { return TablesFor(CurrentEdition()); }

}  // namespace codes
