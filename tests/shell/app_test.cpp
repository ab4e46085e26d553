#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/colours.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace shell;
using tui::Headless;

namespace {

struct Desktop : ScreenTest {};

}  // namespace

TEST_F(Desktop, FrameDividerVersion) {
    Headless h;
    DrawDesktop();
    // Code page 437 double lines: C9 and BB are the top corners, CC and B9 the ends of the
    // divider, C8 and BC the bottom corners. 1 + 78 + 1 characters fill the 80 columns.
    EXPECT_EQ(h.Row(2), "\xC9" + std::string(78, '\xCD') + "\xBB");
    EXPECT_EQ(h.Row(23), "\xCC" + std::string(78, '\xCD') + "\xB9");
    EXPECT_EQ(h.Row(25), "\xC8" + std::string(78, '\xCD') + "\xBC");
    EXPECT_EQ(h.Text(24, 32, 16), "KORVANE Ver. 9.0");
    EXPECT_EQ(h.At(10, 1).Ch, 0xBA);
    EXPECT_EQ(h.Fore(10, 1), 7);
    EXPECT_EQ(h.Back(10, 1), 0);
}

TEST_F(Desktop, MainLoopSetupAndQuit) {
    // The program keeps its settings file in the working directory, so the test moves to a fresh
    // one. mkdtemp fills in the X's in place, which needs a writable array.
    char dir[] = "/tmp/korvane-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    {
        Headless h;
        h.Keys({'S', 'C', 'Q', 'Q'});
        EXPECT_TRUE(h.Run(RunKorvane));
        EXPECT_EQ(Colours.ScreenBack, 1);
        EXPECT_EQ(h.Back(24, 40), 1);  // redrawn in the new colours before Quit
        std::FILE* f = std::fopen("korvane9.ini", "rb");
        ASSERT_NE(f, nullptr);
        char buf[64] = {};
        // The buffer is larger than the 21 bytes expected, so anything after the line would be
        // read too and fail the comparison.
        size_t n = std::fread(buf, 1, sizeof buf, f);
        std::fclose(f);
        EXPECT_EQ(std::string(buf, n), "7,1,0,7,4,8,15,0,12\r\n");
        // Quitting puts the attribute back to 7 on 0, though the scheme just chosen has background
        // 1.
        EXPECT_EQ(tui::Scr().Attr(), 0x07);
    }
    {
        Headless h;
        h.Keys({'S', 'M', 'Q', 'Q'});
        EXPECT_TRUE(h.Run(RunKorvane));
        // Starts as the other scheme, so a load that changed nothing would fail the check.
        ColourScheme read = ColourSchemeColour;
        LoadSettings(read);
        EXPECT_EQ(SettingsLine(read), "7,0,0,7,15,8,7,0,15\r\n");
    }
    // rmdir needs an empty directory, and this relative name works only before the chdir back.
    std::remove("korvane9.ini");
    ASSERT_EQ(chdir(old), 0);
    rmdir(dir);
}

TEST_F(Desktop, EveryMenuCodeReturnsToTheDesktop) {
    // Each screen is entered from the menu and left with Esc; afterwards the
    // desktop is whole and no window is open.
    const std::vector<std::vector<int>> entries = {
        {'L', 'L'}, {'M', 'M'}, {'G', 'B'}, {'G', 'S'}, {'G', 'U'}, {'G', 'O'}, {'G', 'A'}, {'G', 'V'},
        {'G', 'P'}, {'G', 'H'}, {'G', 'D'}, {'G', 'F'}, {'R', 'M'}, {'R', 'P'}, {'R', 'F'}, {'R', 'E'},
        {'R', 'G'}, {'R', 'K'}, {'R', 'R'}, {'R', 'U'}, {'R', 'A'}, {'R', 'T'}, {'P', 'C'}, {'P', 'P'}};
    for (const auto& e : entries) {
        Headless h;
        for (int k : e) h.Key(k);
        // No Quit follows, so the run stops when the keys do and the desktop stays on the screen
        // for the checks.
        for (int i = 0; i < 4; ++i) h.Key(key::Esc);
        h.Run(RunKorvane);
        EXPECT_EQ(tui::OpenWindowCount(), 0) << char(e[0]) << char(e[1]);
        EXPECT_EQ(h.Text(24, 32, 16), "KORVANE Ver. 9.0") << char(e[0]) << char(e[1]);
        ResetScreenState();
    }
}

