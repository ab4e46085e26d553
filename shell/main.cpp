// KORVANE: the electrician's calculator.
#include <cstdio>
#include <cstring>
#include <string>

#include "shell/app.h"
#include "shell/colours.h"
#include "shell/version.h"
#include "tui/terminal.h"

static const char* const Usage =
    "Usage: korvane [--help | --version]\n"
    "KORVANE, an electrician's calculator for the terminal.\n"
    "Pick a calculation from the menu bar, fill in the form and read the results.\n"
    "The colour setting is kept in korvane9.ini in the current directory.\n";

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts(VersionLine);
            return 0;
        }
        std::fprintf(stderr, "korvane: unknown option '%s' (try --help)\n", argv[i]);
        return 2;
    }
    Colours = ColourSchemeMono;
    LoadSettings(Colours);
    tui::Terminal terminal;
    std::string error;
    if (!terminal.Open(error)) {
        std::fprintf(stderr, "korvane: %s\n", error.c_str());
        return 1;
    }
    tui::SetBackend(&terminal);
    RunKorvane();
    tui::SetBackend(nullptr);
    terminal.Close();
    return 0;
}
