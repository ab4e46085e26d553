/*
 * Runs the list dialog and the message box on a headless screen and checks characters, attributes,
 * results and open windows. A test queues keys first, then hands the dialog call to Run, which
 * gives true when the call came back and false when it still waits for a key. Some tests want that
 * false, because it leaves the box up to be inspected. The colour scheme and the open windows live
 * outside the Headless object, so a window opened earlier affects which handle a dialog gets.
 */
#include <gtest/gtest.h>

#include "shell/dialogs.h"
#include "tests/support/screen_fixture.h"

using namespace shell;
using tui::Headless;

namespace {

// Cancelled starts at 99, neither 0 (chosen) nor -1 (Esc), so a dialog that fails to set it cannot
// pass for either outcome.
struct ListRun {
    std::string Result;
    int16_t Cancelled = 99;
    bool Returned = false;
};

// Keys must be queued on h before the call. If none of them ends the list, Returned is false and
// the list stays drawn, which the geometry test relies on. A top and left of 0 centre the list;
// other values place the corner of its frame.
ListRun RunList(Headless& h, const std::vector<std::string>& items, int16_t visible, int16_t top = 0, int16_t left = 0,
                int16_t closeAtEnd = 1, int16_t initial = 1) {
    ListRun r;
    r.Returned =
        h.Run([&] { ListDialog(top, left, closeAtEnd, 1, items, visible, initial, r.Result, r.Cancelled, ""); });
    return r;
}

// Counting from 1 makes the digits in an item equal the result string the list gives for it.
std::vector<std::string> Numbered(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("Item " + std::to_string(i));
    return v;
}

struct Dialogs : ScreenTest {};

}  // namespace

TEST_F(Dialogs, CentredListGeometry) {
    Headless h;
    // The longest item has 12 characters and a blank on both sides, so the inner width is 14.
    // Three rows centred in 25 leave 11 above and 11 below.
    RunList(h, {"abcde", "abcdefghijkl", "abcdefg"}, 3);
    // Inner rows 12-14, columns 33-46; the frame one cell outside.
    EXPECT_EQ(h.At(11, 32).Ch, 0xDA);
    EXPECT_EQ(h.At(15, 47).Ch, 0xD9);
    EXPECT_EQ(h.Text(12, 33, 14), " abcde        ");
    EXPECT_EQ(h.At(12, 33).Attr, 0x70);  // highlighted row black on white
    // Column 46 holds only padding here, so the highlight must cover the whole inner width and not
    // just the text.
    EXPECT_EQ(h.At(12, 46).Attr, 0x70);
    EXPECT_EQ(h.At(13, 34).Attr, 0x07);
    EXPECT_EQ(h.Text(13, 33, 14), " abcdefghijkl ");
}

TEST_F(Dialogs, ListChoiceAndCancel) {
    Colours = ColourSchemeColour;
    Headless h;
    h.Keys({key::Down, key::Down, key::Enter});
    ListRun r = RunList(h, {"a", "b", "c"}, 3);
    EXPECT_TRUE(r.Returned);
    // The result is the item's number as text, not the item: two Downs from row 1 reach 3, the row
    // of "c".
    EXPECT_EQ(r.Result, "3");
    EXPECT_EQ(r.Cancelled, 0);
    EXPECT_EQ(tui::OpenWindowCount(), 0);  // closed at the end
    EXPECT_EQ(tui::Scr().Attr(), tui::MakeAttr(Colours.ScreenFore, Colours.ScreenBack));
    Headless e;
    e.Keys({key::Esc});
    r = RunList(e, {"a", "b", "c"}, 3);
    EXPECT_EQ(r.Result, "");
    EXPECT_EQ(r.Cancelled, -1);
    // The highlight starts on the row the caller asks for.
    Headless i;
    i.Keys({key::Down, key::Enter});
    r = RunList(i, {"a", "b", "c", "d"}, 4, 0, 0, 1, 2);
    EXPECT_EQ(r.Result, "3");
}

// FirstShown is the item on the top visible row after the keys, Chosen the number that Enter
// returns. Checking both tells a scroll from a cursor move.
struct ListKeysCase {
    const char* Name;
    int Items;
    int16_t Visible;
    std::vector<int> Keys;
    int FirstShown;
    const char* Chosen;
};

