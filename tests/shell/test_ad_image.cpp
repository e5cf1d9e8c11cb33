// The ad banner against fake entry points: what it passes to the library, when, and what it
// makes of the answers.

#include "shell/ad_image.h"

#include "platform/dynamic_library.h"
#include "platform/files.h"
#include "shell_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The fake library: every entry point records its call and answers from the tables below.
struct FakeLibrary {
    // Only the address of this field matters: it serves as the library handle, so the fakes can
    // tell by comparing pointers whether they were given the handle that the loader returned.
    int handle = 0;
    bool loadable = true;
    // A name in this set gets a null lookup although entryPoint knows it.
    std::set<std::string> missing;
    std::map<std::string, std::int32_t> results; // default 1
    std::int32_t status = 0;
    std::int32_t connected = 0;

    // Loading, entry calls, freeing and the tests' own OnClick all go into this one list, so
    // comparing it checks the order across them as well.
    std::vector<std::string> calls;
    std::vector<std::string> lookups;
    // A set of pointers: one member after a whole run means that each call was given the same
    // block.
    std::set<banrix::Context*> contexts;
    bool contextWasFresh = false;
    // Indexed by the Kind of fakeSetCallback: 0 repaint, 1 network request, 2 ad counted. Tests
    // call these directly to play the library's part.
    banrix::Callback callbacks[3] = {};
    void* userData[3] = {};

    std::int32_t answer(const std::string& name) {
        auto it = results.find(name);
        return it == results.end() ? 1 : it->second;
    }
    // Takes the call twice: as the text with arguments that the tests compare, and as the bare
    // name under which results may hold another answer than 1.
    std::int32_t record(banrix::Context* context, const std::string& call,
                        const std::string& name) {
        contexts.insert(context);
        calls.push_back(call);
        return answer(name);
    }
};

// The entry points are plain functions and cannot capture the fixture, so they reach the running
// test's library through this pointer. It is set only between SetUp and TearDown; banners are
// locals of the test bodies and are gone before it becomes null again.
FakeLibrary* fake = nullptr;

// The wide parameter takes the integer types used here and prints a std::uint8_t as a number,
// where a stream would print a character.
std::string str(long long value) {
    return std::to_string(value);
}

std::int32_t fakeStartup(banrix::Context* context, void* module, std::int32_t reserved,
                         std::int32_t programId, std::uint8_t size, std::int32_t options) {
    // Looked at on entry, as later calls could no longer show what state the banner handed the
    // block over in. The null test on cell comes first because the next one reads through it.
    fake->contextWasFresh = context->cell && *context->cell == 0 && context->reserved == 0;
    return fake->record(context,
                        "_Startup(" + std::string(module == &fake->handle ? "module" : "?") + "," +
                            str(reserved) + "," + str(programId) + "," + str(size) + "," +
                            str(options) + ")",
                        "_Startup");
}
std::int32_t fakePaint(banrix::Context* context, banrix::Canvas* canvas, std::int32_t x,
                       std::int32_t y) {
    // Nothing is drawn on the canvas; only its size and the position are noted.
    return fake->record(context,
                        "_Paint(" + str(canvas->width) + "x" + str(canvas->height) + "," + str(x) +
                            "," + str(y) + ")",
                        "_Paint");
}
std::int32_t fakeOnClick(banrix::Context* context) {
    return fake->record(context, "_OnClick", "_OnClick");
}
// Each Kind gives a function with an address of its own, so the three registrations can share one
// body and still be told apart by the banner's lookups.
template <int Kind>
std::int32_t fakeSetCallback(banrix::Context* context, banrix::Callback callback, void* data) {
    static const char* names[] = {"_SetCallback", "_SetNetworkCallback", "_SetAdRecordedCallback"};
    // Callback and data are kept before the answer is looked up, so a registration that is told to
    // fail still leaves them here.
    fake->callbacks[Kind] = callback;
    fake->userData[Kind] = data;
    return fake->record(context, names[Kind], names[Kind]);
}
std::int32_t fakeSetBandwidthThrottle(banrix::Context* context, std::int32_t value) {
    return fake->record(context, "_SetBandwidthThrottle(" + str(value) + ")",
                        "_SetBandwidthThrottle");
}
std::int32_t fakeSetMinimumAdDisplayTime(banrix::Context* context, std::int32_t value) {
    return fake->record(context, "_SetMinimumAdDisplayTime(" + str(value) + ")",
                        "_SetMinimumAdDisplayTime");
}
std::int32_t fakeIsConnectOkay(banrix::Context* context, std::int32_t* connected) {
    // The incoming value is read before it is overwritten, so the recorded call shows whether the
    // caller cleared its variable first.
    const std::string before = *connected == 0 ? "zeroed" : "not zeroed";
    *connected = fake->connected;
    return fake->record(context, "_IsConnectOkay(" + before + ")", "_IsConnectOkay");
}
std::int32_t fakeSetNetworkState(banrix::Context* context, std::int32_t state) {
    return fake->record(context, "_SetNetworkState(" + str(state) + ")", "_SetNetworkState");
}
std::int32_t fakeGetStatus(banrix::Context* context, std::int32_t* status, std::int32_t reserved) {
    const std::string before = *status == 0 ? "zeroed" : "not zeroed";
    *status = fake->status;
    return fake->record(context, "_GetStatus(" + before + "," + str(reserved) + ")", "_GetStatus");
}
std::int32_t fakeShutdown(banrix::Context* context) {
    return fake->record(context, "_Shutdown", "_Shutdown");
}
// Stands behind the names that the banner must find but has no reason to call. A call would put
// its text into the list and make the next comparison of calls fail.
std::int32_t fakeNeverCalled(banrix::Context* context) {
    return fake->record(context, "never called", "");
}

