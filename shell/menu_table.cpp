#include "shell/menu_table.h"

#include <iterator>

namespace shell {

namespace {

constexpr bool SameText(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// Every item's code is the one its place gives, and only separators and
// menu starts have none: a code out of step with the table fails the build.
constexpr bool CodesFollowThePlaces() {
    int menu = 1, item = 0;
    for (const MenuItem& m : MenuItems) {
        if (SameText(m.Text, "@")) {
            ++menu;
            item = 0;
            if (m.Code != MenuCode::None) return false;
            continue;
        }
        ++item;
        const int place = menu * (item >= 10 ? 100 : 10) + item;
        if (SameText(m.Text, "-") ? m.Code != MenuCode::None : static_cast<int>(m.Code) != place) return false;
    }
    return menu == static_cast<int>(std::size(MenuTitles));
}
static_assert(CodesFollowThePlaces(), "a menu code does not match its item's place in MenuItems");

}  // namespace

std::vector<std::string> MenuTitleTexts() { return {std::begin(MenuTitles), std::end(MenuTitles)}; }

std::vector<std::string> MenuItemTexts() {
    std::vector<std::string> texts;
    for (const MenuItem& m : MenuItems) texts.push_back(m.Text);
    return texts;
}

std::string MenuCodeText(MenuCode code) { return std::to_string(static_cast<int>(code)); }

MenuCode MenuCodeOf(const std::string& choice) {
    for (const MenuItem& m : MenuItems)
        if (m.Code != MenuCode::None && choice == MenuCodeText(m.Code)) return m.Code;
    return MenuCode::None;
}

}  // namespace shell
