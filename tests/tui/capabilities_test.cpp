/*
 * Checks how a terminal is judged from plain strings and flags: whether its type is usable,
 * whether it has sixteen colours, what it can do given its type and a surrounding screen or tmux,
 * and which character set a locale's codeset selects. The inputs are passed as arguments, so no
 * test has to change the environment. The larger cases are tables run through one loop, with the
 * row's name streamed into the assertions so that a failure identifies its row.
 */
#include <gtest/gtest.h>

#include <string>

#include "tui/capabilities.h"

namespace {

// ---- terminal types ------------------------------------------------------

TEST(TerminalType, UsableAndColourDepth) {
    std::string why;
    for (const char* t : {"xterm-256color", "tmux-256color", "screen", "linux", "vt100", "rxvt-unicode"})
        EXPECT_TRUE(tui::TerminalTypeUsable(t, why)) << t;
    for (const char* t : {"", "dumb", "unknown"}) {
        // Text left over from the previous rejected type would satisfy the non-empty check below,
        // so each type starts with an empty reason.
        why.clear();
        EXPECT_FALSE(tui::TerminalTypeUsable(t, why)) << t;
        EXPECT_FALSE(why.empty());
        // The reason has to stay on a single line.
        EXPECT_EQ(why.find('\n'), std::string::npos);
    }
    EXPECT_TRUE(tui::TerminalHasSixteenColours("xterm-256color", ""));
    EXPECT_TRUE(tui::TerminalHasSixteenColours("screen.xterm-256color", ""));
    EXPECT_TRUE(tui::TerminalHasSixteenColours("tmux", ""));
    EXPECT_FALSE(tui::TerminalHasSixteenColours("vt100", ""));
    EXPECT_FALSE(tui::TerminalHasSixteenColours("linux", ""));
    // The second argument can outweigh the type: "linux" is refused with an empty string just
    // above and accepted with "truecolor".
    EXPECT_TRUE(tui::TerminalHasSixteenColours("linux", "truecolor"));
}

// ---- terminals and locales -----------------------------------------------

TEST(TerminalCapabilities, DecidedFromTermAndWhereTheProgramRuns) {
    using tui::CursorShapeControl;
    // clang-format off
    const struct {
        const char* Term;
        // These two are inputs, and the fields after them are expected results. Plain "screen"
        // shows why both are needed: EraseInColour is expected with Tmux set, but not with Sty
        // alone or with neither.
        bool Sty, Tmux;
        // Separate flags because they vary independently: "linux" expects inserted lines but no
        // alternate screen. An unrecognised type expects none of them.
        bool EraseInColour, AlternateScreen, InsertLines, EraseCharacters;
        CursorShapeControl Cursor;
    } cases[] = {
        {"xterm-256color", false, false, true, true, true, true, CursorShapeControl::Xterm},
        {"tmux-256color", false, true, true, true, true, true, CursorShapeControl::Xterm},
        {"screen", false, true, true, true, true, true, CursorShapeControl::Xterm},  // tmux's own TERM
        {"screen", true, false, false, true, true, true, CursorShapeControl::Xterm},
        {"screen", false, false, false, true, true, true, CursorShapeControl::Xterm},  // after sudo: no STY
        {"screen-256color", false, false, false, true, true, true, CursorShapeControl::Xterm},
        {"screen.xterm-256color", false, false, false, true, true, true, CursorShapeControl::Xterm},
        {"tmux-256color", true, true, true, true, true, true, CursorShapeControl::Xterm},  // tmux inside screen
        {"linux", false, false, true, false, true, true, CursorShapeControl::LinuxConsole},
        {"vt100", false, false, false, false, false, false, CursorShapeControl::None},
        {"some-new-terminal", false, false, false, false, false, false, CursorShapeControl::None},
    };
    // clang-format on
    for (const auto& c : cases) {
        tui::TerminalDescription d;
        d.Term = c.Term;
        d.InScreen = c.Sty;
        d.InTmux = c.Tmux;
        tui::TerminalCaps caps = tui::CapabilitiesFor(d);
        std::string name = std::string(c.Term) + (c.Sty ? " STY" : "") + (c.Tmux ? " TMUX" : "");
        EXPECT_EQ(caps.EraseInColour, c.EraseInColour) << name;
        EXPECT_EQ(caps.AlternateScreen, c.AlternateScreen) << name;
        EXPECT_EQ(caps.InsertLines, c.InsertLines) << name;
        EXPECT_EQ(caps.EraseCharacters, c.EraseCharacters) << name;
        EXPECT_EQ(caps.CursorShape, c.Cursor) << name;
        // Joined so that one search covers both strings. A capability that is absent must also
        // leave no trace in the output: " q" ends the xterm cursor shape sequence, and 1049 is the
        // alternate screen mode.
        std::string enterLeave = tui::EnterBytes(caps) + tui::LeaveBytes(caps);
        if (c.Cursor != CursorShapeControl::Xterm) EXPECT_EQ(enterLeave.find(" q"), std::string::npos) << name;
        if (!c.AlternateScreen) EXPECT_EQ(enterLeave.find("1049"), std::string::npos) << name;
    }
    tui::TerminalDescription console;
    console.Term = "linux";
    // Leaving must put the Linux console's cursor back to its default shape, so only the leave
    // bytes are searched here.
    EXPECT_NE(tui::LeaveBytes(tui::CapabilitiesFor(console)).find("\x1b[?0c"), std::string::npos);
}

TEST(TerminalCapabilities, TheLocalesCharacterSet) {
    using tui::OutputCharset;
    // clang-format off
    const struct {
        // Both spellings of UTF-8 must match, while KOI8-R, an eight-bit set with no enumerator in
        // this table, is expected to fall back to Ascii.
        const char* Codeset;
        OutputCharset Set;
    } cases[] = {{"UTF-8", OutputCharset::Utf8},        {"utf8", OutputCharset::Utf8},
                 {"ISO-8859-1", OutputCharset::Latin1}, {"ISO-8859-15", OutputCharset::Latin9},
                 {"ANSI_X3.4-1968", OutputCharset::Ascii}, {"KOI8-R", OutputCharset::Ascii}};
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(tui::CharsetOfCodeset(c.Codeset), c.Set) << c.Codeset;
}

}  // namespace