TEST_F(Dialogs, ListKeys) {
    // With 12 items in 5 rows the last possible top item is 12 - 5 + 1 = 8. Two PgDn therefore go
    // from 1 to 6 and then stop at 8 instead of 11. In the last case End gives top 8 and cursor
    // 12, four Ups bring the cursor to 8 on the first row, and the fifth scrolls the top to 7.
    const ListKeysCase cases[] = {
        {"up on the first item stays", 3, 3, {key::Up}, 1, "1"},
        {"down stops at the last item of a short list", 3, 5, {key::Down, key::Down, key::Down, key::Down}, 1, "3"},
        {"down scrolls at the last row", 12, 5, {key::Down, key::Down, key::Down, key::Down, key::Down}, 2, "6"},
        {"down never scrolls past the end", 6, 5, {key::End, key::Down, key::Down}, 2, "6"},
        {"pgdn then pgdn", 12, 5, {key::PgDn, key::PgDn}, 8, "8"},
        {"pgdn from the top", 12, 5, {key::PgDn}, 6, "6"},
        {"pgdn keeps the cursor row", 12, 5, {key::Down, key::PgDn}, 6, "7"},
        {"pgdn on a short list", 3, 5, {key::PgDn}, 1, "3"},
        {"pgup below the top", 12, 5, {key::Down, key::Down, key::PgDn, key::PgUp, key::PgUp}, 1, "1"},
        {"pgup keeps the cursor row", 12, 5, {key::Down, key::PgDn, key::PgUp}, 1, "2"},
        {"end scrolls the last item in", 12, 5, {key::End}, 8, "12"},
        {"end in view only moves", 3, 5, {key::End}, 1, "3"},
        {"home", 12, 5, {key::End, key::Home}, 1, "1"},
        {"ignored keys", 12, 5, {' ', key::Tab, key::ShiftTab, key::Left, key::Right, key::F(1), 'x'}, 1, "1"},
        {"up scrolls back at row 1", 12, 5, {key::End, key::Up, key::Up, key::Up, key::Up, key::Up}, 7, "7"},
    };
    for (const auto& c : cases) {
        Headless h;
        for (int k : c.Keys) h.Key(k);
        h.Key(key::Enter);
        // Closing is off, so the list can still be read after Enter. With the frame's corner at 5,
        // 10 the first item is on row 6 and its text starts in column 12, after the leading blank.
        ListRun r = RunList(h, Numbered(c.Items), c.Visible, 5, 10, 0);
        EXPECT_EQ(r.Result, c.Chosen) << c.Name;
        EXPECT_EQ(h.Text(6, 12, 7).substr(0, 5), "Item ") << c.Name;
        // Seven columns hold "Item 12"; a one-digit number leaves a blank at the end, trimmed
        // before the comparison.
        std::string first = h.Text(6, 12, 7);
        while (!first.empty() && first.back() == ' ') first.pop_back();
        EXPECT_EQ(first, "Item " + std::to_string(c.FirstShown)) << c.Name;
        // The list was left open, so it is closed here to keep windows from piling up over the
        // cases.
        tui::CloseWindow(0);
    }
}

TEST_F(Dialogs, ListStaysOpenWithoutCloseFlagOnTheFirstFreeHandle) {
    tui::WindowLayout layout;
    layout.Top = 3, layout.Left = 3, layout.Bottom = 5, layout.Right = 20;
    ASSERT_TRUE(tui::OpenWindow(1, layout));
    Headless h;
    h.Keys({key::Enter});
    // Handle 1 is taken by the window above, so the list has to settle on 2 without disturbing it.
    RunList(h, {"one", "two"}, 2, 8, 40, 0);
    EXPECT_TRUE(tui::WindowIsOpen(2));
    EXPECT_EQ(h.Text(9, 41, 5), " one ");
    EXPECT_EQ(h.Text(10, 41, 5), " two ");
}

TEST_F(Dialogs, MessageBox) {
    Headless h;
    // Filling the screen with a visible character makes a cell that is not restored show up in the
    // dump.
    for (int r = 1; r <= 25; ++r) tui::PrintAt(r, 1, std::string(80, 'x'));
    const std::string before = h.Dump();
    h.Keys({'k'});
    const std::string message(57, 'M');
    bool waited = false;
    // Inner area rows 10-12, columns 11-70 (60 columns).
    EXPECT_TRUE(h.Run([&] {
        h.Keys({});
        MessageBox(10, 11, 12, 70, message, "ERROR");
        waited = true;
    }));
    // The flag is set after MessageBox, so it proves that the key ended the wait.
    EXPECT_TRUE(waited);
    EXPECT_EQ(h.Dump(), before);  // the screen under it came back
}

