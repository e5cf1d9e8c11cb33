/*
 * Checks the settings record, where each setting is a field given by position and width, and then
 * the shared state: pile jitter, game flags, counters and times. Both live in globals, so a test
 * starts from a reset or sets the values it reads.
 */
#include "engine/settings_record.h"
#include "engine/shared_state.h"

#include "platform/random.h"

#include <gtest/gtest.h>

TEST(SettingsRecord, FieldWidthsAndTexts) {
    fnResetSettingsRecord();
    struct Case {
        int pos, width;
        const char* written;
        const char* read;
    };
    // Leading blanks are dropped before the text is cut to the width: " Y" gives Y in a field of
    // one, and "BM" gives B.
    const Case cases[] = {
        {66, 1, " Y", "Y"},
        {62, 4, "87", "87"},
        {62, 4, "-001", "-001"},
        {28, 15, "-2147483633", "-2147483633"},
        {128, 1, "BM", "B"},
        {251, 1, "N", "N"},
        {252, 1, "Y", "Y"},
        {501, 200, "/opt/q/", "/opt/q/"},
        {77, 30, "   Player 1", "Player 1"},
        {43, 4, "", ""},
    };
    for (const Case& c : cases) {
        fnSetSetting(c.pos, c.width, c.written);
        EXPECT_EQ(fnGetSetting(c.pos, c.width), c.read) << c.pos << "/" << c.width;
    }
    fnSetSetting(62, 4, "87");
    // Six characters from 62 take in the whole field, 62 to 65, and position 66, which the first
    // case set to Y.
    EXPECT_EQ(fnGetSetting(62, 6), "87  Y") << "87 is stored with two blanks after it";

    fnSetSetting(239, 1, "N");
    // Ten characters too many: the field ends at 238, so the N at 239 must survive.
    fnSetSetting(189, 50, std::string(60, 'n'));
    EXPECT_EQ(fnGetSetting(189, 50), std::string(50, 'n'));
    EXPECT_EQ(fnGetSetting(239, 1), "N");

    // Positions outside the record read empty and write nothing.
    fnSetSetting(250, 1, "X");
    fnSetSetting(1000, 1, "X");
    fnSetSetting(500, 1, "X");
    EXPECT_EQ(fnGetSetting(250, 1), "");
    EXPECT_EQ(fnGetSetting(1000, 1), "");
    EXPECT_EQ(fnGetSetting(249, 1), "");

    // A field reaching past the end of its text is cut there and moves nothing after it.
    fnSetSetting(251, 1, "A");
    fnSetSetting(248, 10, "ZZZZZZZZZZ");
    EXPECT_EQ(fnGetSetting(248, 10), "ZZZ");
    EXPECT_EQ(fnGetSetting(251, 1), "A");

    EXPECT_TRUE((fnSetSetting(Setting::Sounds_Enabled, "Y"), isSettingOn(Setting::Sounds_Enabled)));
    // Only the capital letter counts as on.
    fnSetSetting(Setting::Sounds_Enabled, "y");
    EXPECT_FALSE(isSettingOn(Setting::Sounds_Enabled));
}

TEST(SharedState, JitterStaysInBoundsOverManySeeds) {
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        platform::randomSeed(seed);
        fnShuffleAllPileJitter();
        // Patterns run from 1 to 7 and their steps from 1 to 12, with 0 at either end. The 99 is
        // the fallback for an unknown pattern, far outside the limits, so a wrong fallback would
        // fail here.
        for (int pattern = 1; pattern <= 7; ++pattern) {
            EXPECT_EQ(fnGetPileJitter(pattern, 0, 99), 0);
            EXPECT_EQ(fnGetPileJitter(pattern, 13, 99), 0);
            int sum = 0;
            for (int i = 1; i <= 12; ++i) {
                int d = fnGetPileJitter(pattern, i, 99);
                ASSERT_GE(d, -1) << "seed " << seed;
                ASSERT_LE(d, 2) << "seed " << seed;
                // Steps may add up to no more than 2 either way: after 2, a further 1 would break
                // the limit.
                sum += d;
                ASSERT_GE(sum, -2);
                ASSERT_LE(sum, 2);
            }
        }
    }
    EXPECT_EQ(fnGetPileJitter(8, 3, 12), 12);
    EXPECT_EQ(fnGetPileJitter(0, 3, -4), -4);
    fnSetPileJitter(8, 3, 5); // ignored
}

TEST(SharedState, FlagsAndCounters) {
    fnSetGameFlag(kFlagGameWon, 1);
    EXPECT_EQ(fnGetGameFlag(kFlagGameWon), 1);
    fnSetGameFlag(kFlagGameWon, 0);
    fnSetCounter(0, 41);
    EXPECT_EQ(fnGetCounter(0), 41);
    EXPECT_EQ(fnGetGameFlag(999), 0);
    TDateTime now = fnNow();
    EXPECT_GT(now, 40000.0); // after the year 2009
    fnSetGameTime(0, now);
    EXPECT_EQ(fnGetGameTime(0), now);
}
