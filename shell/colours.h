// The colour scheme every screen draws with, and the settings file that
// keeps it between runs.
#pragma once
#include <cstdint>
#include <string>

namespace shell {

struct ColourScheme {
    int16_t ScreenFore;
    int16_t ScreenBack;
    int16_t MenuFore;
    int16_t MenuBack;
    int16_t MenuHotKey;
    int16_t MenuDisabled;
    int16_t CursorFore;
    int16_t CursorBack;
    int16_t CursorHotKey;
};

constexpr ColourScheme ColourSchemeColour{7, 1, 0, 7, 4, 8, 15, 0, 12};
constexpr ColourScheme ColourSchemeMono{7, 0, 0, 7, 15, 8, 7, 0, 15};

// The scheme in force.
extern ColourScheme Colours;

constexpr const char* SettingsFileName = "korvane9.ini";

// The settings line: "7,1,0,7,4,8,15,0,12\r\n".
std::string SettingsLine(const ColourScheme& s);
// Reads the first nine integers, separated by commas, blanks or line ends,
// after a UTF-8 byte-order mark if there is one. False (and the scheme
// untouched) when the text does not start with nine 16-bit integers.
bool ParseSettings(const std::string& text, ColourScheme& out);
// Loads the file from the current directory when it exists as a plain file
// and parses it, read to its end as far as the nine values need, never cut
// at a buffer's size. Never blocks (a FIFO or a device under the name is
// ignored). PROBLEM is "" or, when a file is there but could not be read
// (no permission, too many open files, a disk error), one sentence naming
// it and why; a missing, damaged or foreign file keeps the scheme quietly.
void LoadSettings(ColourScheme& scheme, const std::string& path = SettingsFileName);
void LoadSettings(ColourScheme& scheme, const std::string& path, std::string& problem);
// Writes the file through a new, uniquely named temporary file beside it
// (created exclusively, never through a link), fsync, a rename and an fsync
// of the folder, so that the old file stays whole if the write fails, saves
// running at once each leave a whole line, and a power loss keeps the new
// name. An existing file keeps its permission bits; one whose bits give no
// write permission (chmod 444, even for root) is left alone. Signals wait
// until the temporary file is gone; a file size limit is a failure, not
// SIGXFSZ. False when it could not be written, with PROBLEM one sentence
// naming the file and why; no temporary file is left.
bool SaveSettings(const ColourScheme& scheme, const std::string& path = SettingsFileName);
bool SaveSettings(const ColourScheme& scheme, const std::string& path, std::string& problem);

// Sets the text colour to ScreenFore on ScreenBack.
void UseScreenColours();

}  // namespace shell
