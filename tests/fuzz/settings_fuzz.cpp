// libFuzzer entry for the settings text: never a crash; an accepted scheme
// writes back and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/colours.h"

using namespace shell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    ColourScheme s = ColourSchemeMono;
    if (!ParseSettings(text, s)) {
        if (SettingsLine(s) != SettingsLine(ColourSchemeMono)) std::abort();
        return 0;
    }
    ColourScheme again = ColourSchemeColour;
    if (!ParseSettings(SettingsLine(s), again) || SettingsLine(again) != SettingsLine(s)) std::abort();
    return 0;
}