TEST_F(Dialogs, MessageBoxLayout) {
    Colours = ColourSchemeColour;
    Headless h;
    const std::string message(57, 'M');
    EXPECT_FALSE(h.Run([&] { MessageBox(10, 11, 12, 70, message, "ERROR"); }));  // waiting for a key
    // The text scrolled up to the first inner row by the last line feed.
    EXPECT_EQ(h.Text(10, 11, 57), message);
    EXPECT_EQ(h.Text(11, 11, 10), std::string(10, ' '));
    // Row 13 is the bottom frame line, one below the inner area; the prompt starts four columns
    // right of the inner left edge.
    EXPECT_EQ(h.Text(13, 15, 15), " Press Any Key ");
    EXPECT_EQ(h.At(9, 10).Ch, 0xC9);  // double frame
    const size_t title = h.Row(9).find(" ERROR ");
    ASSERT_NE(title, std::string::npos);
    // find counts from 0 and columns from 1, so the leading blank is at title + 1 and the "E" at
    // title + 2.
    EXPECT_EQ(h.At(9, static_cast<int>(title) + 2).Attr, tui::MakeAttr(1, 7));
    // Screen colours swapped: blue text on light grey.
    EXPECT_EQ(h.Fore(10, 11), 1);
    EXPECT_EQ(h.Back(10, 11), 7);
    EXPECT_TRUE(tui::WindowIsOpen(2));
}

TEST_F(Dialogs, MessageBoxWrapsAtBlanks) {
    Headless h;
    EXPECT_FALSE(
        h.Run([&] { MessageBox(10, 21, 14, 40, "Length must be greater than the width of the box", "ERROR"); }));
    // Printed from inner row 2, then moved up one row by the last line feed.
    EXPECT_EQ(h.Text(10, 21, 20), "Length must be      ");
    EXPECT_EQ(h.Text(11, 21, 20), "greater than the    ");
    EXPECT_EQ(h.Text(12, 21, 20), "width of the box    ");
    EXPECT_EQ(h.Text(13, 21, 20), "                    ");
}

TEST_F(Dialogs, MessageBoxKeepsTheIndentOfAMessage) {
    Headless h;
    EXPECT_FALSE(
        h.Run([&] { MessageBox(10, 21, 14, 40, "     The ambient temperature exceeds the rating.", "ERROR"); }));
    // The five leading blanks count towards the width: they and "The ambient" take 16 columns,
    // which leaves no room for "temperature".
    EXPECT_EQ(h.Text(10, 21, 20), "     The ambient    ");
    EXPECT_EQ(h.Text(11, 21, 20), "temperature exceeds ");
    EXPECT_EQ(h.Text(12, 21, 20), "the rating.         ");
}

TEST_F(Dialogs, MessageBoxScrollsALongMessage) {
    Headless h;
    // Four lines in three rows: each line feed past the last row scrolls,
    // and so does the one after " Press Any Key ".
    EXPECT_FALSE(h.Run(
        [&] { MessageBox(10, 21, 12, 40, "Length must be greater than the width of the box and more", "ERROR"); }));
    // "width of the box and" fills exactly 20 columns, so "more" becomes the fourth line. It is
    // printed on row 12, and the two line feeds that follow lift it to row 10.
    EXPECT_EQ(h.Text(10, 21, 20), "more                ");
    EXPECT_EQ(h.Text(11, 21, 20), std::string(20, ' '));
    EXPECT_EQ(h.Text(12, 21, 20), std::string(20, ' '));
    EXPECT_EQ(h.Text(13, 25, 15), " Press Any Key ");
}

TEST_F(Dialogs, MessageBoxLeavesACallersWindowTwoAlone) {
    Colours = ColourSchemeColour;
    Headless h;
    tui::WindowLayout layout;
    layout.Top = 3, layout.Left = 3, layout.Bottom = 6, layout.Right = 30;
    ASSERT_TRUE(tui::OpenWindow(2, layout));
    tui::WindowPrint(2, "caller");
    const std::string before = h.Dump();
    h.Key('k');
    // The box overlaps the caller's window, so the equal dumps also cover the part of that window
    // it hid. Handle 2 is what a box uses when it is free, as the layout test shows; here it must
    // stay the caller's.
    ASSERT_TRUE(h.Run([] { MessageBox(4, 10, 8, 60, "Over the caller's window", "ERROR"); }));
    EXPECT_TRUE(tui::WindowIsOpen(2));
    EXPECT_EQ(tui::OpenWindowCount(), 1);
    EXPECT_EQ(h.Dump(), before);
    EXPECT_EQ(tui::Scr().Attr(), tui::MakeAttr(7, 1));
}
