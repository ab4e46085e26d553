/*
 * Runs blocking dialogs in text windows: a dialog opens its window, waits on ReadKey and sets the
 * screen colours again before it returns. ListDialog holds its position in one ListState, which
 * DrawList paints before a key is read and MoveInList changes afterwards. PickFromList wraps
 * ListDialog and turns its text result into a number; ShowError wraps MessageBox, which breaks its
 * text with WrapWords.
 */
#include "shell/dialogs.h"

#include <algorithm>
#include <cstdlib>

#include "shell/colours.h"
#include "shell/numbers.h"
#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

namespace shell {

namespace {

// First is the item shown in row 1 and Cursor is the highlighted row, both counted from 1, so the
// highlighted item is First + Cursor - 1: with First 4 and Cursor 3 it is item 6.
struct ListState {
    int Count, Visible, Cursor, First;
};

void DrawList(int16_t handle, const std::vector<std::string>& items, const ListState& s, int width) {
    for (int r = 1; r <= s.Visible; ++r) {
        int n = s.First + r - 1;
        if (n > s.Count) break;
        std::string line = " " + items[n - 1];
        // Padding to the full width makes the highlight a bar across the row and overwrites what a
        // longer item left there before a scroll.
        line.resize(width, ' ');
        if (r == s.Cursor)
            tui::WindowColour(handle, 0, 7);
        else
            tui::WindowColour(handle, 7, 0);
        tui::WindowLocate(handle, static_cast<int16_t>(r), 1);
        tui::WindowPrint(handle, line);
    }
}

// Moves the highlight or scrolls for one key; other keys change nothing.
void MoveInList(int k, ListState& s) {
    const bool scrolls = s.Count > s.Visible;
    if (k == key::Up) {
        // The highlight moves inside the window first; the list scrolls only once it is on the top
        // row.
        if (s.Cursor > 1)
            --s.Cursor;
        else
            s.First = std::max(1, s.First - 1);
    } else if (k == key::Down) {
        if (scrolls) {
            if (s.Cursor < s.Visible)
                ++s.Cursor;
            else if (s.First + s.Visible - 1 < s.Count)
                ++s.First;
        } else if (s.Cursor < s.Count) {
            ++s.Cursor;
        }
    } else if (k == key::Home) {
        s.First = 1;
        s.Cursor = 1;
    } else if (k == key::End) {
        // With 20 items in 5 rows this gives First 16 and Cursor 5. A list that fits keeps First
        // at 1, and Cursor becomes Count.
        if (s.Count > s.First + s.Visible - 1) s.First = s.Count - s.Visible + 1;
        s.Cursor = s.Count - s.First + 1;
    } else if (k == key::PgUp) {
        s.First -= s.Visible;
        // A page that would pass the top lands on item 1; otherwise the highlight keeps its row.
        if (s.First < 1) {
            s.First = 1;
            s.Cursor = 1;
        }
    } else if (k == key::PgDn) {
        if (scrolls) {
            s.First += s.Visible;
            if (s.Count < s.First + s.Visible + 1) {
                s.First = s.Count - s.Visible + 1;
                s.Cursor = 1;
            }
        } else {
            s.Cursor = s.Count;
        }
    }
}

// Breaks a message at blanks into pieces no wider than the window.
std::vector<std::string> WrapWords(const std::string& text, int width) {
    std::vector<std::string> lines;
    // With a width of 0, pos would never advance and the loop would not end.
    if (width <= 0) return lines;
    const size_t w = static_cast<size_t>(width);
    size_t pos = 0;
    while (pos < text.size()) {
        if (text.size() - pos <= w) {
            lines.push_back(text.substr(pos));
            break;
        }
        // Break at the last blank that leaves the piece within the width;
        // blanks that open the message (an indent) stay part of it.
        size_t cut = text.rfind(' ', pos + w);
        // Breaking after an indent alone would give a piece of nothing but blanks, so such text is
        // cut at the width instead.
        bool onlyBlanks = cut != std::string::npos && cut > pos && text.find_first_not_of(' ', pos) >= cut;
        if (cut == std::string::npos || cut <= pos || onlyBlanks) {
            lines.push_back(text.substr(pos, w));  // a word wider than the window is cut
            pos += w;
        } else {
            // The blank at the break is dropped, so one at exactly pos + w still serves: "Enter a
            // value" at width 7 gives "Enter a" and "value".
            lines.push_back(text.substr(pos, cut - pos));
            pos = cut + 1;
        }
    }
    return lines;
}

}  // namespace

void ListDialog(int16_t top, int16_t left, int16_t closeAtEnd, int16_t borderStyle,
                const std::vector<std::string>& itemsIn, int16_t visibleRows, int16_t initialRow, std::string& result,
                int16_t& cancelled, const std::string& title) {
    // The copy keeps the list intact even if result refers to one of the caller's own items, since
    // result is cleared below.
    const std::vector<std::string> items = itemsIn;
    int longest = 0;
    for (const auto& it : items) longest = std::max(longest, static_cast<int>(it.size()));
    tui::WindowLayout layout;
    // For 6 rows a top of 0 gives 13 - 3 = 10, so the list fills rows 10 to 15.
    if (top == 0)
        layout.Top = RoundHalfEven(13 - visibleRows / 2.0);
    else
        layout.Top = top + 1;
    layout.Bottom = static_cast<int16_t>(layout.Top + visibleRows - 1);
    if (left == 0)
        layout.Left = RoundHalfEven(40 - (longest + 2) / 2.0);
    else
        layout.Left = left + 1;
    // The width is the longest item plus a blank on either side: 18 characters centred give
    // columns 30 to 49.
    layout.Right = static_cast<int16_t>(layout.Left + longest + 1);
    layout.Border = borderStyle;
    layout.Title = title;
    const int16_t handle = tui::FirstFreeWindow();
    tui::OpenWindow(handle, layout);
    tui::ShowCursor(false);
    // initialRow is a row of the window, not an item number, because the list opens with item 1 at
    // the top.
    ListState s{static_cast<int>(items.size()), visibleRows,
                std::clamp<int>(initialRow, 1, std::max<int>(1, visibleRows)), 1};
    cancelled = 0;
    result.clear();
    for (;;) {
        DrawList(handle, items, s, longest + 2);
        int k = tui::ReadKey();
        if (k == key::Enter) {
            int chosen = s.First + s.Cursor - 1;
            // The highlight can be on a row without an item when the list is shorter than the
            // window. Enter does nothing there, so an empty list is left only with Esc.
            if (chosen >= 1 && chosen <= s.Count) {
                result = std::to_string(chosen);
                break;
            }
            continue;
        }
        if (k == key::Esc) {
            cancelled = -1;
            break;
        }
        MoveInList(k, s);
    }
    if (closeAtEnd == 1) tui::CloseWindow(handle);
    UseScreenColours();
}

void MessageBox(int16_t top, int16_t left, int16_t bottom, int16_t right, const std::string& message,
                const std::string& title) {
    tui::WindowLayout layout;
    layout.Top = top;
    layout.Left = left;
    layout.Bottom = bottom;
    layout.Right = right;
    // The screen colours are swapped, which sets the box off from the screen around it.
    layout.TextFore = layout.FrameFore = Colours.ScreenBack;
    layout.TextBack = layout.FrameBack = Colours.ScreenFore;
    layout.TitleColour = Colours.ScreenBack;
    layout.Border = 2;
    layout.Title = title;
    // The message box lives on handle 2; should a caller hold it, the box
    // takes a free handle rather than closing the caller's window.
    int16_t handle = 2;
    if (tui::WindowIsOpen(handle)) handle = tui::FirstFreeWindow();
    tui::OpenWindow(handle, layout);
    tui::ShowCursor(false);
    const int16_t rows = tui::WindowRows(handle);
    tui::WindowLocate(handle, 2, 1);
    for (const std::string& piece : WrapWords(message, tui::WindowCols(handle))) {
        tui::WindowPrint(handle, piece);
        tui::WindowNewLine(handle);
    }
    // This is one row past those WindowRows counts, so the prompt takes no row from the message.
    tui::WindowLocate(handle, static_cast<int16_t>(rows + 1), 5);
    tui::WindowPrint(handle, " Press Any Key ");
    tui::WindowNewLine(handle);
    tui::ReadKey();
    tui::CloseWindow(handle);
    UseScreenColours();
}

void ShowError(int16_t top, int16_t left, int16_t bottom, int16_t right, const std::string& message) {
    // The beep comes first because MessageBox does not return until a key is pressed.
    tui::Beep();
    MessageBox(top, left, bottom, right, message, "ERROR");
}

int16_t PickFromList(int16_t top, int16_t left, int16_t borderStyle, const std::vector<std::string>& items,
                     int16_t initialRow, const std::string& title, int16_t mostRows) {
    std::string result;
    int16_t cancelled = 0;
    const int16_t count = static_cast<int16_t>(items.size());
    // mostRows counts only when it is below the item count: for 12 items, 8 gives 8 rows, while 0
    // or 20 gives 12.
    const int16_t rows = mostRows > 0 && mostRows < count ? mostRows : count;
    ListDialog(top, left, 1, borderStyle, items, rows, initialRow, result, cancelled, title);
    const int chosen = cancelled == -1 ? 0 : std::atoi(result.c_str());
    return chosen >= 1 && chosen <= count ? static_cast<int16_t>(chosen) : int16_t{0};
}

}  // namespace shell
