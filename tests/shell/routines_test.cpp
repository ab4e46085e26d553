/*
 * Drives the drawing and prompt routines against a Headless screen and checks characters, colours,
 * cursor and tones. A test builds a Headless, queues keys where they are needed, calls the routine
 * and reads the screen back by row and column, counted from 1. Prompts are called inside Run,
 * which returns false when the keys give out before the prompt is done, so a half-filled box can
 * be looked at. The Colours scheme is shared state, and the test that changes it sets it to mono
 * at its end.
 */
#include <gtest/gtest.h>

#include "shell/colours.h"
#include "shell/routines.h"
#include "tui/headless.h"
#include "tui/keys.h"

using namespace shell;
using tui::Headless;

TEST(Routines, CentreTextRoundsHalvesToEven) {
    // Each pair is a text length and its first column. The middle of columns 2 to 79 is 40.5, and
    // half the length comes off it: 16 characters give 32.5 and 18 give 31.5, which both round to
    // 32, while 14 give 33.5 and round to 34.
    const std::pair<int, int> cases[] = {{17, 32}, {16, 32}, {18, 32}, {14, 34}};
    for (auto& c : cases) {
        Headless h;
        CentreText(24, 2, 79, 15, 1, std::string(c.first, 'x'));
        EXPECT_EQ(h.At(24, c.second).Ch, 'x') << c.first;
        EXPECT_EQ(h.At(24, c.second - 1).Ch, ' ') << c.first;
        EXPECT_EQ(h.Fore(24, c.second), 15);
        EXPECT_EQ(h.Back(24, c.second), 1);
        EXPECT_FALSE(tui::Scr().CursorVisible());
    }
}

TEST(Routines, ClearLinesAndBlock) {
    Colours = ColourSchemeColour;
    Headless h;
    for (int r = 1; r <= 25; ++r) tui::PrintAt(r, 1, std::string(80, 'x'));
    ClearLines(1, 0, 1);
    // Columns 1 and 80 keep their "x", so a frame drawn at the screen edge outlives the clearing.
    EXPECT_EQ(h.Row(2), "x" + std::string(78, ' ') + "x");
    EXPECT_EQ(h.Row(24), "x" + std::string(78, ' ') + "x");
    EXPECT_EQ(h.Row(10), std::string(80, 'x'));
    EXPECT_EQ(h.Back(2, 2), 1);
    ClearLines(2, 1, 0);
    EXPECT_EQ(h.Row(4), "x" + std::string(78, ' ') + "x");
    EXPECT_EQ(h.Row(22), "x" + std::string(78, ' ') + "x");
    EXPECT_EQ(h.Row(23), std::string(80, 'x'));
    // The call above blanked row 22, so the rows are filled again to show that the block clears
    // nothing above or below itself.
    for (int r = 18; r <= 22; ++r) tui::PrintAt(r, 1, std::string(80, 'x'));
    // A current colour unlike the scheme's shows that ClearBlock takes its attribute from the
    // scheme: the cleared cell must be 7 on 1, not 14 on 4.
    tui::Colour(14, 4);
    ClearBlock(19, 21, 42, 59);
    for (int r = 19; r <= 21; ++r)
        EXPECT_EQ(h.Row(r), std::string(41, 'x') + std::string(18, ' ') + std::string(21, 'x')) << r;
    EXPECT_EQ(h.Row(18), std::string(80, 'x'));
    EXPECT_EQ(h.Row(22), std::string(80, 'x'));
    EXPECT_EQ(h.At(20, 50).Attr, tui::MakeAttr(7, 1));
    // Colours outlives this test, so later ones would otherwise run in the colour scheme. The
    // checks above are EXPECTs, which do not return early and skip this line.
    Colours = ColourSchemeMono;
}

