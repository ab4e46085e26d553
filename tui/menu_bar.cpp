/*
 * Holds the bar's titles and items in one table and runs the key loop in which an item is picked.
 * DefineMenuEntry fills the table, LayoutMenuBar then gives the titles their columns, and
 * RunMenuBar draws and reads keys using those columns, so the layout has to come first, and again
 * after a title's length changes. The open drop-down is a local of RunMenuBar that carries the
 * cells it covers, which closing puts back. Titles stay on row 1 and drop-downs start on row 2, so
 * moving along the bar redraws two titles and not the whole row.
 */
#include "tui/menu_bar.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

namespace tui {

namespace {

struct Entry {
    bool Defined = false;
    bool Enabled = true;  // a disabled title or item shows in the Disabled colour and cannot be chosen
    std::string Text;
    int HotKey = 1;  // 1-based position in Text
    bool IsSeparator() const { return Text == "-"; }
    bool Selectable() const { return Enabled && !IsSeparator(); }
};

struct Menu {
    Entry Title;
    std::vector<Entry> Items;  // Items[i - 1] is item i
    // Where the title's text starts. It belongs to the menu and not to the title's Entry, so
    // defining the title again keeps it.
    int Column = 0;
};

std::vector<Menu> menus;
MenuColours colours{0, 7, 15, 8, 7, 0, 15};

// The number of the last defined title, not how many there are: with titles 1 and 3 defined it is
// 3, and the gap counts as an empty title.
int MenuCount() {
    int n = 0;
    for (size_t m = 0; m < menus.size(); ++m)
        if (menus[m].Title.Defined) n = static_cast<int>(m) + 1;
    return n;
}

char HotChar(const Entry& e) {
    // A position outside the text gives 0: the entry has no hot key.
    if (e.HotKey < 1 || e.HotKey > static_cast<int>(e.Text.size())) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(e.Text[e.HotKey - 1])));
}

void PutText(int row, int col, const std::string& text, int hotKey, uint8_t attr, uint8_t hotAttr) {
    for (size_t i = 0; i < text.size(); ++i)
        Scr().Put(row, col + static_cast<int>(i), static_cast<uint8_t>(text[i]),
                  static_cast<int>(i) + 1 == hotKey ? hotAttr : attr);
}

// The colours of an entry's text and of its hot key on the bar or in a
// drop-down, highlighted or not.
void EntryColours(const Entry& e, bool highlighted, uint8_t& attr, uint8_t& hot) {
    if (highlighted) {
        attr = MakeAttr(colours.CursorFore, colours.CursorBack);
        // A disabled entry's hot key takes the colour of its text, so no letter stands out.
        hot = e.Enabled ? MakeAttr(colours.CursorHotKey, colours.CursorBack) : attr;
    } else {
        attr = MakeAttr(e.Enabled ? colours.Fore : colours.Disabled, colours.Back);
        hot = e.Enabled ? MakeAttr(colours.HotKey, colours.Back) : attr;
    }
}

void DrawTitle(int m, bool highlighted) {
    const Menu& menu = menus[m - 1];
    uint8_t attr = 0, hot = 0;
    EntryColours(menu.Title, highlighted, attr, hot);
    Scr().Put(1, menu.Column - 1, ' ', attr);
    PutText(1, menu.Column, menu.Title.Text, menu.Title.HotKey, attr, hot);
    Scr().Put(1, menu.Column + static_cast<int>(menu.Title.Text.size()), ' ', attr);
}

// An open drop-down and the screen under it.
struct DropDown {
    int MenuNumber = 0;  // 0 when none is open
    int Highlighted = 0;
    // The top is not kept: it is row 2 for every drop-down.
    int Left = 0, Right = 0, Bottom = 0;
    Block Under;
};

int ItemCount(int m) { return static_cast<int>(menus[m - 1].Items.size()); }

int DropWidth(int m) {
    int longest = 0;
    for (const Entry& e : menus[m - 1].Items) longest = std::max(longest, static_cast<int>(e.Text.size()));
    return longest;
}

