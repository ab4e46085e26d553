// What the menu tests share: the program's own menu texts and a bar that
// reaches the menu bar's limits, each run through the menu driver, and the
// fixture their tests run in.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/menu.h"
#include "shell/menu_table.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"

struct MenuTest : ScreenTest {};

// The program's own menu, from the table the program builds it from.
inline std::vector<std::string> Titles() { return shell::MenuTitleTexts(); }
inline std::vector<std::string> Items() { return shell::MenuItemTexts(); }

// The length of a title or item list, as the menu takes it.
inline int16_t LengthOf(const std::vector<std::string>& list) { return static_cast<int16_t>(list.size()); }

// Runs the menu with the program's tables and returns the code, or "" if
// the keys ran out first.
inline std::string Choose(tui::Headless& h) {
    auto titles = Titles();
    auto items = Items();
    std::string code;
    h.Run([&] { shell::RunMenu(titles, LengthOf(titles), items, LengthOf(items), 1, code, ""); });
    return code;
}

// A bar that reaches the limits: a title longer than 15 characters, a menu
// of 21 items (the last one beyond the 20 a menu holds), a title far enough
// right that its drop-down must move left, and titles and items sharing hot
// keys.
inline std::vector<std::string> LimitTitles() {
    return {"Apple", "Bravo", "Avocado", "Echo Echo Echo Echo", "Fox", "Golf", "Zulu"};
}

inline std::vector<std::string> LimitItems() {
    std::vector<std::string> items = {"Apricot", "-", "Banana", "Avocado"};
    for (int i = 5; i <= 20; ++i) items.push_back("Item " + std::to_string(i));
    items.push_back("Last");  // item 21: ignored
    for (const char* other : {"Bravo item", "Avocado item", "Echo item", "Fox item", "Golf item"}) {
        items.push_back("@");
        items.push_back(other);
    }
    items.push_back("@");
    items.push_back("Xylophone and the long item text");
    return items;
}

inline std::string ChooseFromLimits(tui::Headless& h) {
    auto titles = LimitTitles();
    auto items = LimitItems();
    std::string code;
    h.Run([&] { shell::RunMenu(titles, LengthOf(titles), items, LengthOf(items), 1, code, ""); });
    return code;
}
