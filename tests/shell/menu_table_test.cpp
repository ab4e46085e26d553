/*
 * Checks that menu item codes and their texts convert both ways: each code other than None must
 * survive the trip to text and back, and texts belonging to no selectable item must read as None.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/menu_table.h"

using namespace shell;

TEST(MenuTable, EveryItemsCodeReadsBackFromItsText) {
    for (const MenuItem& m : MenuItems)
        if (m.Code != MenuCode::None) EXPECT_EQ(MenuCodeOf(MenuCodeText(m.Code)), m.Code) << m.Text;
    EXPECT_EQ(MenuCodeText(MenuCode::VoltageDrop), "313");
    EXPECT_EQ(MenuTitleTexts().size(), std::size(MenuTitles));
    EXPECT_EQ(MenuItemTexts().size(), std::size(MenuItems));
}

TEST(MenuTable, TextsNoItemGivesNameNone) {
    // Separators, a menu alone, a leading zero, nothing chosen.
    for (const char* text : {"34", "312", "3", "031", "", "7", "72", "x"})
        EXPECT_EQ(MenuCodeOf(text), MenuCode::None) << text;
}
