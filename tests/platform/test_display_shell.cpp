/*
 * Checks the scaling arithmetic, the display overrides and the filter in front of the shell
 * opener. The display values are set, read back and then cleared with zeros, which brings the
 * fallbacks back. The shell test counts what reaches its handler, so that a refused address is
 * seen to stop before it.
 */
#include "platform/display.h"
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

TEST(Display, MulDivRoundsHalfAwayFromZero) {
    struct Case {
        int a, b, c, expected;
    };
    // 1*3/2 is 1.5 and gives 2, or -2 when the sign is negative. A zero divisor and a quotient
    // beyond int both give -1, which is also the honest answer for -255/256. The INT_MAX row needs
    // a product wider than 32 bits.
    const Case cases[] = {
        {10, 10, 3, 33},      {1, 3, 2, 2},          {-1, 3, 2, -2},
        {1, -3, 2, -2},       {1, 3, -2, -2},        {-1, -3, -2, -2},
        {1, 1, 3, 0},         {5, 1, 0, -1},         {0, 7, 5, 0},
        {255, 128, 256, 128}, {-255, 1, 256, -1},    {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, 2, 1, -1},  {65536, 65536, 2, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::mulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Display, DepthAndScreenSeams) {
    EXPECT_GT(platform::displayBitsPerPixel(), 0);
    EXPECT_EQ(platform::displayColorPlanes(), 1);
    platform::setDisplayBitsPerPixel(8);
    EXPECT_EQ(platform::displayBitsPerPixel(), 8);
    platform::setDisplayBitsPerPixel(0);
    EXPECT_EQ(platform::displayBitsPerPixel(), 32); // no application: the fallback

    EXPECT_EQ(platform::screenSize().width, 1024);
    platform::setScreenSize(640, 480);
    EXPECT_EQ(platform::screenSize().width, 640);
    EXPECT_EQ(platform::screenSize().height, 480);
    platform::setScreenSize(0, 0);
    EXPECT_EQ(platform::screenSize().height, 768);
}

TEST(Shell, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    platform::setShellOpenHandler([&](const std::string& address) {
        opened.push_back(address);
        return 42;
    });
    // The scheme matches in either case, and a blank later in the address is accepted.
    for (const char* address : {"http://example.org/", "HTTPS://example.org/a b", "MailTo:a@b.c"})
        EXPECT_EQ(platform::shellOpen(address), 42) << address;
    // The handler would answer 42, so a 2 means the address was turned away first.
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "veltrano.hlp", "", "javascript:x",
                                "xdg-open http://x", "ftp://example.org/"})
        EXPECT_EQ(platform::shellOpen(address), 2) << address;
    EXPECT_EQ(opened.size(), 3u);
    platform::setShellOpenHandler(nullptr);
    // With no application nothing can be opened, and nothing is started.
    EXPECT_EQ(platform::shellOpen("http://example.org/"), 2);
}