void DrawDropDown(const DropDown& d) {
    const Menu& menu = menus[d.MenuNumber - 1];
    // The reverse of the sum in OpenDropDown: two borders and two blanks around the longest text
    // make Right = Left + longest + 3.
    const int longest = d.Right - d.Left - 3;
    const uint8_t attr = MakeAttr(colours.Fore, colours.Back);
    const uint8_t cur = MakeAttr(colours.CursorFore, colours.CursorBack);
    DrawBox(2, d.Left, d.Bottom, d.Right, SingleBox, attr, false);
    for (int i = 1; i <= ItemCount(d.MenuNumber); ++i) {
        const Entry& e = menu.Items[i - 1];
        int row = 2 + i;
        if (e.IsSeparator()) {
            // The line's ends replace side borders that DrawBox drew, so the box has to be drawn
            // first.
            Scr().Put(row, d.Left, 0xC3, attr);
            for (int c = d.Left + 1; c < d.Right; ++c) Scr().Put(row, c, 0xC4, attr);
            Scr().Put(row, d.Right, 0xB4, attr);
            continue;
        }
        bool on = i == d.Highlighted;
        std::string text = e.Text;
        // Padded to the longest text, so that the highlight reaches across the whole box.
        text.resize(longest, ' ');
        uint8_t textAttr = 0, hot = 0;
        EntryColours(e, on, textAttr, hot);
        Scr().Put(row, d.Left + 1, ' ', on ? cur : attr);
        PutText(row, d.Left + 2, text, e.HotKey, textAttr, hot);
        Scr().Put(row, d.Right - 1, ' ', on ? cur : attr);
    }
}

// Tries the items after from in the direction of step, round the ends, and from itself last, so a
// lone selectable item finds itself. With 5 items, from 1 and step -1, (0 - 1) % 5 is -1 in C++;
// adding 5 gives 4, which is item 5. Returns 0 when nothing can be chosen.
int NextSelectable(int m, int from, int step) {
    const int n = ItemCount(m);
    for (int k = 1; k <= n; ++k) {
        int i = ((from - 1 + step * k) % n + n) % n + 1;
        if (menus[m - 1].Items[i - 1].Selectable()) return i;
    }
    return 0;
}

void OpenDropDown(DropDown& d, int m) {
    // Nothing opens here, and MenuNumber stays 0 after a close, so the key loop goes on as with a
    // closed bar.
    if (!menus[m - 1].Title.Enabled || ItemCount(m) == 0) return;
    d.MenuNumber = m;
    const int width = DropWidth(m) + 4;
    d.Left = menus[m - 1].Column - 2;
    d.Right = d.Left + width - 1;
    // Stopping at column 78 keeps the two extra columns saved below within column 80. A title at
    // column 70 with a longest item of 20 gives Left 68 and Right 91; both move 13 to the left, to
    // 55 and 78.
    if (d.Right > 78) {
        d.Left -= d.Right - 78;
        d.Right = 78;
    }
    d.Bottom = 3 + ItemCount(m);
    // Saved before anything is drawn, or closing would bring back the box itself. The extra row
    // and columns take in the shadow.
    d.Under = Scr().Save(2, d.Left, d.Bottom + 1, d.Right + 2);
    d.Highlighted = NextSelectable(m, 0, 1);
    DrawDropDown(d);
    PaintShadow(2, d.Left, d.Bottom, d.Right);
}

void CloseDropDown(DropDown& d) {
    // MenuNumber tells whether Under is current, so closing twice does not restore old cells over
    // newer ones.
    if (d.MenuNumber == 0) return;
    Scr().Restore(d.Under);
    d.MenuNumber = 0;
}

}  // namespace

void ClearMenus() { menus.clear(); }

