// Windows 1-10: a framed rectangle opened over the screen, which comes back
// when the window closes.
#pragma once
#include <cstdint>
#include <string>

namespace tui {

constexpr int MaxWindows = 10;

struct WindowLayout {
    int16_t Top, Left, Bottom, Right;  // inner area, screen coordinates
    int16_t TextFore = 7, TextBack = 0;
    int16_t FrameFore = 7, FrameBack = 0;
    int16_t TitleColour = 15;
    int16_t Border = 1;  // 0 none, 1 single+shadow, 2 double+shadow, 3 single, 4 double
    std::string Title;
};

// Opens window `handle`; false when the handle is in use or out of range, or
// the inner area lies outside rows 2-24 / columns 2-79.
bool OpenWindow(int16_t handle, const WindowLayout& layout);
// Closes one window (restoring the screen under it); 0 closes all, newest first.
void CloseWindow(int16_t handle);
// Lowest handle not in use; 0 when all ten are open.
int16_t FirstFreeWindow();
bool WindowIsOpen(int16_t handle);
int OpenWindowCount();

int16_t WindowRows(int16_t handle);
int16_t WindowCols(int16_t handle);
// Print position inside the window (1-based inner coordinates).
void WindowLocate(int16_t handle, int16_t row, int16_t col);
void WindowColour(int16_t handle, int16_t fore, int16_t back);
// Prints cut to the room left on the row.
void WindowPrint(int16_t handle, const std::string& text);
// Line feed: column 1 of the next row, scrolling the inner area up past the
// last row.
void WindowNewLine(int16_t handle);

// The nine characters of a single-line and a double-line box, in DrawBox's
// order.
inline constexpr char SingleBox[9] = {'\xDA', '\xC4', '\xBF', '\xB3', ' ', '\xB3', '\xC0', '\xC4', '\xD9'};
inline constexpr char DoubleBox[9] = {'\xC9', '\xCD', '\xBB', '\xBA', ' ', '\xBA', '\xC8', '\xCD', '\xBC'};

// The shadow of a framed box (its outer edges given): dark grey over two
// columns to its right and the row below it.
void PaintShadow(int top, int left, int bottom, int right);

// Draws a box from nine characters: corners, sides, and the fill.
// chars: top-left, top, top-right, left, fill, right, bottom-left, bottom, bottom-right.
void DrawBox(int top, int left, int bottom, int right, const char chars[9], uint8_t attr, bool fill);

}  // namespace tui
