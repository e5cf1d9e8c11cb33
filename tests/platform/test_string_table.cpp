/*
 * Checks that texts looked up by number keep their markers and trailing blank, and that 29900 and
 * -1 give an empty text.
 */
#include "platform/string_table.h"

#include <gtest/gtest.h>

TEST(StringTable, TextsByNumberKeepTheirBlanks) {
    EXPECT_EQ(platform::loadString(29901), "Over [GameNum_sw] solitaires...");
    EXPECT_EQ(platform::loadString(29913), "Need statistics? ");
    EXPECT_EQ(platform::loadString(29922), "Customize card sets, decks, backgrounds, etc.");
    EXPECT_EQ(platform::loadString(29900), "");
    EXPECT_EQ(platform::loadString(-1), "");
}