// Maps the sixteen names to the fakes. A name outside the table gives null, the same answer as for
// one listed in missing.
void* entryPoint(const std::string& name) {
    static const std::map<std::string, void*> entries = {
        {"_Startup", reinterpret_cast<void*>(&fakeStartup)},
        {"_Paint", reinterpret_cast<void*>(&fakePaint)},
        {"_OnClick", reinterpret_cast<void*>(&fakeOnClick)},
        {"_SetCallback", reinterpret_cast<void*>(&fakeSetCallback<0>)},
        {"_SetNetworkCallback", reinterpret_cast<void*>(&fakeSetCallback<1>)},
        {"_SetAdRecordedCallback", reinterpret_cast<void*>(&fakeSetCallback<2>)},
        {"_SetBandwidthThrottle", reinterpret_cast<void*>(&fakeSetBandwidthThrottle)},
        {"_SetMinimumAdDisplayTime", reinterpret_cast<void*>(&fakeSetMinimumAdDisplayTime)},
        {"_IsConnectOkay", reinterpret_cast<void*>(&fakeIsConnectOkay)},
        {"_RetryConnect", reinterpret_cast<void*>(&fakeNeverCalled)},
        {"_SetNetworkState", reinterpret_cast<void*>(&fakeSetNetworkState)},
        {"_SetProxy", reinterpret_cast<void*>(&fakeNeverCalled)},
        {"_GetStatus", reinterpret_cast<void*>(&fakeGetStatus)},
        {"_UseDefaultAd", reinterpret_cast<void*>(&fakeNeverCalled)},
        {"_Shutdown", reinterpret_cast<void*>(&fakeShutdown)},
        {"_debugTriggerEvent", reinterpret_cast<void*>(&fakeNeverCalled)},
    };
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : it->second;
}

class AdImageFakeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override {
        // Must come before any banner is built, since the constructor already loads the library
        // and the loader functions below use this pointer.
        fake = &library;
        platform::setProgramDir("/opt/quillbee/");
        // The three functions open, look up and release. As they replace the real loading, no file
        // has to exist under the program folder named above.
        platform::setLibraryLoader({
            [](const std::string& path) -> platform::LibraryHandle {
                fake->calls.push_back("load " + path);
                return fake->loadable ? &fake->handle : nullptr;
            },
            [](platform::LibraryHandle, const std::string& name) -> void* {
                fake->lookups.push_back(name);
                return fake->missing.count(name) ? nullptr : entryPoint(name);
            },
            [](platform::LibraryHandle handle) {
                fake->calls.push_back(handle == &fake->handle ? "free" : "free ?");
            },
        });
    }
    void TearDown() override {
        platform::setLibraryLoader({});
        platform::setProgramDir("");
        fake = nullptr;
    }

    // The calls since the last look, which are then forgotten.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> calls;
        // Swapping with an empty list hands over the calls and clears the record in one step, so
        // each comparison covers just the steps since the previous one.
        calls.swap(library.calls);
        return calls;
    }
    // Compares each pixel with the top left one. An inert banner is expected to look like this, as
    // no ad is painted on it.
    bool isOneColour(const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != picture.pixel(0, 0))
                    return false;
            }
        }
        return true;
    }

    FakeLibrary library;
    RecordedOutside outside;
};

