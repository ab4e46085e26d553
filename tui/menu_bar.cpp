#include "tui/menu_bar.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace tui {

namespace {

struct Entry {
    bool defined = false;
    std::string text;
    int hotKey = 1;  // 1-based position in text
    bool separator() const { return text == "-"; }
};

struct Menu {
    Entry title;
    std::vector<Entry> items;  // items[i - 1] is item i
    int column = 0;
};

std::vector<Menu> menus;
MenuColours colours{0, 7, 15, 8, 7, 0, 15};

int MenuCount() {
    int n = 0;
    for (size_t m = 0; m < menus.size(); ++m)
        if (menus[m].title.defined) n = static_cast<int>(m) + 1;
    return n;
}

char HotChar(const Entry& e) {
    if (e.hotKey < 1 || e.hotKey > static_cast<int>(e.text.size())) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(e.text[e.hotKey - 1])));
}

void PutText(int row, int col, const std::string& text, int hotKey, uint8_t attr, uint8_t hotAttr) {
    for (size_t i = 0; i < text.size(); ++i)
        Scr().Put(row, col + static_cast<int>(i), static_cast<uint8_t>(text[i]),
                  static_cast<int>(i) + 1 == hotKey ? hotAttr : attr);
}

uint8_t A(int fore, int back) { return MakeAttr(fore, back); }

void DrawTitle(int m, bool highlighted) {
    const Menu& menu = menus[m - 1];
    uint8_t attr = highlighted ? A(colours.cursorFore, colours.cursorBack) : A(colours.fore, colours.back);
    uint8_t hot = highlighted ? A(colours.cursorHotKey, colours.cursorBack) : A(colours.hotKey, colours.back);
    Scr().Put(1, menu.column - 1, ' ', attr);
    PutText(1, menu.column, menu.title.text, menu.title.hotKey, attr, hot);
    Scr().Put(1, menu.column + static_cast<int>(menu.title.text.size()), ' ', attr);
}

// An open drop-down and the screen under it.
struct DropDown {
    int menu = 0;
    int highlighted = 0;
    int left = 0, right = 0, bottom = 0;
    Block under;
};

int ItemCount(int m) { return static_cast<int>(menus[m - 1].items.size()); }

int DropWidth(int m) {
    int longest = 0;
    for (const Entry& e : menus[m - 1].items) longest = std::max(longest, static_cast<int>(e.text.size()));
    return longest;
}

void DrawDropDown(const DropDown& d) {
    const Menu& menu = menus[d.menu - 1];
    const int longest = d.right - d.left - 3;
    const uint8_t attr = A(colours.fore, colours.back);
    const uint8_t hot = A(colours.hotKey, colours.back);
    const uint8_t cur = A(colours.cursorFore, colours.cursorBack);
    const uint8_t curHot = A(colours.cursorHotKey, colours.cursorBack);
    Scr().Put(2, d.left, 0xDA, attr);
    for (int c = d.left + 1; c < d.right; ++c) Scr().Put(2, c, 0xC4, attr);
    Scr().Put(2, d.right, 0xBF, attr);
    for (int i = 1; i <= ItemCount(d.menu); ++i) {
        const Entry& e = menu.items[i - 1];
        int row = 2 + i;
        if (e.separator()) {
            Scr().Put(row, d.left, 0xC3, attr);
            for (int c = d.left + 1; c < d.right; ++c) Scr().Put(row, c, 0xC4, attr);
            Scr().Put(row, d.right, 0xB4, attr);
            continue;
        }
        bool on = i == d.highlighted;
        std::string text = e.text;
        text.resize(longest, ' ');
        Scr().Put(row, d.left, 0xB3, attr);
        Scr().Put(row, d.left + 1, ' ', on ? cur : attr);
        PutText(row, d.left + 2, text, e.hotKey, on ? cur : attr, on ? curHot : hot);
        Scr().Put(row, d.right - 1, ' ', on ? cur : attr);
        Scr().Put(row, d.right, 0xB3, attr);
    }
    Scr().Put(d.bottom, d.left, 0xC0, attr);
    for (int c = d.left + 1; c < d.right; ++c) Scr().Put(d.bottom, c, 0xC4, attr);
    Scr().Put(d.bottom, d.right, 0xD9, attr);
}

int NextSelectable(int m, int from, int step) {
    const int n = ItemCount(m);
    for (int k = 1; k <= n; ++k) {
        int i = ((from - 1 + step * k) % n + n) % n + 1;
        if (!menus[m - 1].items[i - 1].separator()) return i;
    }
    return 0;
}