TEST(Routines, DrawFrameWithoutDividersLeavesTheInsideAlone) {
    Headless h;
    for (int r = 1; r <= 25; ++r) tui::PrintAt(r, 1, std::string(80, 'x'));
    DrawFrame(5, 10, 9, 20, 15, 4, 0);
    // The text starts one column left of the frame and ends one column right of it, so the outer
    // "x" on each side proves that the frame stays within columns 10 to 20.
    EXPECT_EQ(h.Text(5, 9, 13), "x\xC9" + std::string(9, '\xCD') + "\xBBx");
    EXPECT_EQ(h.Text(7, 9, 13), "x\xBA" + std::string(9, 'x') + "\xBAx");
    EXPECT_EQ(h.Text(9, 9, 13), "x\xC8" + std::string(9, '\xCD') + "\xBCx");
    EXPECT_EQ(h.Row(4), std::string(80, 'x'));
    EXPECT_EQ(h.Row(10), std::string(80, 'x'));
    EXPECT_EQ(h.At(7, 20).Attr, tui::MakeAttr(15, 4));
    EXPECT_EQ(h.At(7, 15).Attr, 0x07);
}

TEST(Routines, DrawFrameWithDividers) {
    Headless h;
    DrawFrame(1, 1, 25, 80, 7, 1, 1);
    EXPECT_EQ(h.Row(1), "\xC9" + std::string(78, '\xCD') + "\xBB");
    // Dividers lie two rows inside the frame, on rows 3 and 23 for a frame from 1 to 25, and join
    // the sides with tee characters.
    EXPECT_EQ(h.Row(3), "\xCC" + std::string(78, '\xCD') + "\xB9");
    EXPECT_EQ(h.Row(23), "\xCC" + std::string(78, '\xCD') + "\xB9");
    EXPECT_EQ(h.Row(25), "\xC8" + std::string(78, '\xCD') + "\xBC");
    EXPECT_EQ(h.Text(10, 1, 2), "\xBA ");
    EXPECT_EQ(h.Text(10, 79, 2), " \xBA");
}

TEST(Routines, WaitKeyGivesScanCodes) {
    Headless h;
    // F1 comes back as its scan code 59, the same number as the character ";", so a caller cannot
    // tell the two apart. PgDn likewise gives 81, the code of "Q".
    h.Keys({key::F(1), ';', key::Enter, key::Esc, key::PgDn});
    EXPECT_EQ(WaitKey(), 59);
    EXPECT_EQ(WaitKey(), 59);
    EXPECT_EQ(WaitKey(), 13);
    int16_t k = 0;
    WaitKey(k);
    EXPECT_EQ(k, 27);
    WaitKey(k);
    EXPECT_EQ(k, 81);
}

struct PromptCase {
    const char* Name;
    std::vector<int> Keys;
    float Value;
    const char* Screen;  // from the box column B (here 10), 7 columns
    int Tones;
};

// Refusals differ: a character past the width sounds a tone, while a letter, an arrow or a
// misplaced minus is dropped in silence. Enter replaces the box with the number, but Esc stores
// -99 and leaves the box as it was.
TEST(Routines, PromptNumber) {
    // Prompt "Number:" at column 2: B = 2 + 7 + 1 = 10.
    const PromptCase cases[] = {
        {"width is a hard limit", {'1', '2', '3', '4', key::Enter}, 123, " 123   ", 1},
        {"minus only first", {'1', '-', '2', key::Enter}, 12, " 12    ", 0},
        {"minus first", {'-', '5', key::Enter}, -5, "-5     ", 0},
        {"empty enter", {key::Enter}, 0, "       ", 0},
        {"esc leaves the box", {'4', key::Esc}, -99, "[4  ]  ", 0},
        {"backspace", {'1', '2', key::Backspace, '5', key::Enter}, 15, " 15    ", 0},
        {"letters and arrows ignored", {'a', key::Left, '.', '5', key::Enter}, .5f, " .5    ", 0},
    };
    for (const auto& c : cases) {
        Headless h;
        for (int k : c.Keys) h.Key(k);
        // No case expects 1, so a prompt that failed to store its result would show up.
        Single v = 1;
        ASSERT_TRUE(h.Run([&] { PromptNumber(21, 2, 7, 0, "Number:", 3, v); })) << c.Name;
        EXPECT_FLOAT_EQ(v, c.Value) << c.Name;
        EXPECT_EQ(h.Text(21, 10, 7), c.Screen) << c.Name;
        // This must be an ASSERT, since Tones[0] is read next and needs an entry to exist.
        ASSERT_EQ(static_cast<int>(h.Tones.size()), c.Tones) << c.Name;
        if (c.Tones) {
            EXPECT_EQ(h.Tones[0].Frequency, 1000);
            EXPECT_DOUBLE_EQ(h.Tones[0].Ticks, 1.5);
        }
    }
}

