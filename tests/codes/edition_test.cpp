/*
 * Checks that edition names and values convert both ways, that a refused name changes nothing, and
 * that the current edition can be switched.
 */
#include <gtest/gtest.h>

#include "codes/edition.h"

using namespace codes;

TEST(Edition, NamesParseAndFormat) {
    for (const EditionInfo& info : Editions) {
        // Starts from the other edition, so a parse that returns true without storing its result
        // fails below.
        Edition parsed = info.Value == Edition::Builtin ? Edition::Nec2023 : Edition::Builtin;
        EXPECT_TRUE(ParseEdition(info.Name, parsed)) << info.Name;
        EXPECT_EQ(parsed, info.Value);
        EXPECT_STREQ(EditionName(info.Value), info.Name);
    }
    EXPECT_STREQ(EditionName(Edition::Nec2023), "2023");
    EXPECT_STREQ(EditionName(Edition::Builtin), "builtin");
    EXPECT_STREQ(EditionTitle(Edition::Nec2023), "NEC 2023");
    EXPECT_EQ(EditionNames(), "builtin, 2023");
}

TEST(Edition, UnknownNamesAreRefusedAndLeaveTheValue) {
    for (const char* text : {"1234", "", "2023 ", "NEC2023", "Builtin", "20"}) {
        Edition edition = Edition::Nec2023;
        EXPECT_FALSE(ParseEdition(text, edition)) << '"' << text << '"';
        EXPECT_EQ(edition, Edition::Nec2023);
    }
}

TEST(Edition, CurrentEditionIsBuiltinUntilSet) {
    EXPECT_EQ(CurrentEdition(), Edition::Builtin);
    SetEdition(Edition::Nec2023);
    EXPECT_EQ(CurrentEdition(), Edition::Nec2023);
    // The current edition is shared by the whole process; left at 2023, it would reach tests that
    // run later.
    SetEdition(Edition::Builtin);
    EXPECT_EQ(CurrentEdition(), Edition::Builtin);
}