void OpenDropDown(DropDown& d, int m) {
    d.menu = m;
    const int width = DropWidth(m) + 4;
    d.left = menus[m - 1].column - 2;
    d.right = d.left + width - 1;
    if (d.right > 78) {
        d.left -= d.right - 78;
        d.right = 78;
    }
    d.bottom = 3 + ItemCount(m);
    d.under = Scr().Save(2, d.left, d.bottom + 1, d.right + 2);
    d.highlighted = NextSelectable(m, 0, 1);
    DrawDropDown(d);
    // Shadow: two columns to the right and one row below.
    for (int r = 3; r <= d.bottom + 1; ++r)
        for (int c = d.right + 1; c <= d.right + 2; ++c) Scr().PaintAttr(r, c, 0x08);
    for (int c = d.left + 2; c <= d.right + 2; ++c) Scr().PaintAttr(d.bottom + 1, c, 0x08);
}

void CloseDropDown(DropDown& d) {
    if (d.menu == 0) return;
    Scr().Restore(d.under);
    d.menu = 0;
}

}  // namespace

void ClearMenus() { menus.clear(); }

void DefineMenuEntry(int menu, int item, int /*state*/, const std::string& text, int hotKeyPosition) {
    if (menu < 1 || menu > MaxMenus || item < 0 || item > MaxMenuItems) return;
    if (static_cast<int>(menus.size()) < menu) menus.resize(menu);
    Entry e;
    e.defined = true;
    e.text = text.substr(0, item == 0 ? MaxTitleLength : MaxItemLength);
    e.hotKey = hotKeyPosition;
    if (item == 0) {
        menus[menu - 1].title = e;
    } else {
        auto& items = menus[menu - 1].items;
        if (static_cast<int>(items.size()) < item) items.resize(item);
        items[item - 1] = e;
    }
}

void SetMenuColours(const MenuColours& c) { colours = c; }

bool LayoutMenuBar() {
    int col = 3;
    for (int m = 1; m <= MenuCount(); ++m) {
        menus[m - 1].column = col;
        int end = col + static_cast<int>(menus[m - 1].title.text.size()) - 1;
        if (end > 80) return false;
        col = end + 3;
    }
    return true;
}

void DrawMenuBar() {
    const uint8_t attr = A(colours.fore, colours.back);
    for (int c = 1; c <= Cols; ++c) Scr().Put(1, c, ' ', attr);
    for (int m = 1; m <= MenuCount(); ++m)
        PutText(1, menus[m - 1].column, menus[m - 1].title.text, menus[m - 1].title.hotKey, attr,
                A(colours.hotKey, colours.back));
}

void RunMenuBar(int& chosenMenu, int& chosenItem) {
    const int count = MenuCount();
    chosenMenu = chosenItem = 0;
    if (count == 0) return;
    int current = 1;
    DropDown drop;
    ShowCursor(false);
    DrawMenuBar();
    DrawTitle(current, true);
    auto moveTo = [&](int m) {
        bool wasOpen = drop.menu != 0;
        CloseDropDown(drop);
        DrawTitle(current, false);
        current = m;
        DrawTitle(current, true);
        if (wasOpen) OpenDropDown(drop, current);
    };
    for (;;) {
        int k = ReadKey();
        if (k == key::Left) {
            moveTo(current == 1 ? count : current - 1);
        } else if (k == key::Right) {
            moveTo(current == count ? 1 : current + 1);
        } else if (k == key::Esc) {
            CloseDropDown(drop);
            moveTo(1);
        } else if (drop.menu == 0) {
            if (k == key::Down || k == key::Enter) {
                if (ItemCount(current) > 0) OpenDropDown(drop, current);
            } else if (!key::IsExtended(k) && k != ' ' && k > 32) {
                char c = static_cast<char>(std::toupper(k));
                for (int step = 0; step < count; ++step) {
                    int m = (current - 1 + step) % count + 1;
                    if (HotChar(menus[m - 1].title) == c) {
                        moveTo(m);
                        if (ItemCount(m) > 0) OpenDropDown(drop, m);
                        break;
                    }
                }
            }
        } else {
            if (k == key::Down || k == key::Up) {
                int next = NextSelectable(drop.menu, drop.highlighted, k == key::Down ? 1 : -1);
                if (next) drop.highlighted = next;
                DrawDropDown(drop);
            } else if (k == key::Enter) {
                if (drop.highlighted) {
                    chosenMenu = drop.menu;
                    chosenItem = drop.highlighted;
                    CloseDropDown(drop);
                    return;
                }
            } else if (!key::IsExtended(k) && k != ' ' && k > 32) {
                char c = static_cast<char>(std::toupper(k));
                const int n = ItemCount(drop.menu);
                for (int step = 0; step < n; ++step) {
                    int i = (drop.highlighted - 1 + step) % n + 1;
                    const Entry& e = menus[drop.menu - 1].items[i - 1];
                    if (!e.separator() && HotChar(e) == c) {
                        chosenMenu = drop.menu;
                        chosenItem = i;
                        CloseDropDown(drop);
                        return;
                    }
                }
            }
        }
    }
}

}  // namespace tui
