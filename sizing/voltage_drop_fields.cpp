/*
 * Builds the shared input fields and spaces them down the form by the caller's row step.
 */
#include "sizing/voltage_drop_fields.h"

namespace sizing {

using shell::FormField;

namespace {

// The two literals join into one list, so the backslash after 800 must stay or it would run into
// 900.
const char* const SizeChoices =
    "18\\16\\14\\12\\10\\8\\6\\4\\3\\2\\1\\1/0\\2/0\\3/0\\4/0\\250\\300\\350\\400\\500\\600\\700\\750\\800\\"
    "900\\1000\\1250\\1500\\1750\\2000\\";

}  // namespace

std::vector<FormField> VoltageDropInputFields(int16_t rowStep) {
    std::vector<FormField> fields = {
        {1, 2, "Enter Length Of Run in FEET ........... :", 5, "d", "", "", 0},
        {1, 2, "Enter The Source Voltage .............. :", 3, "n", "", "", 0},
        {1, 2, "Enter Amperage of Load ................ :", 5, "d", "", "", 0},
        {1, 2, "Enter Wire Size [18 - 4/0, 250 to 2000] :", 4, "a", SizeChoices, "", 0},
        {1, 2, "Enter [C] Copper or [A] Aluminum ...... :", 1, "s", "C\\A\\", "", 0},
    };
    // Replaces the row 1 given to each field above: step 2 gives rows 1, 3, 5, 7, 9, and step 1
    // gives rows 1 to 5.
    for (size_t i = 0; i < fields.size(); ++i) fields[i].PromptRow = static_cast<int16_t>(1 + rowStep * i);
    return fields;
}

}  // namespace sizing
