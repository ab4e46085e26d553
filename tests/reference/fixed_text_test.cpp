/*
 * Checks three fixed reference pages twice over: as lists of text lines, and as screens drawn from
 * those lines. The line tests hold the lists against values spelled out here, by line and
 * one-based column. The screen tests then take the same lists as the expected picture, so a wrong
 * value shows in the first group and a wrong position in the second. Each screen test resets the
 * screen state, queues its keys, runs the page headless and reads the cells afterwards; Run gives
 * true when the page returns by itself and false when the keys run out first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "reference/fixed_text.h"
#include "reference/qrtables.h"
#include "shell/calculator_screen.h"
#include "shell/colours.h"
#include "shell/form.h"
#include "tests/support/reference_lines_check.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace reference;
using namespace shell;

namespace {

struct FixedScreen {
    const char* Name;
    void (*Screen)();
    std::vector<std::string> (*Lines)();
    int LineCount;
    int FirstRow, Col;
    const char* Title;
    int TitleCol;  // centred between columns 2 and 79, a half column to the even one
};

// Every page has to fit rows 4 to 22, the range ExpectPage looks at: 15 lines from row 6 end on
// row 20, 15 from row 5 on row 19, and 18 from row 4 on row 21.
const FixedScreen Screens[] = {
    {"fuses", FuseSizesScreen, FuseSizesLines, 15, 6, 6, "STANDARD FUSE & BREAKER SIZES", 26},
    {"box capacities", BoxCapacitiesScreen, BoxCapacitiesLines, 15, 5, 4, "BOX CAPACITIES", 34},
    {"pull boxes", PullBoxSizesScreen, PullBoxSizesLines, 18, 4, 5, "STANDARD PULL & JUNCTION BOXES", 26},
};

// Rows 4-22 inside the frame show the lines at their rows and column and
// nothing else.
void ExpectPage(const tui::Headless& h, const FixedScreen& s) {
    const auto lines = s.Lines();
    for (int row = 4; row <= 22; ++row) {
        // The row inside the frame runs from column 2 to column 79, so screen column c is index c
        // - 2 here.
        std::string want(78, ' ');
        // For the fuse page row 4 gives k = -1 and row 6 gives k = 1; a row whose k falls outside
        // the lines must be blank.
        const int k = row - s.FirstRow + 1;
        if (k >= 1 && k <= static_cast<int>(lines.size())) want.replace(s.Col - 2, lines[k - 1].size(), lines[k - 1]);
        EXPECT_EQ(h.Text(row, 2, 78), want) << s.Name << " row " << row << "\n" << h.Dump();
    }
}

}  // namespace

TEST(FixedReferenceLines, Counts) {
    // ExpectPage would pass a page with a line too many or too few as long as Lines agreed with
    // it, so the counts are pinned here.
    for (const auto& s : Screens) EXPECT_EQ(static_cast<int>(s.Lines().size()), s.LineCount) << s.Name;
}

// Values and headings at the columns their layout puts them in: the first
// and last entry of every column, the marks, the rules.
TEST(FixedReferenceLines, ValuesStandInTheirColumns) {
    struct Case {
        std::vector<std::string> (*Lines)();
        int Line, Col;
        std::string Text;
    };
    const Case cases[] = {
        // Ratings: digits end in columns 2, 15, 28, 41, 55, 69; "*" after.
        {FuseSizesLines, 1, 1, " 1*"},
        {FuseSizesLines, 1, 14, "30 "},
        {FuseSizesLines, 1, 27, "80 "},
        {FuseSizesLines, 1, 39, "200 "},
        {FuseSizesLines, 1, 53, "500 "},
        {FuseSizesLines, 1, 66, "1600"},
        {FuseSizesLines, 5, 52, " 601* "},
        {FuseSizesLines, 7, 1, "10*"},
        {FuseSizesLines, 13, 1, "25*"},
        {FuseSizesLines, 13, 14, "70 "},
        {FuseSizesLines, 13, 26, "175 "},
        {FuseSizesLines, 13, 39, "450 "},
        {FuseSizesLines, 13, 52, "1200 "},
        {FuseSizesLines, 13, 66, "6000"},
        {FuseSizesLines, 15, 1, "*  Fuse Rating Only."},
        // Box capacities: types from 1 and 42, capacities end in 31 and 74.
        {BoxCapacitiesLines, 1, 28, "Cubic"},
        {BoxCapacitiesLines, 1, 69, "Cubic"},
        {BoxCapacitiesLines, 2, 1, "Metal Box Type:"},
        {BoxCapacitiesLines, 2, 28, "Inches"},
        {BoxCapacitiesLines, 2, 42, "Metal Box Type:"},
        {BoxCapacitiesLines, 2, 69, "Inches"},
        {BoxCapacitiesLines, 3, 1, std::string(33, '-') + std::string(8, ' ') + std::string(33, '-')},
        {BoxCapacitiesLines, 4, 1, "4 x 1 1/4 Round or Oct."},
        {BoxCapacitiesLines, 4, 27, " 12.5"},
        {BoxCapacitiesLines, 4, 42, "3 x 2 x 2 1/2 Device"},
        {BoxCapacitiesLines, 4, 70, " 12.5"},
        {BoxCapacitiesLines, 13, 27, "  7.5"},
        {BoxCapacitiesLines, 15, 1, "3 x 2 x 2 1/4 Device"},
        {BoxCapacitiesLines, 15, 27, " 10.5"},
        {BoxCapacitiesLines, 15, 42, "FD 2 3/8 multi cover/gang"},
        {BoxCapacitiesLines, 15, 70, " 24.0"},
        // Pull boxes: sizes end in column 10 (11 for the long ones), right
        // sizes from 43, volumes from 22 and 63.
        {PullBoxSizesLines, 1, 1, " Box Size           Volume                Box Size           Volume"},
        {PullBoxSizesLines, 2, 1, " (Inches)        (Cubic Inch)             (Inches)        (Cubic Inch)"},
        {PullBoxSizesLines, 3, 1, std::string(30, '-') + std::string(11, ' ') + std::string(30, '-')},
        {PullBoxSizesLines, 4, 1, " 4 x 4 x 4"},
        {PullBoxSizesLines, 4, 21, " 64 "},
        {PullBoxSizesLines, 4, 42, " 12 x 8 x 4"},
        {PullBoxSizesLines, 4, 62, " 384"},
        {PullBoxSizesLines, 14, 1, "10 x 8 x 4 "},
        {PullBoxSizesLines, 16, 1, "10 x 10 x 4 "},
        {PullBoxSizesLines, 18, 1, "10 x 10 x 8"},
        {PullBoxSizesLines, 18, 21, " 800 "},
        {PullBoxSizesLines, 18, 43, "24 x 24 x 6"},
        {PullBoxSizesLines, 18, 62, " 3456"},
    };
    for (const auto& c : cases) {
        const auto lines = c.Lines();
        // At is asked for exactly the length of Text, so a blank at its end counts: "200 " in
        // column 39 pins the digits in 39 to 41 and a blank in 42, and nothing further right.
        EXPECT_EQ(At(lines, c.Line, c.Col, c.Text.size()), c.Text) << "line " << c.Line << " column " << c.Col;
    }
}

// Every entry of the three tables, whole line by whole line, so that a
// mistyped value, a shifted column or a stray character shows.
TEST(FixedReferenceLines, EveryEntryInItsColumns) {
    const char* const ratings[7][6] = {
        {"1*", "30", "80", "200", "500", "1600"},    {"3*", "35", "90", "225", "600", "2000"},
        {"6*", "40", "100", "250", "601*", "2500"},  {"10*", "45", "110", "300", "700", "3000"},
        {"15*", "50", "125", "350", "800", "4000"},  {"20*", "60", "150", "400", "1000", "5000"},
        {"25*", "70", "175", "450", "1200", "6000"},
    };
    // A rating begins at its end column less its length plus one: 1600 ending in 69 begins in 66,
    // 30 ending in 15 begins in 14.
    const int digitsEnd[6] = {2, 15, 28, 41, 55, 69};
    const auto fuses = FuseSizesLines();
    for (int r = 0; r < 7; ++r) {
        std::vector<Piece> pieces;
        for (int c = 0; c < 6; ++c) {
            std::string digits = ratings[r][c];
            // The asterisk comes off before the digits are aligned, or 601* would be placed by its
            // mark; as it is, the digits take columns 53 to 55 and the mark 56.
            const bool marked = digits.back() == '*';
            if (marked) digits.pop_back();
            pieces.push_back(EndingIn(digitsEnd[c], digits));
            if (marked) pieces.push_back({digitsEnd[c] + 1, "*"});
        }
        EXPECT_EQ(TrimmedRight(fuses[2 * r]), Laid(pieces)) << "fuse line " << 2 * r + 1;
        EXPECT_EQ(TrimmedRight(fuses[2 * r + 1]), "") << "fuse line " << 2 * r + 2;
    }

    const char* const boxes[12][4] = {
        {"4 x 1 1/4 Round or Oct.", "12.5", "3 x 2 x 2 1/2 Device", "12.5"},
        {"4 x 1 1/2 Round or Oct.", "15.5", "3 x 2 x 2 3/4 Device", "14.0"},
        {"4 x 2 1/8 Round or Oct.", "21.5", "3 x 2 x 3 1/2 Device", "18.0"},
        {"4 x 1 1/4 Square", "18.0", "4 x 2 1/8 x 1 1/2 Device", "10.3"},
        {"4 x 1 1/2 Square", "21.0", "4 x 2 1/8 x 1 7/8 Device", "13.0"},
        {"4 x 2 1/8 Square", "30.3", "4 x 2 1/8 x 2 1/8 Device", "14.5"},
        {"4 11/16 x 1 1/4 Square", "25.5", "3 3/4 x 2 x 2 1/2 Masonry", "14.0"},
        {"4 11/16 x 1 1/2 Square", "29.5", "3 3/4 x 2 x 3 1/2 Masonry", "21.0"},
        {"4 11/16 x 2 1/8 Square", "42.0", "FS 1 3/4 single cover/gang", "13.5"},
        {"3 x 2 x 1 1/2 Device", "7.5", "FD 2 3/8 single cover/gang", "18.0"},
        {"3 x 2 x 2 Device", "10.0", "FS 1 3/4 multi cover/gang", "18.0"},
        {"3 x 2 x 2 1/4 Device", "10.5", "FD 2 3/8 multi cover/gang", "24.0"},
    };
    const auto capacities = BoxCapacitiesLines();
    for (int i = 0; i < 12; ++i) {
        const auto& b = boxes[i];
        EXPECT_EQ(TrimmedRight(capacities[3 + i]),
                  Laid({{1, b[0]}, EndingIn(31, b[1]), {42, b[2]}, EndingIn(74, b[3])}))
            << "box capacity line " << 4 + i;
    }

    const char* const pullBoxes[15][4] = {
        {"4 x 4 x 4", "64", "12 x 8 x 4", "384"},      {"6 x 4 x 4", "96", "12 x 8 x 6", "576"},
        {"6 x 6 x 4", "144", "12 x 10 x 4", "480"},    {"6 x 6 x 6", "216", "12 x 10 x 6", "720"},
        {"8 x 6 x 4", "192", "12 x 12 x 4", "576"},    {"8 x 6 x 6", "288", "12 x 12 x 6", "864"},
        {"8 x 6 x 8", "384", "12 x 12 x 8", "1152"},   {"8 x 8 x 4", "256", "15 x 12 x 4", "720"},
        {"8 x 8 x 6", "384", "15 x 12 x 6", "1080"},   {"8 x 8 x 8", "512", "18 x 12 x 4", "864"},
        {"10 x 8 x 4", "320", "18 x 12 x 6", "1296"},  {"10 x 8 x 6", "480", "18 x 18 x 4", "1296"},
        {"10 x 10 x 4", "400", "18 x 18 x 6", "1944"}, {"10 x 10 x 6", "600", "24 x 18 x 6", "2592"},
        {"10 x 10 x 8", "800", "24 x 24 x 6", "3456"},
    };
    const auto pulls = PullBoxSizesLines();
    for (int i = 0; i < 15; ++i) {
        const auto& p = pullBoxes[i];
        // The sizes end in column 10, the eleven-character ones in 11.
        const int sizeEnd = std::string(p[0]).size() == 11 ? 11 : 10;
        // Ending in 10 puts 4 x 4 x 4 in column 2 and 10 x 8 x 4 in column 1; 10 x 10 x 4 needs
        // column 11 to begin in column 1 as well. The right-hand sizes and both volumes are set
        // from the left.
        EXPECT_EQ(TrimmedRight(pulls[3 + i]), Laid({EndingIn(sizeEnd, p[0]), {22, p[1]}, {43, p[2]}, {63, p[3]}}))
            << "pull box line " << 4 + i;
    }
}

// Every volume is the product of the box's three dimensions.
TEST(FixedReferenceLines, PullBoxVolumesAreTheProductOfTheDimensions) {
    const auto lines = PullBoxSizesLines();
    // EXPECT is used because an ASSERT cannot return from a lambda that yields a value. If fewer
    // than three numbers are read, the rest stay 0 and so does the product.
    auto product = [](const std::string& size) {
        int a = 0, b = 0, c = 0;
        EXPECT_EQ(std::sscanf(size.c_str(), "%d x %d x %d", &a, &b, &c), 3) << size;
        return a * b * c;
    };
    for (int l = 4; l <= 18; ++l) {
        const std::string& line = lines[l - 1];
        SCOPED_TRACE(line);
        // Indexes 0 to 10 hold the left size, and its volume starts at index 21, column 22. stoi
        // skips leading blanks and stops at the first character that is no digit, so the padding
        // up to the right half does no harm: 10 x 10 x 8 is held against 800.
        EXPECT_EQ(product(line.substr(0, 11)), std::stoi(line.substr(21, 20)));
        EXPECT_EQ(product(line.substr(42, 20)), std::stoi(line.substr(62)));
    }
}

TEST(FixedReferenceScreens, DrawFrameTitleHelpAndEveryLine) {
    for (const auto& s : Screens) {
        SCOPED_TRACE(s.Name);
        ResetScreenState();
        tui::Headless h;
        h.Key(key::Esc);
        ASSERT_TRUE(h.Run(s.Screen));
        EXPECT_EQ(h.Pending(), 0u);
        ExpectPage(h, s);
        ExpectFrame(h);
        const std::string title = s.Title;
        std::string row2(78, ' ');
        row2.replace(s.TitleCol - 2, title.size(), title);
        EXPECT_EQ(h.Text(2, 2, 78), row2);
        std::string row24(78, ' ');
        row24.replace(34 - 2, 13, "ESC To Return");
        EXPECT_EQ(h.Text(24, 2, 78), row24);
        EXPECT_EQ(tui::OpenWindowCount(), 0);
    }
}

// The title in bright white and everything else in the scheme's screen
// colours.
TEST(FixedReferenceScreens, UseTheColourScheme) {
    ResetScreenState();
    Colours = ColourSchemeColour;
    tui::Headless h;
    h.Key(key::Esc);
    ASSERT_TRUE(h.Run(FuseSizesScreen));
    const int titleCol = static_cast<int>(h.Row(2).find("STANDARD")) + 1;
    EXPECT_EQ(h.Fore(2, titleCol), 15);
    EXPECT_EQ(h.Back(2, titleCol), ColourSchemeColour.ScreenBack);
    // make_pair gives the list its element type, which the bare braces after it cannot do. The
    // cells are a frame corner, both ends of the first rating line, the asterisk of the note, the
    // help text and a blank in mid-page.
    for (auto rc : {std::make_pair(1, 1), {6, 6}, {6, 75}, {20, 6}, {24, 40}, {12, 40}}) {
        EXPECT_EQ(h.Fore(rc.first, rc.second), ColourSchemeColour.ScreenFore) << rc.first << "," << rc.second;
        EXPECT_EQ(h.Back(rc.first, rc.second), ColourSchemeColour.ScreenBack) << rc.first << "," << rc.second;
    }
}

// Keys other than Esc neither leave nor redraw: a mark put on the page
// after it is drawn is still there when Esc finally comes.
TEST(FixedReferenceScreens, OnlyEscLeaves) {
    // The last entry is the ASCII code of Esc with key::Ext added; a page that ignored the flag
    // would take it for Esc and leave.
    const std::vector<int> others = {key::Enter, key::F(2), 'q',      key::Up, key::Down,
                                     key::PgDn,  key::Home, key::Tab, ' ',     key::Ext | 27};
    for (const auto& s : Screens) {
        SCOPED_TRACE(s.Name);
        ResetScreenState();
        HookedHeadless h;
        h.BeforeKey = [](int readSoFar) {
            // Waits until one key has been read, because the page is then surely drawn; a mark set
            // before that would be painted over by the first drawing.
            if (readSoFar == 1) tui::Scr().Put(12, 40, '#', 0x07);
        };
        for (int k : others) h.Key(k);
        // Without Esc the run can only end by running out of keys, and KeysRead shows that the
        // page asked for each of them.
        EXPECT_FALSE(h.Run(s.Screen));
        EXPECT_EQ(h.KeysRead, static_cast<int>(others.size()));
        EXPECT_EQ(h.At(12, 40).Ch, '#') << h.Dump();

        ResetScreenState();
        tui::Headless again;
        for (int k : others) again.Key(k);
        again.Key(key::Esc);
        EXPECT_TRUE(again.Run(s.Screen));
        EXPECT_EQ(again.Pending(), 0u);
    }
}

// As the F2 help of a calculator: drawn whole over whatever the calculator
// showed, and the calculator's screen, colours and cursor come back on Esc.
TEST(FixedReferenceScreens, OverACalculatorScreen) {
    for (const auto& s : Screens) {
        SCOPED_TRACE(s.Name);
        ResetScreenState();
        tui::Headless h;
        FillScreenWithLetters();
        tui::Locate(10, 33);
        tui::ShowCursor(true);
        const std::vector<tui::Cell> before = ScreenCells(h);

        h.Key(key::Enter).Key(key::Esc);
        ASSERT_TRUE(h.Run([&] { ShowReferenceOver(s.Screen); }));
        size_t i = 0;
        // i runs along with the cells, row by row and 80 to a row, so row 2 column 1 is index 80.
        // ASSERT stops at the first difference instead of reporting up to 2000.
        for (int r = 1; r <= 25; ++r)
            for (int c = 1; c <= 80; ++c, ++i) ASSERT_EQ(h.At(r, c), before[i]) << r << "," << c;
        EXPECT_EQ(tui::Scr().CursorRow(), 10);
        EXPECT_EQ(tui::Scr().CursorCol(), 33);
        EXPECT_TRUE(tui::Scr().CursorVisible());
        EXPECT_EQ(tui::OpenWindowCount(), 0);
    }
}

// Over a dirty screen the page looks exactly as on a cleared one.
TEST(FixedReferenceScreens, DrawnWholeOverAnotherScreen) {
    for (const auto& s : Screens) {
        SCOPED_TRACE(s.Name);
        ResetScreenState();
        std::string fresh;
        {
            tui::Headless h;
            h.Key(key::Esc);
            ASSERT_TRUE(h.Run(s.Screen));
            fresh = h.Dump();
        }
        ResetScreenState();
        tui::Headless h;
        tui::Colour(14, 4);
        for (int r = 1; r <= 25; ++r) tui::PrintAt(r, 1, std::string(r == 25 ? 79 : 80, 'Z'));
        h.Key(key::Esc);
        ASSERT_TRUE(h.Run(s.Screen));
        // A Z left standing in the picture makes the two dumps differ. The colour checks after it
        // show that Colour(14, 4), still in force when the page starts, does not reach the page.
        EXPECT_EQ(h.Dump(), fresh);
        EXPECT_EQ(h.Fore(12, 40), ColourSchemeMono.ScreenFore);
        EXPECT_EQ(h.Back(12, 40), ColourSchemeMono.ScreenBack);
    }
}
