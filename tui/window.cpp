/*
 * Draws numbered text windows straight into the shared Screen and puts back what they covered.
 * OpenWindow saves the cells it is about to cover, draws frame, text area and shadow, and marks
 * the slot open; CloseWindow restores those cells. A window keeps no copy of its own text, so
 * printing goes to the screen at once, even where a newer window overlaps. Overlapping windows
 * therefore have to close in reverse order of opening.
 */
#include "tui/window.h"

#include <array>

#include "tui/screen.h"

namespace tui {

namespace {

struct Window {
    bool Open = false;
    WindowLayout Layout;
    Block Under;           // the screen under the window, frame and shadow included
    int Row = 1, Col = 1;  // print position inside
    uint8_t Attr = 0x07;
    int Order = 0;  // opening sequence, for closing newest first
};

// Slot 0 stays unused: handle 0 means "all" to CloseWindow and "none free" from FirstFreeWindow.
std::array<Window, MaxWindows + 1> windows;  // 1-based
int openSequence = 0;

bool Valid(int16_t h) { return h >= 1 && h <= MaxWindows; }

}  // namespace

void DrawBox(int top, int left, int bottom, int right, const char c[9], uint8_t attr, bool fill) {
    Screen& s = Scr();
    // The box characters lie above 0x7F and would turn negative where char is signed.
    auto ch = [&](int i) { return static_cast<uint8_t>(c[i]); };
    s.Put(top, left, ch(0), attr);
    for (int x = left + 1; x < right; ++x) s.Put(top, x, ch(1), attr);
    s.Put(top, right, ch(2), attr);
    for (int y = top + 1; y < bottom; ++y) {
        s.Put(y, left, ch(3), attr);
        if (fill)
            for (int x = left + 1; x < right; ++x) s.Put(y, x, ch(4), attr);
        s.Put(y, right, ch(5), attr);
    }
    s.Put(bottom, left, ch(6), attr);
    for (int x = left + 1; x < right; ++x) s.Put(bottom, x, ch(7), attr);
    s.Put(bottom, right, ch(8), attr);
}

void PaintShadow(int top, int left, int bottom, int right) {
    Screen& s = Scr();
    // For a box from 5,10 to 8,20 this takes columns 21-22 of rows 6-9; the loop below takes
    // columns 12-22 of row 9.
    for (int y = top + 1; y <= bottom + 1; ++y)
        for (int x = right + 1; x <= right + 2; ++x) s.PaintAttr(y, x, 0x08);
    for (int x = left + 2; x <= right + 2; ++x) s.PaintAttr(bottom + 1, x, 0x08);
}

bool OpenWindow(int16_t handle, const WindowLayout& layout) {
    if (!Valid(handle) || windows[handle].Open) return false;
    if (layout.Top < 2 || layout.Bottom > 24 || layout.Left < 2 || layout.Right > 79 || layout.Top > layout.Bottom ||
        layout.Left > layout.Right)
        return false;
    Window& w = windows[handle];
    w.Layout = layout;
    bool framed = layout.Border != 0;
    bool shadow = layout.Border == 1 || layout.Border == 2;
    int top = framed ? layout.Top - 1 : layout.Top;
    int left = framed ? layout.Left - 1 : layout.Left;
    int bottom = framed ? layout.Bottom + 1 : layout.Bottom;
    int right = framed ? layout.Right + 1 : layout.Right;
    Screen& s = Scr();
    // Must come before any drawing, and must cover the shadow too, or closing would leave traces
    // of the window behind.
    w.Under = s.Save(top, left, shadow ? bottom + 1 : bottom, shadow ? right + 2 : right);
    uint8_t frameAttr = MakeAttr(layout.FrameFore, layout.FrameBack);
    uint8_t textAttr = MakeAttr(layout.TextFore, layout.TextBack);
    if (framed) {
        DrawBox(top, left, bottom, right, (layout.Border == 2 || layout.Border == 4) ? DoubleBox : SingleBox, frameAttr,
                false);
        if (!layout.Title.empty()) {
            std::string t = " " + layout.Title + " ";
            // The room between the corners, at least 1 as Left <= Right. With Left 10 and Right 19
            // it is 10: "Menu" becomes six characters with its blanks and starts at column 12.
            int width = right - left - 1;
            if (static_cast<int>(t.size()) > width) t.resize(width);
            int start = left + 1 + (width - static_cast<int>(t.size())) / 2;
            uint8_t titleAttr = MakeAttr(layout.TitleColour, layout.FrameBack);
            for (size_t i = 0; i < t.size(); ++i) s.Put(top, start + static_cast<int>(i), t[i], titleAttr);
        }
    }
    for (int y = layout.Top; y <= layout.Bottom; ++y)
        for (int x = layout.Left; x <= layout.Right; ++x) s.Put(y, x, ' ', textAttr);
    if (shadow) PaintShadow(top, left, bottom, right);
    w.Open = true;
    w.Row = w.Col = 1;
    w.Attr = textAttr;
    w.Order = ++openSequence;
    return true;
}

void CloseWindow(int16_t handle) {
    if (handle == 0) {
        for (;;) {
            // A newer window's saved block may hold part of an older one. Restoring the newest
            // first uncovers the older window before that is removed in turn; the other way round,
            // pieces of it would come back.
            int newest = 0;
            for (int h = 1; h <= MaxWindows; ++h)
                if (windows[h].Open && (newest == 0 || windows[h].Order > windows[newest].Order)) newest = h;
            if (newest == 0) break;
            CloseWindow(static_cast<int16_t>(newest));
        }
        return;
    }
    if (!Valid(handle) || !windows[handle].Open) return;
    Scr().Restore(windows[handle].Under);
    windows[handle].Open = false;
}

int16_t FirstFreeWindow() {
    for (int h = 1; h <= MaxWindows; ++h)
        if (!windows[h].Open) return static_cast<int16_t>(h);
    return 0;
}

bool WindowIsOpen(int16_t handle) { return Valid(handle) && windows[handle].Open; }

int OpenWindowCount() {
    int n = 0;
    for (int h = 1; h <= MaxWindows; ++h) n += windows[h].Open;
    return n;
}

int16_t WindowRows(int16_t h) {
    // Reads the last layout, so a window that has been closed still reports its size.
    return Valid(h) ? static_cast<int16_t>(windows[h].Layout.Bottom - windows[h].Layout.Top + 1) : int16_t{0};
}
int16_t WindowCols(int16_t h) {
    return Valid(h) ? static_cast<int16_t>(windows[h].Layout.Right - windows[h].Layout.Left + 1) : int16_t{0};
}

void WindowLocate(int16_t h, int16_t row, int16_t col) {
    if (!Valid(h)) return;
    // Stored unchecked: WindowPrint tests the row when it draws, and OpenWindow resets both to 1.
    windows[h].Row = row;
    windows[h].Col = col;
}

void WindowColour(int16_t h, int16_t fore, int16_t back) {
    if (Valid(h)) windows[h].Attr = MakeAttr(fore, back);
}

void WindowPrint(int16_t h, const std::string& text) {
    if (!WindowIsOpen(h)) return;
    Window& w = windows[h];
    int cols = WindowCols(h);
    int rows = WindowRows(h);
    int screenRow = w.Layout.Top + w.Row - 1;
    for (unsigned char c : text) {
        // Nothing wraps. With 10 columns and Col 8, "ABCDE" shows ABC and leaves Col at 11, so
        // further prints show nothing until the position is moved.
        if (w.Col > cols) break;
        // The print row may sit on the frame line just below the inner area.
        if (w.Row >= 1 && w.Row <= rows + 1) Scr().Put(screenRow, w.Layout.Left + w.Col - 1, c, w.Attr);
        ++w.Col;
    }
}

void WindowNewLine(int16_t h) {
    if (!WindowIsOpen(h)) return;
    Window& w = windows[h];
    w.Col = 1;
    // Also true on the frame line below: with 5 rows, Row 5 or 6 scrolls and ends at 5, while Row
    // 4 just moves to 5.
    if (w.Row >= WindowRows(h)) {
        Scr().ScrollUp(w.Layout.Top, w.Layout.Left, w.Layout.Bottom, w.Layout.Right, w.Attr);
        w.Row = WindowRows(h);
    } else {
        ++w.Row;
    }
}

}  // namespace tui
