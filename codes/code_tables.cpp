#include "codes/code_tables.h"

namespace codes {

const CodeTables& BuiltinCodeTables();
const CodeTables& Nec2023CodeTables();

const CodeTables& TablesFor(Edition edition) {
    return edition == Edition::Nec2023 ? Nec2023CodeTables() : BuiltinCodeTables();
}

const CodeTables& CurrentTables() { return TablesFor(CurrentEdition()); }

}  // namespace codes
