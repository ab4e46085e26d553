// The five fields both voltage drop screens start with: the length of the
// run, the source voltage, the load's amperes, the wire size and the metal.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/form.h"

namespace sizing {

// The five fields, the first on the form's row 1 and each next one
// `rowStep` rows lower.
std::vector<shell::FormField> VoltageDropInputFields(int16_t rowStep);

}  // namespace sizing