using Calls = std::vector<std::string>;

// Follows one banner through its whole life, emptying the call list after each stage so that a
// call made too early or too late shows up in the wrong comparison.
TEST_F(AdImageFakeTest, StartPaintClickAndShutDownReachTheLibraryInOrder) {
    // Held by pointer so that the test can destroy it midway and still look at the calls its
    // destructor makes.
    auto banner = std::make_unique<TAdImage>();
    EXPECT_EQ(takeCalls(), Calls{"load /opt/quillbee/Banrix.dll"});
    // Equality of the lists checks the order too: each name is looked up once, in the order of
    // kEntryPoints.
    EXPECT_EQ(library.lookups,
              Calls(std::begin(banrix::kEntryPoints), std::end(banrix::kEntryPoints)));
    EXPECT_EQ(banner->size(), QSize(468, 60));
    EXPECT_TRUE(banner->AutoLoad);

    // Properties set before the start are only stored; the start hands them over.
    banner->ProgramID = 77;
    // These two options reach _Startup below as the number 5, while adoNoDialOnDemand alone
    // arrives as 2 in the options test.
    banner->SetOptions({adoNoConnect, adoDelayedStartup});
    banner->SetBandwidthThrottle(5000);
    EXPECT_FALSE(banner->NetworkIsUp());
    EXPECT_TRUE(takeCalls().empty());
    banner->Loaded();
    EXPECT_TRUE(banner->started());
    EXPECT_TRUE(library.contextWasFresh);
    // The program number 77 and the options 5 travel with _Startup; the throttle follows in its
    // own call after the callbacks. The display time was not set, yet its 0 is sent as well.
    EXPECT_EQ(takeCalls(), (Calls{"_Startup(module,0,77,1,5)", "_SetCallback",
                                  "_SetNetworkCallback", "_SetAdRecordedCallback",
                                  "_SetBandwidthThrottle(5000)", "_SetMinimumAdDisplayTime(0)"}));
    // The library hands this pointer back with each callback, which is how a plain function finds
    // its banner.
    for (void* data : library.userData)
        EXPECT_EQ(data, banner.get());

    // Grabbing renders the widget at once, without a window on the screen, and so brings about
    // exactly one _Paint.
    banner->grab();
    EXPECT_EQ(takeCalls(), Calls{"_Paint(468x60,0,0)"});
    banner->OnClick = [this](TAdImage*) { library.calls.push_back("OnClick"); };
    banner->Click();
    EXPECT_EQ(takeCalls(), (Calls{"OnClick", "_OnClick"}));

    // 0x1003 has bits 0, 1 and 12 set; the first two give adiWinsockStarted and adiNetworkIsUp,
    // bit 12 gives adiIdle.
    library.status = 0x1003;
    EXPECT_EQ(banner->Status(), (TAdStatusSet{adiWinsockStarted, adiNetworkIsUp, adiIdle}));
    library.connected = 1;
    EXPECT_TRUE(banner->NetworkIsUp());
    // Once started, the setters no longer just store their value but pass it on at once.
    banner->SetNetworkIsUp(false);
    banner->SetMinimumAdDisplayTime(30);
    EXPECT_EQ(takeCalls(), (Calls{"_GetStatus(zeroed,0)", "_IsConnectOkay(zeroed)",
                                  "_SetNetworkState(0)", "_SetMinimumAdDisplayTime(30)"}));

    // The order matters: _Shutdown is code inside the library and has to run before the library is
    // freed.
    banner.reset();
    EXPECT_EQ(takeCalls(), (Calls{"_Shutdown", "free"}));
    // One context block throughout, and no box at any time.
    EXPECT_EQ(library.contexts.size(), 1u);
    EXPECT_TRUE(outside.boxes.empty());
}

