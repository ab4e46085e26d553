// The pull-down menu bar on row 1: titles with hot keys, drop-downs with
// items and separators, driven by the arrows, Enter, Esc and hot keys.
#pragma once
#include <string>

namespace tui {

constexpr int MaxMenus = 80;
constexpr int MaxMenuItems = 20;
constexpr int MaxTitleLength = 15;
constexpr int MaxItemLength = 30;

struct MenuColours {
    int Fore, Back, HotKey, Disabled, CursorFore, CursorBack, CursorHotKey;
};

// Forgets every entry.
void ClearMenus();
// item 0 is the title; "-" is a separator. hotKeyPosition is 1-based.
// state 1 enables the entry; with 0 it shows in the Disabled colour and
// cannot be chosen (a disabled title's menu does not open).
void DefineMenuEntry(int menu, int item, int state, const std::string& text, int hotKeyPosition);
void SetMenuColours(const MenuColours& c);
// Places the titles; false when the bar would end beyond column 80.
bool LayoutMenuBar();
void DrawMenuBar();
// Runs the bar from its rest state until an item is chosen.
void RunMenuBar(int& menu, int& item);

}  // namespace tui
