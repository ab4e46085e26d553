// KORVANE: the electrician's calculator.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "codes/edition.h"
#include "shell/app.h"
#include "shell/colours.h"
#include "shell/version.h"
#include "tui/terminal.h"

using codes::Edition;
using codes::EditionNames;
using shell::Colours;
using shell::ColourSchemeMono;
using shell::ReportOnDesktop;
using shell::RunKorvane;
using shell::SettingsFileName;

static const char* const Usage =
    "Usage: korvane [--edition NAME] [--help | --version]\n"
    "KORVANE, an electrician's calculator for the terminal (80 x 25 or larger).\n"
    "Pick a calculation from the menu bar, fill in the form and read the results.\n"
    "The colour setting is kept in korvane9.ini in the current directory.\n"
    "\n"
    "  -h, --help            show this help and exit\n"
    "      --version         show the version and exit\n"
    "      --edition NAME    the code tables to work by: builtin (the default)\n"
    "                        or 2023 (the 2023 National Electrical Code)\n"
    "\n"
    "Code editions: with 2023 every table, rule and section number is the 2023\n"
    "National Electrical Code's, the desktop shows NEC 2023 and each result\n"
    "names the sections it comes from. With builtin (the default) the tables,\n"
    "section numbers and screen texts follow the\n"
    "National Electrical Code as numbered before its 1999 and 2002 revisions.\n"
    "Today's numbers: Table 310-16 is 310.16; Chapter 9 keeps its number;\n"
    "Table 370-16 and Section 370-28 are 314.16 and 314.28; Tables 250-95 and\n"
    "250-94 are 250.122 and 250.66; Tables 430-148, 430-150 and 430-152 are\n"
    "430.248, 430.250 and 430.52; Table 300-5 is 300.5. Check every result\n"
    "against the edition adopted where the work is done.\n"
    "\n"
    "Methods: voltage drop uses the direct-current resistances of the conductor\n"
    "table (Chapter 9 Table 8) for the conductor out and back, with no reactance\n"
    "or power factor. The lighting fixture count is rounded to the nearest whole\n"
    "fixture, halves to even. The circuit type \"2 phase & neutral from 4 wire Y\n"
    "system\" takes 0.80 of the listed ampacity, the neutral carrying current.\n";

// Prints TEXT on standard output; false (with a message on standard error)
// when it could not be written, e.g. to a full disk or a closed pipe.
// SIGPIPE is ignored from here to the exit, so that a pipe whose reader has
// gone (korvane --help | true) is a failed write to report, not a death by
// signal before the message, also in the flush at exit.
static bool PrintAll(const std::string& text) {
    std::signal(SIGPIPE, SIG_IGN);
    errno = 0;
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    const int error = errno;
    std::fprintf(stderr, "korvane: cannot write to standard output: %s\n",
                 error ? std::strerror(error) : "write error");
    return false;
}

// The options that print something and end the program: each gives the
// exit status. A new option is one more line in the table (and one in Usage).
static int ShowHelp() { return PrintAll(Usage) ? 0 : 1; }
static int ShowVersion() { return PrintAll(std::string(VersionLine) + "\n") ? 0 : 1; }

struct Option {
    const char* LongName;
    const char* ShortName;  // nullptr when there is none
    int (*Run)();
};

static const Option Options[] = {
    {"--help", "-h", ShowHelp},
    {"--version", nullptr, ShowVersion},
};

static const Option* FindOption(const char* arg) {
    for (const Option& o : Options)
        if (std::strcmp(arg, o.LongName) == 0 || (o.ShortName && std::strcmp(arg, o.ShortName) == 0)) return &o;
    return nullptr;
}

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (const Option* option = FindOption(argv[i])) return option->Run();
        if (std::strcmp(argv[i], "--edition") == 0 || std::strncmp(argv[i], "--edition=", 10) == 0) {
            const char* name = argv[i][9] == '=' ? argv[i] + 10 : (i + 1 < argc ? argv[++i] : nullptr);
            Edition edition = Edition::Builtin;
            if (!name) {
                std::fprintf(stderr, "korvane: --edition needs a name (%s)\n", EditionNames().c_str());
                return 2;
            }
            if (!ParseEdition(name, edition)) {
                std::fprintf(stderr, "korvane: unknown edition '%s' (editions: %s)\n", name, EditionNames().c_str());
                return 2;
            }
            SetEdition(edition);
            continue;
        }
        std::fprintf(stderr, "korvane: unknown option '%s' (try --help)\n", argv[i]);
        return 2;
    }
    Colours = ColourSchemeMono;
    // The terminal first: without one the program ends before it looks at
    // any file.
    tui::Terminal terminal;
    std::string error;
    if (!terminal.Open(error)) {
        std::fprintf(stderr, "korvane: %s\n", error.c_str());
        return 1;
    }
    // A settings file that is there but cannot be read (no permission, no
    // descriptor left) is told over the first desktop.
    std::string problem;
    LoadSettings(Colours, SettingsFileName, problem);
    if (!problem.empty()) ReportOnDesktop(problem);
    tui::SetBackend(&terminal);
    RunKorvane();
    tui::SetBackend(nullptr);
    terminal.Close();
    return 0;
}
