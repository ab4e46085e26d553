#include <gtest/gtest.h>

#include "tests/support/screen_fixture.h"
#include "tui/screen.h"

using tui::Headless;

namespace {

struct Windows : ScreenTest {
    // A busy screen to open windows over: every cell 'x' in yellow on blue.
    static void FillScreen() {
        tui::Colour(14, 1);
        for (int r = 1; r <= tui::Rows; ++r) tui::PrintAt(r, 1, std::string(tui::Cols, 'x'));
    }
    static std::vector<tui::Cell> Cells() {
        std::vector<tui::Cell> v;
        for (int r = 1; r <= tui::Rows; ++r)
            for (int c = 1; c <= tui::Cols; ++c) v.push_back(tui::Scr().At(r, c));
        return v;
    }
    static tui::WindowLayout Inner(int top, int left, int bottom, int right) {
        tui::WindowLayout s;
        s.Top = static_cast<int16_t>(top), s.Left = static_cast<int16_t>(left);
        s.Bottom = static_cast<int16_t>(bottom), s.Right = static_cast<int16_t>(right);
        return s;
    }
};

}  // namespace

TEST_F(Windows, BorderStylesAndShadows) {
    struct Case {
        int Border;
        uint8_t Corner;  // top-left corner, 'x' when there is no frame
        uint8_t Side;
        bool Shadow;
    } cases[] = {
        {0, 'x', 'x', false},   {1, 0xDA, 0xB3, true},  {2, 0xC9, 0xBA, true},
        {3, 0xDA, 0xB3, false}, {4, 0xC9, 0xBA, false},
    };
    for (const auto& c : cases) {
        Headless h;
        FillScreen();
        const auto before = Cells();
        tui::WindowLayout layout = Inner(5, 10, 7, 20);
        layout.TextFore = 7, layout.TextBack = 0, layout.FrameFore = 15, layout.FrameBack = 4;
        layout.Border = static_cast<int16_t>(c.Border);
        ASSERT_TRUE(tui::OpenWindow(1, layout)) << c.Border;
        // The inner area is cleared in the text colours.
        EXPECT_EQ(h.Text(5, 10, 11), std::string(11, ' ')) << c.Border;
        EXPECT_EQ(h.At(7, 20).Attr, 0x07) << c.Border;
        EXPECT_EQ(h.At(4, 9).Ch, c.Corner) << c.Border;
        EXPECT_EQ(h.At(6, 21).Ch, c.Side) << c.Border;
        if (c.Border) {
            EXPECT_EQ(h.At(8, 21).Attr, tui::MakeAttr(15, 4)) << c.Border;
        }
        // The shadow darkens two columns right of the frame and the row
        // under it, one cell in from the left, and keeps the characters.
        const uint8_t frameRow4 = h.At(4, 22).Attr, right = h.At(6, 22).Attr, under = h.At(9, 11).Attr;
        EXPECT_EQ(right == 0x08 && h.At(6, 23).Attr == 0x08 && under == 0x08 && h.At(9, 23).Attr == 0x08, c.Shadow)
            << c.Border;
        EXPECT_EQ(h.At(9, 11).Ch, 'x') << c.Border;
        EXPECT_NE(frameRow4, 0x08) << c.Border;
        EXPECT_NE(h.At(9, 10).Attr, 0x08) << c.Border;
        tui::CloseWindow(1);
        EXPECT_TRUE(Cells() == before) << "screen not restored, border " << c.Border;
    }
}

TEST_F(Windows, HandlesAndClosingAll) {
    Headless h;
    FillScreen();
    const auto before = Cells();
    EXPECT_EQ(tui::FirstFreeWindow(), 1);
    // Window 1 apart, 3 over 2; then 1 again over both. Closing all goes
    // newest first and puts back what was under each.
    ASSERT_TRUE(tui::OpenWindow(1, Inner(16, 55, 20, 70)));
    ASSERT_TRUE(tui::OpenWindow(2, Inner(3, 3, 10, 30)));
    ASSERT_TRUE(tui::OpenWindow(3, Inner(6, 20, 14, 50)));
    EXPECT_FALSE(tui::OpenWindow(2, Inner(12, 12, 13, 13)));  // in use
    tui::CloseWindow(1);
    EXPECT_EQ(tui::FirstFreeWindow(), 1);
    ASSERT_TRUE(tui::OpenWindow(1, Inner(12, 5, 22, 35)));
    EXPECT_EQ(tui::FirstFreeWindow(), 4);
    tui::CloseWindow(0);
    EXPECT_EQ(tui::OpenWindowCount(), 0);
    EXPECT_TRUE(Cells() == before);
    for (int16_t handle = 1; handle <= tui::MaxWindows; ++handle)
        ASSERT_TRUE(tui::OpenWindow(handle, Inner(5, 5, 6, 6)));
    EXPECT_EQ(tui::FirstFreeWindow(), 0);
    tui::CloseWindow(0);
    EXPECT_TRUE(Cells() == before);
}

TEST_F(Windows, RefusedHandlesAndAreas) {
    Headless h;
    const tui::WindowLayout refused[] = {Inner(1, 5, 5, 10), Inner(5, 1, 5, 10), Inner(5, 5, 25, 10),
                                         Inner(5, 5, 5, 80), Inner(6, 5, 5, 10), Inner(5, 10, 5, 9)};
    for (const auto& s : refused)
        EXPECT_FALSE(tui::OpenWindow(1, s)) << s.Top << "," << s.Left << "," << s.Bottom << "," << s.Right;
    EXPECT_FALSE(tui::OpenWindow(0, Inner(5, 5, 6, 6)));
    EXPECT_FALSE(tui::OpenWindow(11, Inner(5, 5, 6, 6)));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
    EXPECT_TRUE(tui::OpenWindow(1, Inner(2, 2, 24, 79)));  // the largest area
}

TEST_F(Windows, PrintIsCutAtTheRightAndLineFeedsScroll) {
    Headless h;
    ASSERT_TRUE(tui::OpenWindow(1, Inner(5, 10, 7, 14)));
    tui::WindowLocate(1, 1, 2);
    tui::WindowPrint(1, "abcdefg");
    EXPECT_EQ(h.Text(5, 9, 7), "\xB3 abcd\xB3");
    for (const char* line : {"one", "two", "three"}) {
        tui::WindowNewLine(1);
        tui::WindowPrint(1, line);
    }
    // Three line feeds from row 1 of three rows: one scroll.
    EXPECT_EQ(h.Text(5, 10, 5), "one  ");
    EXPECT_EQ(h.Text(6, 10, 5), "two  ");
    EXPECT_EQ(h.Text(7, 10, 5), "three");
}
