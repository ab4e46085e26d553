/*
 * Drives the table viewer with scripted keys on a headless screen and checks which lines it shows,
 * when it repaints and what ends it. Tests start from a reset screen, queue their keys before Run,
 * and read the cells back once Run has returned. Where only a repaint can be told apart by its
 * effect, a hook writes marks into the screen between two keys. The screen is shared state reached
 * through tui::Scr(), so the reset comes before any marks or expectations of a case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reference/qrtables.h"
#include "shell/colours.h"
#include "tests/support/reference_lines_check.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace reference;

namespace {

// The text area covers rows 5 to 21 and columns 3 to 22, so column 23 is the first cell outside
// it.
constexpr int Top = 5, Left = 3, Rows = 17, Width = 20;

// Forty lines, each telling its own number, so a row shows which line it holds.
std::vector<std::string> NumberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

// The text area's rows as shown, cut to the visible width.
void ExpectShowsFrom(const tui::Headless& h, int firstLine, const std::vector<std::string>& lines) {
    ExpectViewerRows(h, lines, firstLine, Top, Left, Rows, Width);
}

// The line count is narrowed to int16_t, so the list must stay within that range. Passing 0 for
// pageKeys turns the page keys off.
void RunViewer(const std::vector<std::string>& lines, int16_t pageKeys = 1) {
    TableViewer(Top, Left, lines, static_cast<int16_t>(lines.size()), Rows, Width, pageKeys);
}

// FirstLine is the one-based number of the line expected in the top row once Keys and a closing
// Esc have been read.
struct PagingCase {
    const char* Name;
    std::vector<int> Keys;
    int FirstLine;
};

}  // namespace

TEST(TableViewer, PagingThroughFortyLinesInSeventeenRows) {
    // With 40 lines in 17 rows the last page starts at 40 - 17 + 1 = 24. PgDn goes from 1 to 18,
    // and the next one would reach 35 but stops at 24. PgUp from 24 gives 7, and from 7 it would
    // give -10 but stops at 1.
    const PagingCase cases[] = {
        {"opens at the top", {}, 1},
        {"PgDn", {key::PgDn}, 18},
        {"PgDn twice reaches the last page", {key::PgDn, key::PgDn}, 24},
        {"PgDn at the last page stays", {key::PgDn, key::PgDn, key::PgDn}, 24},
        {"End", {key::End}, 24},
        {"End then PgUp", {key::End, key::PgUp}, 7},
        {"End then PgUp twice", {key::End, key::PgUp, key::PgUp}, 1},
        {"PgUp at the top stays", {key::PgUp}, 1},
        {"Down", {key::Down, key::Down}, 3},
        {"Down then Up", {key::Down, key::Down, key::Up}, 2},
        {"End then Home", {key::End, key::Home}, 1},
        {"Down at the last page stays", {key::End, key::Down}, 24},
        {"Up from the last page", {key::End, key::Up}, 23},
        {"PgDn from one below the top", {key::Down, key::PgDn}, 19},
        {"PgDn that would pass the end",
         {key::Down, key::Down, key::Down, key::Down, key::Down, key::Down, key::Down, key::PgDn},
         24},
        {"PgUp from line 17 lands on line 1", {key::PgDn, key::Up, key::PgUp}, 1},
        // Keys are read as one code: a capital letter sharing a scan code
        // scrolls like that key.
        {"P as Down", {'P'}, 2},
        {"Q as PgDn", {'Q'}, 18},
        {"O as End", {'O'}, 24},
        {"O then I as PgUp", {'O', 'I'}, 7},
        {"O then H as Up", {'O', 'H'}, 23},
        {"O then G as Home", {'O', 'G'}, 1},
        {"lower-case letters do not scroll", {'p', 'q', 'o'}, 1},
    };
    const auto lines = NumberedLines(40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetScreenState();
        tui::Headless h;
        for (int k : c.Keys) h.Key(k);
        h.Key(key::Esc);
        EXPECT_TRUE(h.Run([&] { RunViewer(lines); }));
        // Nothing left in the queue shows that the viewer read every key up to Esc and did not
        // return early.
        EXPECT_EQ(h.Pending(), 0u);
        ExpectShowsFrom(h, c.FirstLine, lines);
    }
}

// A mark inside the text area survives a key that must not redraw and is
// wiped by one that must.
TEST(TableViewer, RedrawsOnlyWhenTheViewMoves) {
    struct Case {
        const char* Name;
        std::vector<int> Keys;  // the last key is the one under test
        bool Redraws;
    };
    const Case cases[] = {
        {"Up at the top", {key::Up}, false},
        {"Home at the top", {key::Home}, false},
        {"Down at the last page", {key::End, key::Down}, false},
        {"End at the last page", {key::End, key::End}, false},
        {"Esc", {key::Esc}, false},
        {"an ordinary key", {'x'}, false},
        {"a letter with no scroll key's code", {'p'}, false},
        {"a capital with PgDn's code", {'Q'}, true},
        {"a function key", {key::F(1)}, false},
        {"Down with lines below", {key::Down}, true},
        {"Home below the top", {key::Down, key::Home}, true},
        {"PgUp at the top still redraws", {key::PgUp}, true},
        {"PgDn at the last page still redraws", {key::End, key::PgDn}, true},
    };
    const auto lines = NumberedLines(40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetScreenState();
        HookedHeadless h;
        // The hook gets the number of keys already read, which equals the index of the key about
        // to be read. For End, Down the mark goes in at 1, after End has repainted and before Down
        // is handled.
        const int keyUnderTest = static_cast<int>(c.Keys.size()) - 1;
        h.BeforeKey = [&](int readSoFar) {
            if (readSoFar == keyUnderTest) tui::Scr().Put(Top + 3, Left + 15, '#', 0x07);
        };
        for (int k : c.Keys) h.Key(k);
        // The Esc case already ends the viewer itself; a second Esc would stay unread.
        if (c.Keys.back() != key::Esc) h.Key(key::Esc);
        EXPECT_TRUE(h.Run([&] { RunViewer(lines); }));
        EXPECT_EQ(h.At(Top + 3, Left + 15).Ch == '#', !c.Redraws) << h.Dump();
    }
}

TEST(TableViewer, CutsLongLinesAndPadsShortOnesOnRedraw) {
    ResetScreenState();
    // Thirty lines exceed the 17 rows, so Down has room to scroll and forces the redraw under
    // test.
    std::vector<std::string> lines(30, "");
    lines[0] = "a line far longer than the visible width";
    lines[1] = "short";
    lines[2] = "a line far longer than the visible width";
    HookedHeadless h;
    // Cells just right of the text area must never be written.
    for (int r = Top; r < Top + Rows; ++r) tui::Scr().Put(r, Left + Width, '|', 0x07);
    // Before the first redraw, stain the row that will then hold the short line.
    h.BeforeKey = [&](int readSoFar) {
        if (readSoFar == 0) tui::PrintAt(Top, Left, std::string(Width, 'x'));
    };
    h.Keys({key::Down, key::Esc});
    ASSERT_TRUE(h.Run([&] { RunViewer(lines); }));
    // After Down, lines[1] is in the top row. Five letters and 15 blanks must replace all the x's,
    // and the extra column read shows the bar still standing.
    EXPECT_EQ(h.Text(Top, Left, Width + 1), "short" + std::string(Width - 5, ' ') + "|");
    EXPECT_EQ(h.Text(Top + 1, Left, Width + 1), "a line far longer th|");
    for (int r = Top; r < Top + Rows; ++r) EXPECT_EQ(h.At(r, Left + Width).Ch, '|') << "row " << r;
}

TEST(TableViewer, FirstDrawingLeavesWhatLiesBeyondEachLine) {
    ResetScreenState();
    tui::Headless h;
    for (int r = Top; r < Top + Rows; ++r) tui::PrintAt(r, Left, std::string(Width, '.'));
    h.Key(key::Esc);
    ASSERT_TRUE(h.Run([&] { RunViewer(NumberedLines(20)); }));
    EXPECT_EQ(h.Text(Top, Left, Width), "line 1" + std::string(Width - 6, '.'));
}

TEST(TableViewer, PageKeysOffAreIgnored) {
    const auto lines = NumberedLines(40);
    {
        ResetScreenState();
        HookedHeadless h;
        h.BeforeKey = [&](int readSoFar) {
            if (readSoFar == 0) tui::Scr().Put(Top + 8, Left + 12, '#', 0x07);
        };
        h.Keys({key::PgDn, key::PgUp, 'Q', 'I', key::Esc});
        ASSERT_TRUE(h.Run([&] { RunViewer(lines, 0); }));
        EXPECT_EQ(h.At(Top + 8, Left + 12).Ch, '#') << "a page key redrew";
        EXPECT_EQ(h.Text(Top, Left, 6), "line 1");
    }
    {
        // The cursor keys still work with the page keys off.
        ResetScreenState();
        tui::Headless h;
        h.Keys({key::PgDn, key::Down, key::PgDn, key::Esc});
        ASSERT_TRUE(h.Run([&] { RunViewer(lines, 0); }));
        ExpectShowsFrom(h, 2, lines);
    }
}

TEST(TableViewer, PrintsInTheColoursInForceAndReturnsOnlyOnEsc) {
    ResetScreenState();
    tui::Headless h;
    tui::Colour(14, 1);
    // No Esc is queued, so Run comes back false when the keys are used up with the viewer still
    // open.
    h.Keys({key::Down, 'q', key::Enter, key::Tab});
    EXPECT_FALSE(h.Run([&] { RunViewer(NumberedLines(40)); }));  // still waiting for Esc
    EXPECT_EQ(h.Fore(Top, Left), 14);
    EXPECT_EQ(h.Back(Top, Left), 1);
    EXPECT_EQ(h.Fore(Top, Left + Width - 1), 14);
}

TEST(TableViewer, FewerLinesThanRowsStayOnOnePage) {
    ResetScreenState();
    tui::Headless h;
    h.Keys({key::End, key::PgDn, key::Down, key::Esc});
    const auto lines = NumberedLines(5);
    ASSERT_TRUE(h.Run([&] { TableViewer(Top, Left, lines, 5, Rows, Width, 1); }));
    EXPECT_EQ(h.Text(Top, Left, 6), "line 1");
    EXPECT_EQ(h.Text(Top + 4, Left, 6), "line 5");
    EXPECT_EQ(h.Text(Top + 5, Left, Width), std::string(Width, ' '));
}