TEST_F(AdImageFakeTest, ARefusedStartLeavesTheBannerInert) {
    // The value is not zero as a whole, so a banner testing all 32 bits would take this refusal
    // for a success.
    library.results["_Startup"] = 0x10000; // low 16 bits 0: refused
    auto banner = std::make_unique<TAdImage>();
    banner->OnClick = [this](TAdImage*) { library.calls.push_back("OnClick"); };
    takeCalls();
    EXPECT_FALSE(banner->StartAd());
    EXPECT_FALSE(banner->started());
    const QImage picture = banner->grab().toImage();
    banner->Click();
    banner->SetBandwidthThrottle(1);
    banner->SetNetworkIsUp(true);
    EXPECT_FALSE(banner->NetworkIsUp());
    banner.reset();
    // Only OnClick still runs. _Shutdown is absent because nothing was started, but the library
    // was loaded and so is still freed.
    EXPECT_EQ(takeCalls(), (Calls{"_Startup(module,0,0,1,0)", "OnClick", "free"}));
    EXPECT_TRUE(isOneColour(picture));
}

// The start stops at the first registration that answers 0: the third callback, the throttle and
// the display time are not sent. StartAd then returns false although started() is true, so the two
// results must not be taken for one another.
TEST_F(AdImageFakeTest, AFailedRegistrationSkipsTheRestButTheBannerRuns) {
    library.results["_SetNetworkCallback"] = 0;
    TAdImage banner;
    takeCalls();
    EXPECT_FALSE(banner.StartAd());
    EXPECT_TRUE(banner.started());
    banner.grab();
    EXPECT_EQ(takeCalls(), (Calls{"_Startup(module,0,0,1,0)", "_SetCallback", "_SetNetworkCallback",
                                  "_Paint(468x60,0,0)"}));
}