TEST_F(Desktop, EachMenuCodeOpensItsOwnScreen) {
    // The screen waits for keys when the script runs out; its title shows
    // which one the code reached.
    const struct {
        char Title, Item;
        int Row;
        const char* Text;
    } cases[] = {
        {'L', 'L', 2, "LIGHTING CALCS - ZONAL CAVITY METHOD"},
        {'M', 'M', 2, "MOTOR CIRCUIT SPECIFICATION"},
        {'G', 'B', 2, "BOX FILL & SIZING"},
        {'G', 'S', 2, "JUNCTION, PULL BOX CALCULATION - STRAIGHT PULL"},
        {'G', 'U', 2, "JUNCTION, PULL BOX CALCULATION - ANGLE OR U PULL"},
        {'G', 'O', 2, "COST TO OPERATE"},
        {'G', 'A', 2, "Amperes When Volts, VA And PF Are Known"},
        {'G', 'V', 2, "VA When Volts, Amps & PF Are Known"},
        {'G', 'P', 2, "MOTOR AMPS WHEN V, HP, PF & EFF ARE KNOWN"},
        {'G', 'H', 2, "MOTOR HP WHEN V, VA, PF & EFF ARE KNOWN"},
        {'G', 'D', 2, "VOLTAGE DROP CALCULATION - SINGLE PHASE"},
        {'G', 'F', 2, "POWER FACTOR CORRECTION - SINGLE PHASE"},
        {'R', 'M', 2, "BOX CAPACITIES"},
        {'R', 'P', 2, "STANDARD PULL & JUNCTION BOXES"},
        {'R', 'F', 2, "STANDARD FUSE & BREAKER SIZES"},
        {'R', 'E', 2, "MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR"},
        {'R', 'G', 2, "GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS"},
        {'R', 'K', 2, "KW / AMPERE TABLES"},
        {'R', 'R', 2, "TRANSFORMER KVA / AMPERES"},
        {'R', 'U', 2, "MINIMUM COVER REQUIREMENTS"},
        {'R', 'A', 2, "CONDUCTOR AMPACITIES - NEC Table 310-16"},
        {'R', 'T', 2, "CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS"},
        {'P', 'C', 1, "CONDUIT FILL CALCULATION"},
        {'P', 'P', 2, "PIPE & WIRE SELECTOR"},
    };
    for (const auto& c : cases) {
        ResetScreenState();
        Headless h;
        h.Keys({c.Title, c.Item});
        EXPECT_FALSE(h.Run(RunKorvane)) << c.Text;
        // The title may start at any column; only its row is fixed.
        EXPECT_NE(h.Row(c.Row).find(c.Text), std::string::npos) << c.Text << "\n" << h.Dump();
    }
}

namespace {

// The row of the screen that holds TEXT, or 0.
int RowWith(const Headless& h, const std::string& text) {
    for (int r = 1; r <= 25; ++r)
        if (h.Row(r).find(text) != std::string::npos) return r;
    return 0;
}

}  // namespace

// A save that fails is said over the desktop in the message box, in the
// colours just chosen, which still apply; a key puts the desktop back.
TEST_F(Desktop, FailedSaveIsSaidOverTheDesktop) {
    char dir[] = "/tmp/korvane-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    ASSERT_EQ(mkdir("korvane9.ini", 0700), 0);  // no user, root included, can rename over it
    const std::string said = "Cannot save korvane9.ini: a folder has that name.";
    {
        Headless h;
        h.Keys({'S', 'C'});
        EXPECT_FALSE(h.Run(RunKorvane));  // the box waits for a key
        const int row = RowWith(h, said);
        ASSERT_NE(row, 0) << h.Dump();
        const int col = static_cast<int>(h.Row(row).find(said)) + 1;
        EXPECT_EQ(h.Fore(row, col), 1);  // the message box's reversed colours of the new scheme
        EXPECT_EQ(h.Back(row, col), 7);
        EXPECT_EQ(h.Beeps, 1);
        EXPECT_EQ(Colours.ScreenBack, 1);
    }
    ResetScreenState();
    {
        Headless h;
        h.Keys({'S', 'C', key::Enter, 'Q', 'Q'});
        EXPECT_TRUE(h.Run(RunKorvane));
        EXPECT_EQ(RowWith(h, "Cannot save"), 0) << h.Dump();
        EXPECT_EQ(h.Back(24, 40), 1);
    }
    rmdir("korvane9.ini");
    ASSERT_EQ(chdir(old), 0);
    rmdir(dir);
}

// What went wrong before the desktop first showed (the settings file could
// not be read) is said on the first desktop, once.
TEST_F(Desktop, ReportedProblemShowsOnTheNextDesktopOnce) {
    const std::string said = "Cannot read korvane9.ini: too many files are open.";
    ReportOnDesktop(said);
    {
        Headless h;
        EXPECT_FALSE(h.Run(RunKorvane));
        EXPECT_NE(RowWith(h, said), 0) << h.Dump();
        EXPECT_EQ(tui::OpenWindowCount(), 1);
    }
    ResetScreenState();
    {
        Headless h;
        h.Keys({'Q', 'Q'});
        EXPECT_TRUE(h.Run(RunKorvane));
        EXPECT_EQ(h.Beeps, 0);
    }
}
