/*
 * Exercises dialogs, beeps, ticks, sleeping and event processing through handlers that replace the
 * real thing. A test installs lambdas that capture its own locals by reference, calls the platform
 * functions and checks what was recorded. It must then pass nullptr to put the defaults back,
 * because the handlers outlive the test body and would otherwise refer to variables that are gone.
 */
#include "platform/dialogs.h"
#include "platform/ticks.h"

#include <gtest/gtest.h>

#include <vector>

using platform::MessageBoxRequest;

TEST(Dialogs, HandlerSeamRecordsAndAnswers) {
    std::vector<MessageBoxRequest> seen;
    platform::setMessageBoxHandler([&](const MessageBoxRequest& request) {
        seen.push_back(request);
        return platform::IdNo;
    });
    std::vector<unsigned> beeps;
    platform::setBeepHandler([&](unsigned type) { beeps.push_back(type); });

    EXPECT_EQ(platform::messageBox(
                  {"Quit?", "Quillbee", platform::MessageIcon::Question, platform::MbYesNo}),
              platform::IdNo);
    platform::messageBeep(48);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Quit?");
    EXPECT_EQ(seen[0].buttons, platform::MbYesNo);
    EXPECT_EQ(beeps, std::vector<unsigned>{48});
    platform::setMessageBoxHandler(nullptr);
    platform::setBeepHandler(nullptr);
}

TEST(Dialogs, WithoutApplicationTheFirstButtonAnswers) {
    // The button set is left at its default, which answers IdOk just as MbOkCancel does.
    MessageBoxRequest request{"text", "caption"};
    EXPECT_EQ(platform::messageBox(request), platform::IdOk);
    request.buttons = platform::MbOkCancel;
    EXPECT_EQ(platform::messageBox(request), platform::IdOk);
    request.buttons = platform::MbYesNoCancel;
    EXPECT_EQ(platform::messageBox(request), platform::IdYes);
    platform::messageBeep(0); // no application: silently nothing
}

TEST(Ticks, SeamsReplaceClockSleepAndEvents) {
    const std::uint32_t a = platform::tickCount();
    platform::sleepMs(2);
    EXPECT_GE(platform::tickCount() - a, 2u);

    // Sixteen below the 32-bit wrap: the 40 ms sleep carries fake from 0xFFFFFFF0 round to 24, and
    // the unsigned subtraction still gives 40.
    std::uint32_t fake = 0xFFFFFFF0u;
    int slept = 0, processed = 0;
    platform::setTickSource([&] { return fake; });
    platform::setSleepHook([&](int ms) {
        slept += ms;
        fake += std::uint32_t(ms);
    });
    platform::setProcessEventsHook([&] { ++processed; });
    const std::uint32_t start = platform::tickCount();
    platform::sleepMs(40);
    platform::processEvents();
    EXPECT_EQ(platform::tickCount() - start, 40u); // across the wrap
    EXPECT_EQ(slept, 40);
    EXPECT_EQ(processed, 1);
    platform::setTickSource(nullptr);
    platform::setSleepHook(nullptr);
    platform::setProcessEventsHook(nullptr);
    // With the default source back, the count no longer follows fake, which stopped at 24.
    EXPECT_NE(platform::tickCount(), fake);
}
