/*
 * Checks the text and number helpers mostly at their edges, where positions outside the text,
 * negative counts and narrow widths must give a clamped result. It also covers picking sections
 * out of a list of lines, the reversible encoding of game text, and the colour count for a bit
 * depth.
 */
#include "engine/text_utils.h"
#include "engine/utilities.h"

#include <gtest/gtest.h>

TEST(TextUtils, SpliceRightAndFit) {
    // Positions count from 1, so position 3 with count 2 replaces "CD".
    EXPECT_EQ(fnSpliceString("ABCDEF", 3, 2, "xy"), "ABxyEF");
    EXPECT_EQ(fnSpliceString("ABCDEF", 3, 2, ""), "ABEF");
    EXPECT_EQ(fnSpliceString("ABC", 3, 5, "z"), "ABz");  // count past the end
    EXPECT_EQ(fnSpliceString("ABC", 9, 1, "z"), "ABCz"); // position past the end appends
    EXPECT_EQ(fnSpliceString("ABC", 0, 1, "z"), "zABC"); // nothing before position 1
    EXPECT_EQ(fnRightString("AB", 3), "AB");
    EXPECT_EQ(fnRightString("AB", 0), "");
    EXPECT_EQ(fnRightString("ABC", 2), "BC");
    EXPECT_EQ(fnRightString("ABC", -4), "");
    EXPECT_EQ(fnFitWidth("ABCD", 2), "AB");
    EXPECT_EQ(fnFitWidth("ABCD", 6), "ABCD  ");
    EXPECT_EQ(fnFitWidth("ABCD", -1), "");
    EXPECT_EQ(fnReplaceChar(" ", "0", " 1 2"), "0102");
    EXPECT_EQ(fnRepeatChar('x', -3), "");
}

TEST(TextUtils, TrimsHaveNoLengthLimit) {
    EXPECT_EQ(fnTrimRightSpaces("    "), "");
    EXPECT_EQ(fnTrimRightSpaces("x"), "x");
    EXPECT_EQ(fnTrimLeftSpaces("  a b "), "a b ");
    std::string longText = std::string(300, 'a') + std::string(100, ' ');
    EXPECT_EQ(fnTrimRightSpaces(longText), std::string(300, 'a'));
    EXPECT_EQ(fnTrimLeftSpaces(std::string(400, ' ') + "z"), "z");
}

TEST(TextUtils, IntToDigits) {
    struct Case {
        int value;
        int width;
        const char* expected;
    };
    // The minus sign takes up width and the zeros go after it: -12 just fits in 3, while -123
    // needs 4 and becomes stars.
    const Case cases[] = {
        {7, 3, "007"},   {1234, 3, "***"}, {-1, 4, "-001"},  {-12, 3, "-12"},
        {87, 4, "0087"}, {0, 3, "000"},    {-123, 3, "***"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnIntToDigits(c.value, c.width), c.expected) << c.value << " in " << c.width;
    EXPECT_EQ(fnIntToDigits(5, 0), "") << "width 0 has room for nothing";
}

TEST(TextUtils, ClampingHelpers) {
    EXPECT_EQ(copyText("ABCDEF", 5, 10), "EF");
    // Positions 0 and 1 are asked for and only position 1 exists, so the count is not shifted to
    // make up for the gap.
    EXPECT_EQ(copyText("ABC", 0, 2), "A");
    EXPECT_EQ(copyText("ABC", 4, 1), "");
    EXPECT_EQ(deleteText("ABCDEF", 2, 2), "ADEF");
    EXPECT_EQ(deleteText("ABC", 7, 2), "ABC");
    EXPECT_EQ(insertText("AC", "B", 2), "ABC");
    EXPECT_EQ(insertText("AC", "D", 99), "ACD");
    EXPECT_EQ(fnIntPower(3, 4), 81);
    EXPECT_EQ(fnIntPower(3, 0), 1);
}

TEST(Utilities, SectionLines) {
    StringList lines = {"[Sect1]", "a", "b", "[Sect2]", "c", "[Sect1]", "d", "[Other]", "e"};
    // The old entry shows that the output list is replaced, not appended to.
    StringList out = {"stale"};
    fnGetSectionLines(out, lines, "[Sect1]");
    EXPECT_EQ(out, (StringList{"a", "b", "d"}));
    // Text before the first header belongs to no section, and a header at the very end has no
    // lines.
    fnGetSectionLines(out, {"x", "[Sect1]"}, "[Sect1]");
    EXPECT_TRUE(out.empty());
    fnGetSectionLines(out, lines, "[sect1]");
    EXPECT_TRUE(out.empty()) << "the header is matched with case";
}

TEST(Utilities, GameTextRoundTripsEveryByte) {
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    std::string encoded = fnEncodeGameText(all);
    EXPECT_EQ(encoded.size(), all.size());
    EXPECT_EQ(fnDecodeGameText(encoded), all);
    EXPECT_NE(encoded, all);
    // Printable data never encodes to a line break or an opening bracket.
    for (int c = 32; c < 127; ++c) {
        // A line such as "[Other]" ends a section for fnGetSectionLines, so encoded text must not
        // look like a header or split its line.
        char e = fnEncodeGameText(std::string(1, static_cast<char>(c)))[0];
        EXPECT_TRUE(e != '\n' && e != '\r' && e != '[') << c;
    }
}

TEST(Utilities, ColorCount) {
    EXPECT_EQ(fnColorCountFor(8, 1), 256);
    EXPECT_EQ(fnColorCountFor(16, 1), 65536);
    EXPECT_EQ(fnColorCountFor(24, 1), 16777216);
    // The count is 2 to the power of the product of both arguments, but 2^32 does not fit an int
    // and gives this ceiling instead.
    EXPECT_EQ(fnColorCountFor(32, 1), 999999999);
    EXPECT_EQ(fnColorCountFor(4, 2), 256);
}