TEST(Routines, PromptNumberBoxColours) {
    Headless h;
    Single v;
    // With no keys queued the prompt is still waiting, so the open box and the cursor in its first
    // place can be checked. The box swaps the given colours: 7 on 1 becomes 1 on 7.
    EXPECT_FALSE(h.Run([&] { PromptNumber(21, 2, 7, 1, "Number:", 3, v); }));
    EXPECT_EQ(h.Text(21, 10, 5), "[   ]");
    EXPECT_EQ(h.Fore(21, 10), 1);
    EXPECT_EQ(h.Back(21, 10), 7);
    EXPECT_EQ(tui::Scr().CursorCol(), 11);
    EXPECT_TRUE(tui::Scr().CursorVisible());
    // Typed digits in the box colours; a refused one leaves the cursor
    // after the last digit.
    Headless full;
    full.Type("1234");
    EXPECT_FALSE(full.Run([&] { PromptNumber(21, 2, 7, 1, "Number:", 3, v); }));
    EXPECT_EQ(full.Text(21, 10, 5), "[123]");
    EXPECT_EQ(full.At(21, 12).Attr, tui::MakeAttr(1, 7));
    // The bracket is in column 10 and the digits in 11 to 13, so the cursor rests on the closing
    // bracket in column 14.
    EXPECT_EQ(tui::Scr().CursorCol(), 14);
    // Esc and Enter set the given colours back; the value is shown in them.
    Headless esc;
    esc.Type("9").Key(key::Esc);
    ASSERT_TRUE(esc.Run([&] { PromptNumber(21, 2, 7, 1, "Number:", 3, v); }));
    EXPECT_EQ(tui::Scr().Attr(), tui::MakeAttr(7, 1));
    Headless enter;
    enter.Type("9").Key(key::Enter);
    ASSERT_TRUE(enter.Run([&] { PromptNumber(21, 2, 7, 1, "Number:", 3, v); }));
    EXPECT_EQ(enter.Text(21, 10, 3), " 9 ");
    EXPECT_EQ(enter.At(21, 11).Attr, tui::MakeAttr(7, 1));
    EXPECT_EQ(enter.At(21, 2).Attr, tui::MakeAttr(7, 1));
    EXPECT_FALSE(tui::Scr().CursorVisible());
}

TEST(Routines, PromptText) {
    Headless h;
    h.Type("Ab c!").Key(key::Enter);
    std::string t;
    // The box starts at 2 + 5 + 1 = column 8 and holds four characters. Unlike PromptNumber it
    // takes letters and spaces; the "!" is refused for being the fifth, which accounts for the
    // single tone.
    ASSERT_TRUE(h.Run([&] { PromptText(5, 2, 7, 0, "Name:", 4, t); }));
    EXPECT_EQ(t, "Ab c");
    EXPECT_EQ(h.Tones.size(), 1u);
    EXPECT_EQ(h.Text(5, 8, 7), " Ab c  ");
    // A full box refuses a "-" with the same tone as any other character.
    Headless m;
    m.Type("a-b--").Key(key::Enter);
    ASSERT_TRUE(m.Run([&] { PromptText(5, 2, 7, 0, "Name:", 4, t); }));
    EXPECT_EQ(t, "a-b-");
    EXPECT_EQ(m.Tones.size(), 1u);
    Headless e;
    e.Type("x").Key(key::Esc);
    ASSERT_TRUE(e.Run([&] { PromptText(5, 2, 7, 0, "Name:", 4, t); }));
    // Esc gives the same -99 as in PromptNumber, here as text.
    EXPECT_EQ(t, "-99");
    Headless n;
    n.Key(key::Enter);
    ASSERT_TRUE(n.Run([&] { PromptText(5, 2, 7, 0, "Name:", 4, t); }));
    EXPECT_EQ(t, "");
    EXPECT_EQ(n.Text(5, 8, 6), "      ");
}
