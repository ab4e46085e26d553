// Modal dialogs: a list to pick from, and a message box for input errors.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// top/left 0 = centred. result = chosen item number as text, "" on Esc;
// cancelled = -1 on Esc, else 0. items[i - 1] is item i.
void ListDialog(int16_t top, int16_t left, int16_t closeAtEnd, int16_t borderStyle,
                const std::vector<std::string>& items, int16_t visibleRows, int16_t initialRow, std::string& result,
                int16_t& cancelled, const std::string& title);
// The list with every item in view (or mostRows of them, when that is not 0),
// closed when done: the number of the item chosen, 0 after Esc. What the
// screens' function keys open.
int16_t PickFromList(int16_t top, int16_t left, int16_t borderStyle, const std::vector<std::string>& items,
                     int16_t initialRow, const std::string& title, int16_t mostRows = 0);

// Inner area in screen coordinates; waits for any key, then restores the
// screen under it. Always window handle 2.
void MessageBox(int16_t top, int16_t left, int16_t bottom, int16_t right, const std::string& message,
                const std::string& title);
// An input the calculation cannot take: a beep, then the message in a box
// titled "ERROR" until a key is pressed.
void ShowError(int16_t top, int16_t left, int16_t bottom, int16_t right, const std::string& message);

}  // namespace shell
