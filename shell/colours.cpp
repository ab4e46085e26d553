#include "shell/colours.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tui/screen.h"

ColourScheme Colours = ColourSchemeMono;

std::string SettingsLine(const ColourScheme& s) {
    const int16_t v[9] = {s.ScreenFore, s.ScreenBack, s.MenuFore, s.MenuBack, s.MenuHotKey,
                          s.MenuDisabled, s.CursorFore, s.CursorBack, s.CursorHotKey};
    std::string line;
    for (int i = 0; i < 9; ++i) {
        if (i) line += ",";
        line += std::to_string(v[i]);
    }
    return line + "\r\n";
}

bool ParseSettings(const std::string& text, ColourScheme& out) {
    int16_t v[9];
    int n = 0;
    size_t i = 0;
    auto separator = [](char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Nine values are read; whatever follows them is never looked at.
    while (i < text.size() && n < 9) {
        if (separator(text[i])) { ++i; continue; }
        size_t start = i;
        while (i < text.size() && !separator(text[i])) ++i;
        std::string word = text.substr(start, i - start);
        errno = 0;
        char* end = nullptr;
        long value = std::strtol(word.c_str(), &end, 10);
        if (end == word.c_str() || *end != '\0' || errno != 0 || value < -32768 || value > 32767) return false;
        v[n++] = static_cast<int16_t>(value);
    }
    if (n != 9) return false;
    out = ColourScheme{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
    return true;
}

void LoadSettings(ColourScheme& scheme, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    // A settings file is one short line; anything far longer is not ours.
    char buf[4096];
    in.read(buf, sizeof buf);
    text.write(buf, in.gcount());
    ParseSettings(text.str(), scheme);
}

bool SaveSettings(const ColourScheme& scheme, const std::string& path) {
    std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    std::string line = SettingsLine(scheme);
    bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

void UseScreenColours() { tui::Colour(Colours.ScreenFore, Colours.ScreenBack); }
