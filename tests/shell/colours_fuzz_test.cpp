// Bounded, seeded fuzzing of the settings file parser: whatever lies in
// korvane9.ini is refused or read as a scheme the screens can draw.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "shell/colours.h"
#include "tui/ansi_output.h"
#include "tui/screen.h"

using namespace shell;

namespace {

std::string RandomSettingsText(std::mt19937& rng) {
    std::string line = SettingsLine(rng() % 2 ? ColourSchemeColour : ColourSchemeMono);
    switch (rng() % 4) {
    case 0: {  // mutate a good line
        int edits = 1 + rng() % 4;
        for (int i = 0; i < edits && !line.empty(); ++i) {
            size_t at = rng() % line.size();
            static const char pool[] = "0123456789-+,, \r\n\t.xe";
            switch (rng() % 3) {
            case 0: line[at] = pool[rng() % (sizeof pool - 1)]; break;
            case 1: line.insert(at, 1, pool[rng() % (sizeof pool - 1)]); break;
            default: line.erase(at, 1); break;
            }
        }
        return line;
    }
    case 1: {  // numbers of any size and sign
        std::string s;
        int n = static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            if (i) s += rng() % 4 ? "," : " ";
            long v = static_cast<long>(rng() % 200000) - 100000;
            s += std::to_string(rng() % 3 ? v % 40 : v);
        }
        return s;
    }
    case 2: {  // random bytes
        std::string s(rng() % 64, '\0');
        for (char& c : s) c = static_cast<char>(rng() & 0xFF);
        return s;
    }
    default: return line + line;  // two lines
    }
}

TEST(SettingsFuzz, AnyTextIsRefusedOrGivesASchemeThatDrawsInThePalette) {
    std::mt19937 rng(9);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string text = RandomSettingsText(rng);
        ColourScheme s = ColourSchemeMono;
        if (!ParseSettings(text, s)) {
            // Refused: the scheme is untouched.
            ASSERT_EQ(SettingsLine(s), SettingsLine(ColourSchemeMono)) << text;
            continue;
        }
        ++accepted;
        // What was read is written back the same and reads back the same.
        ColourScheme again = ColourSchemeColour;
        ASSERT_TRUE(ParseSettings(SettingsLine(s), again)) << text;
        ASSERT_EQ(SettingsLine(again), SettingsLine(s));

        // Every pair the screens use becomes an attribute the terminal can
        // show: a colour code for the foreground and one for the background.
        const int16_t pairs[][2] = {{s.ScreenFore, s.ScreenBack}, {s.MenuFore, s.MenuBack},
                                    {s.MenuHotKey, s.MenuBack},   {s.MenuDisabled, s.MenuBack},
                                    {s.CursorFore, s.CursorBack}, {s.CursorHotKey, s.CursorBack}};
        for (const auto& p : pairs) {
            uint8_t attr = tui::MakeAttr(p[0], p[1]);
            std::string sgr = tui::SgrFor(attr, true);
            int fore = -1, back = -1;
            size_t at = 0;
            while (at < sgr.size()) {
                size_t semi = sgr.find(';', at);
                int code = std::stoi(sgr.substr(at, semi - at));
                if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97))
                    fore = code;
                else if (code >= 40 && code <= 47)
                    back = code;
                else
                    ASSERT_TRUE(code == 0 || code == 5) << sgr;
                at = semi == std::string::npos ? sgr.size() : semi + 1;
            }
            ASSERT_NE(fore, -1) << sgr;
            ASSERT_NE(back, -1) << sgr;
        }
    }
    EXPECT_GT(accepted, 100) << "the generator should reach the accepting path";
}

}  // namespace