void DefineMenuEntry(int menu, int item, int state, const std::string& text, int hotKeyPosition) {
    // Numbers out of range are ignored without a word to the caller.
    if (menu < 1 || menu > MaxMenus || item < 0 || item > MaxMenuItems) return;
    if (static_cast<int>(menus.size()) < menu) menus.resize(menu);
    Entry e;
    e.Defined = true;
    e.Enabled = state != 0;
    e.Text = text.substr(0, item == 0 ? MaxTitleLength : MaxItemLength);
    e.HotKey = hotKeyPosition;
    if (item == 0) {
        menus[menu - 1].Title = e;
    } else {
        auto& items = menus[menu - 1].Items;
        if (static_cast<int>(items.size()) < item) items.resize(item);
        items[item - 1] = e;
    }
}

void SetMenuColours(const MenuColours& c) { colours = c; }

bool LayoutMenuBar() {
    int col = 3;
    for (int m = 1; m <= MenuCount(); ++m) {
        menus[m - 1].Column = col;
        int end = col + static_cast<int>(menus[m - 1].Title.Text.size()) - 1;
        if (end > 80) return false;
        // Leaves two columns between titles, one blank for each neighbour's highlight. A first
        // title of 4 letters covers columns 3 to 6, and the next starts at 9: DrawTitle paints 7
        // for the first and 8 for the second.
        col = end + 3;
    }
    return true;
}

void DrawMenuBar() {
    const uint8_t attr = MakeAttr(colours.Fore, colours.Back);
    for (int c = 1; c <= Cols; ++c) Scr().Put(1, c, ' ', attr);
    for (int m = 1; m <= MenuCount(); ++m) {
        uint8_t text = 0, hot = 0;
        EntryColours(menus[m - 1].Title, false, text, hot);
        PutText(1, menus[m - 1].Column, menus[m - 1].Title.Text, menus[m - 1].Title.HotKey, text, hot);
    }
}

// Returns at once with 0 and 0 when no title is defined, otherwise only when an item is chosen;
// Esc goes back to the first title, not out. On return the cursor is still hidden and the chosen
// title still highlighted.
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
        // Asked before closing, which sets MenuNumber to 0.
        bool wasOpen = drop.MenuNumber != 0;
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
            // Closed before the move, or moveTo would see an open drop-down and open the first
            // menu's.
            CloseDropDown(drop);
            moveTo(1);
        } else if (drop.MenuNumber == 0) {
            if (k == key::Down || k == key::Enter) {
                OpenDropDown(drop, current);
            } else if (!key::IsExtended(k) && k != ' ' && k > 32) {
                char c = static_cast<char>(std::toupper(k));
                for (int step = 0; step < count; ++step) {
                    // Starts at the current title, so of several titles sharing a hot key the
                    // current one wins, then the next to its right.
                    int m = (current - 1 + step) % count + 1;
                    if (menus[m - 1].Title.Enabled && HotChar(menus[m - 1].Title) == c) {
                        moveTo(m);
                        OpenDropDown(drop, m);
                        break;
                    }
                }
            }
        } else {
            if (k == key::Down || k == key::Up) {
                int next = NextSelectable(drop.MenuNumber, drop.Highlighted, k == key::Down ? 1 : -1);
                if (next) drop.Highlighted = next;
                DrawDropDown(drop);
            } else if (k == key::Enter) {
                if (drop.Highlighted) {
                    // Copied out before CloseDropDown clears MenuNumber.
                    chosenMenu = drop.MenuNumber;
                    chosenItem = drop.Highlighted;
                    CloseDropDown(drop);
                    return;
                }
            } else if (!key::IsExtended(k) && k != ' ' && k > 32) {
                char c = static_cast<char>(std::toupper(k));
                const int n = ItemCount(drop.MenuNumber);
                for (int step = 0; step < n; ++step) {
                    int i = (drop.Highlighted - 1 + step) % n + 1;
                    const Entry& e = menus[drop.MenuNumber - 1].Items[i - 1];
                    // A hot key chooses at once, without Enter. A disabled item with the same
                    // letter is passed over in favour of a later one.
                    if (e.Selectable() && HotChar(e) == c) {
                        chosenMenu = drop.MenuNumber;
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
