/*
 * Turns flat lists of titles and items into menu entries, runs the menu bar and hands back the
 * choice as digits. The entries are defined first, then the status row and colours, and only then
 * is the bar laid out and run. A bar that does not fit ends the program.
 */
#include "shell/menu.h"

#include <cstdio>
#include <cstdlib>

#include "shell/colours.h"
#include "tui/backend.h"
#include "tui/menu_bar.h"
#include "tui/screen.h"

namespace shell {

// Empties both titles and items before returning, so the caller must fill them again for each
// call.
void RunMenu(std::vector<std::string>& titles, int16_t titleCount, std::vector<std::string>& items, int16_t itemCount,
             int16_t state, std::string& result, const std::string& statusText) {
    tui::ClearMenus();
    for (int t = 1; t <= titleCount && t <= static_cast<int>(titles.size()); ++t)
        tui::DefineMenuEntry(t, 0, state, titles[t - 1], 1);
    int menu = 1, item = 1;
    for (int i = 1; i <= itemCount && i <= static_cast<int>(items.size()); ++i) {
        std::string text = items[i - 1];
        if (text == "@") {
            // The marker takes no item number; a "-" does, since it passes through to
            // DefineMenuEntry.
            ++menu;
            item = 1;
            continue;
        }
        int hotKey = 1;
        size_t slash = text.find('/');
        if (slash != std::string::npos) {
            // In "Cost To O/perate" the slash has index 9, which is also the 1-based place of the
            // "O".
            hotKey = static_cast<int>(slash);  // the character before the "/", 1-based
            text = text.substr(0, slash) + text.substr(slash + 1);
        }
        tui::DefineMenuEntry(menu, item, state, text, hotKey);
        ++item;
    }
    if (!statusText.empty()) {
        UseScreenColours();
        std::string row = statusText.substr(0, 80);
        row.resize(80, ' ');
        tui::PrintAt(25, 1, row);
    }
    tui::SetMenuColours({Colours.MenuFore, Colours.MenuBack, Colours.MenuHotKey, Colours.MenuDisabled,
                         Colours.CursorFore, Colours.CursorBack, Colours.CursorHotKey});
    if (!tui::LayoutMenuBar()) {
        tui::Beep();
        tui::Colour(7, 0);
        tui::Scr().Clear();
        tui::PrintAt(1, 1, "Menu bar longer than screen!  Cannot function!");
        tui::Device().Flush(tui::Scr());
        std::fputs("Menu bar longer than screen!  Cannot function!\n", stderr);
        std::exit(1);
    }
    int chosenMenu = 0, chosenItem = 0;
    tui::RunMenuBar(chosenMenu, chosenItem);
    // Menu 3, item 13 gives "313".
    result = std::to_string(chosenMenu) + std::to_string(chosenItem);
    titles.clear();
    items.clear();
    UseScreenColours();
    tui::PrintAt(1, 1, std::string(80, ' '));
    tui::PrintAt(25, 1, std::string(80, ' '));
}

}  // namespace shell