TEST_F(AdImageFakeTest, AMissingLibraryOrEntryPointShowsNoBoxAndCallsNothing) {
    struct Case {
        bool loadable;
        const char* missing;
        // How many names are asked for before loading gives up. The lookups follow the order of
        // kEntryPoints and stop at the first missing one: _SetProxy is the twelfth, so 12.
        std::size_t lookups;
        Calls calls;
    };
    // A library without every entry point is released at once; the click runs only OnClick.
    const Calls released = {"load /opt/quillbee/Banrix.dll", "free", "OnClick"};
    const Case cases[] = {
        {false, "", 0, {"load /opt/quillbee/Banrix.dll", "OnClick"}},
        {true, "_Startup", 1, released},
        {true, "_SetProxy", 12, released},
        {true, "_debugTriggerEvent", 16, released},
    };
    // The fake library lives through all the cases, so each round sets its switches again and
    // clears what the last round recorded.
    for (const Case& c : cases) {
        library.loadable = c.loadable;
        library.missing = {c.missing};
        library.lookups.clear();
        takeCalls();
        testing::internal::CaptureStderr();
        {
            // The inner scope destroys the banner before the errors and calls are read, so a
            // second release from its destructor would show in the list.
            TAdImage banner;
            banner.OnClick = [this](TAdImage*) { library.calls.push_back("OnClick"); };
            EXPECT_FALSE(banner.libraryLoaded()) << c.missing;
            EXPECT_FALSE(banner.StartAd());
            banner.Loaded();
            EXPECT_TRUE(isOneColour(banner.grab().toImage())) << c.missing;
            banner.Click();
            EXPECT_TRUE(banner.Status().empty());
            EXPECT_FALSE(banner.NetworkIsUp());
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        // One line break means one message for the whole life of the banner, however many of its
        // methods are called afterwards.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        // The message has to name what was missing: the entry point, or the file if it could not
        // be loaded at all.
        EXPECT_NE(errors.find(c.loadable ? c.missing : "Banrix.dll"), std::string::npos);
        EXPECT_EQ(library.lookups.size(), c.lookups) << c.missing;
        // In the released cases "free" stands before "OnClick", which shows that the library went
        // while the banner was being built and not when it was destroyed.
        EXPECT_EQ(takeCalls(), c.calls) << c.missing;
    }
    EXPECT_TRUE(outside.boxes.empty());
}

TEST_F(AdImageFakeTest, CallbacksRepaintAskForTheNetworkAndCountAds) {
    TAdImage banner;
    banner.Loaded();
    // Drops the load and start calls, so the comparisons below see only what the callbacks cause.
    takeCalls();
    // Without a handler the network request follows the library's own status.
    library.status = 0x2;
    // Status 0x2 is the network bit, so the banner answers with state -1; with status 0 it answers
    // 0. Each request asks for the status afresh.
    library.callbacks[1](library.userData[1]);
    library.status = 0;
    library.callbacks[1](library.userData[1]);
    EXPECT_EQ(takeCalls(), (Calls{"_GetStatus(zeroed,0)", "_SetNetworkState(-1)",
                                  "_GetStatus(zeroed,0)", "_SetNetworkState(0)"}));
    std::vector<std::string> events;
    banner.OnNetworkRequest = [&](TAdImage* sender) {
        events.push_back(sender == &banner ? "network" : "?");
    };
    banner.OnAdCounted = [&](TAdImage* sender) {
        events.push_back(sender == &banner ? "counted" : "?");
    };
    library.callbacks[1](library.userData[1]);
    library.callbacks[2](library.userData[2]);
    library.callbacks[0](library.userData[0]); // repaint: only marks the banner
    EXPECT_EQ(events, (std::vector<std::string>{"network", "counted"}));
    // With a handler set, the network request no longer asks for the status or sets the state. The
    // repaint callback made no _Paint of its own either.
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(AdImageFakeTest, BoundsSnapToTheBannerSizes) {
    struct Case {
        int width;
        int height;
        TAdImageSize size;
        QSize result;
    };
    // The pairs sit on both sides of the limits. At width 120, height 75 lies midway between 60
    // and 90 and goes to the larger banner, while 74 goes to the smaller. Likewise width 430 is
    // midway between 392 and 468. Height 182 is (125 + 240) / 2 in whole numbers, so 181 still
    // gives 125x125.
    const Case cases[] = {
        {59, 10, ads50x200, {50, 200}},     {59, 500, ads50x200, {50, 200}},
        {70, 70, ads70x70, {70, 70}},       {100, 30, ADS88x31, {88, 31}},
        {120, 74, ADS120x60, {120, 60}},    {120, 75, ADS120x90, {120, 90}},
        {120, 181, ADS125x125, {125, 125}}, {120, 182, ADS120x240, {120, 240}},
        {150, 40, ads150x40, {150, 40}},    {234, 60, ADS234x60, {234, 60}},
        {300, 50, ads300x50, {300, 50}},    {429, 72, ADS392x72, {392, 72}},
        {430, 10, ADS468x60, {468, 60}},    {1000, 1000, ADS468x60, {468, 60}},
    };
    TAdImage banner;
    for (const Case& c : cases) {
        // Only the size snaps; the position 322, 4 has to come through unchanged. One banner
        // serves all cases, so the result must not depend on the size it had before.
        banner.SetBounds(322, 4, c.width, c.height);
        EXPECT_EQ(banner.Size(), c.size) << c.width << "x" << c.height;
        EXPECT_EQ(banner.geometry(), QRect(QPoint(322, 4), c.result)) << c.width << "x" << c.height;
    }
}

TEST_F(AdImageFakeTest, OptionsAndStatusBitsReadBack) {
    TAdImage banner;
    // adoAll reads back together with the three single options it covers.
    banner.SetOptions({adoAll});
    EXPECT_EQ(banner.Options(),
              (TAdOptionSet{adoNoConnect, adoNoDialOnDemand, adoDelayedStartup, adoAll}));
    // Setting replaces the earlier set and does not add to it.
    banner.SetOptions({adoNoDialOnDemand});
    EXPECT_EQ(banner.Options(), TAdOptionSet{adoNoDialOnDemand});
    banner.Loaded();
    // The last call of a complete start, so no registration before it has failed.
    EXPECT_EQ(library.calls.back(), "_SetMinimumAdDisplayTime(0)");
    EXPECT_NE(std::find(library.calls.begin(), library.calls.end(), "_Startup(module,0,0,1,2)"),
              library.calls.end());
    library.status = 0x3;
    EXPECT_EQ(banner.Status(), (TAdStatusSet{adiWinsockStarted, adiNetworkIsUp}));
    // Bit 2 belongs to no status, so it is passed over and the set stays empty.
    library.status = 0x4;
    EXPECT_TRUE(banner.Status().empty());
    // The value has thirteen bits set but only eleven statuses come out, so a set bit does not
    // always add a status.
    library.status = 0x7FF3;
    EXPECT_EQ(banner.Status().size(), 11u);
}

} // namespace
