// The entry points of our stand-in ad library. One banner session at a time; every call but
// "_Startup" answers only the context that started it. Nothing here opens a connection: the
// library reports itself idle with the network down and shows house banners.

#include "shell/banrix/banrix_api.h"
#include "shell/banrix/house_banners.h"

#include <cstring>
#include <ctime>
#include <vector>

using banrix::Callback;
using banrix::Canvas;
using banrix::Context;
using std::int32_t;

// Default visibility exports the entry points even when the rest of the library is built with
// hidden symbols. The labels below must match the names in kEntryPoints, since the banner finds
// the functions by those strings.
#define BANRIX_ENTRY extern "C" __attribute__((visibility("default")))

// The C names of the entry points are set by their asm labels.
BANRIX_ENTRY int32_t banrixStartup(Context*, void*, int32_t, int32_t, std::uint8_t,
                                   int32_t) __asm__("_Startup");
BANRIX_ENTRY int32_t banrixPaint(Context*, Canvas*, int32_t, int32_t) __asm__("_Paint");
BANRIX_ENTRY int32_t banrixOnClick(Context*) __asm__("_OnClick");
BANRIX_ENTRY int32_t banrixSetCallback(Context*, Callback, void*) __asm__("_SetCallback");
BANRIX_ENTRY int32_t banrixSetNetworkCallback(Context*, Callback,
                                              void*) __asm__("_SetNetworkCallback");
BANRIX_ENTRY int32_t banrixSetAdRecordedCallback(Context*, Callback,
                                                 void*) __asm__("_SetAdRecordedCallback");
BANRIX_ENTRY int32_t banrixSetBandwidthThrottle(Context*, int32_t) __asm__("_SetBandwidthThrottle");
BANRIX_ENTRY int32_t banrixSetMinimumAdDisplayTime(Context*,
                                                   int32_t) __asm__("_SetMinimumAdDisplayTime");
BANRIX_ENTRY int32_t banrixIsConnectOkay(Context*, int32_t*) __asm__("_IsConnectOkay");
BANRIX_ENTRY int32_t banrixRetryConnect(Context*) __asm__("_RetryConnect");
BANRIX_ENTRY int32_t banrixSetNetworkState(Context*, int32_t) __asm__("_SetNetworkState");
BANRIX_ENTRY int32_t banrixSetProxy(Context*, const char*, int32_t) __asm__("_SetProxy");
BANRIX_ENTRY int32_t banrixGetStatus(Context*, int32_t*, int32_t) __asm__("_GetStatus");
BANRIX_ENTRY int32_t banrixUseDefaultAd(Context*, int32_t) __asm__("_UseDefaultAd");
BANRIX_ENTRY int32_t banrixShutdown(Context*) __asm__("_Shutdown");
BANRIX_ENTRY int32_t banrixDebugTriggerEvent(Context*, int32_t) __asm__("_debugTriggerEvent");

namespace {

struct Registration {
    Callback callback = nullptr;
    void* userData = nullptr;

    // A null callback is skipped, so an event before registration does nothing and registering
    // null switches a callback off.
    void fire() const {
        if (callback)
            callback(userData);
    }
};

// The state of the one running banner; a null context means that none runs. Startup and shutdown
// both replace the whole struct, so callbacks and settings have to be given again after each
// start.
struct Session {
    Context* context = nullptr;
    int32_t programId = 0;
    int32_t size = 0;
    int32_t options = 0;
    int32_t bandwidthThrottle = 0x7FFFFFFF;
    int32_t minimumAdDisplayTime = 0;
    Registration repaint;
    Registration networkRequest;
    Registration adRecorded;
    int banner = 0;
    // Cleared by showBanner and set by the first paint after it, so repaints of the same banner
    // are not counted again.
    bool bannerCounted = false;
    // The last banner painted, at the size it was painted: it covers the whole canvas and
    // reads nothing of what was there, so a paint of the same banner at the same size copies
    // it.
    std::vector<std::uint32_t> painted;
    // House banner indexes start at 0, so -1 makes the first paint of a session draw instead of
    // copying from the empty cache.
    int paintedBanner = -1;
    int paintedWidth = 0;
    int paintedHeight = 0;
};

Session session;

// The last ordinal of TAdImageSize, ADS120x240; a new size there needs this raised or startup
// refuses it.
constexpr int kLargestSize = 11;

// Compares addresses, not contents, so the block must stay in place from startup to shutdown.
// Without the null test, a null context would match while no session runs.
bool isOurs(const Context* context) {
    return context != nullptr && context == session.context;
}

// Needs a running session, because it writes through the session's context. The index wraps: with
// four banners, the one after 3 is 0.
void showBanner(int banner) {
    session.banner = banner % banrix::houseBannerCount();
    session.bannerCounted = false;
    // The cell tells the banner which house banner it shows.
    *session.context->cell = session.banner;
}

// Shared by the three registering entry points. A later registration replaces the earlier one, and
// the user data is only kept and handed back.
int32_t registerCallback(Context* context, Registration& registration, Callback callback,
                         void* userData) {
    if (!isOurs(context))
        return 0;
    registration = {callback, userData};
    return 1;
}

} // namespace

int32_t banrixStartup(Context* context, void* module, int32_t reserved, int32_t programId,
                      std::uint8_t size, int32_t options) {
    (void)module;
    (void)reserved;
    // One banner at a time; a second start is refused while the first runs.
    if (session.context != nullptr || context == nullptr || context->cell == nullptr ||
        size > kLargestSize)
        return 0;
    // Clears the old callbacks and paint cache first; the context must then be set before
    // showBanner, which writes to its cell.
    session = Session{};
    session.context = context;
    session.programId = programId;
    session.size = size;
    session.options = options;
    // The clock picks the first banner: at second 1001 with four banners, 1001 % 4 gives banner 1.
    showBanner(static_cast<int>(std::time(nullptr) % banrix::houseBannerCount()));
    return 1;
}

int32_t banrixPaint(Context* context, Canvas* canvas, int32_t x, int32_t y) {
    (void)x;
    (void)y;
    // A row needs at least 4 bytes per pixel, 1872 for a width of 468; longer rows are accepted as
    // padding. The 4096 limits keep the cached copy to 64 MiB at most.
    if (!isOurs(context) || canvas == nullptr || canvas->pixels == nullptr || canvas->width <= 0 ||
        canvas->height <= 0 || canvas->width > 4096 || canvas->height > 4096 ||
        canvas->bytesPerLine < canvas->width * 4)
        return 0;
    const int width = canvas->width;
    const int height = canvas->height;
    // Rows are stepped in bytes, since bytesPerLine may be larger than the pixels need.
    auto row = [canvas](int y) {
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(canvas->pixels) +
                                                static_cast<long>(y) * canvas->bytesPerLine);
    };
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    // A new size has to be drawn afresh, because the layout scales with the canvas.
    if (session.paintedBanner == session.banner && session.paintedWidth == width &&
        session.paintedHeight == height) {
        // The cache holds its rows without padding, so it is copied row by row and fits a canvas
        // with any row length.
        for (int y = 0; y < height; ++y)
            std::memcpy(row(y), &session.painted[static_cast<std::size_t>(y) * width], rowBytes);
    } else {
        banrix::paintHouseBanner(session.banner, *canvas);
        session.painted.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            std::memcpy(&session.painted[static_cast<std::size_t>(y) * width], row(y), rowBytes);
        session.paintedBanner = session.banner;
        session.paintedWidth = width;
        session.paintedHeight = height;
    }
    // The flag is set before the callback runs, so a callback that paints again does not report
    // the same banner twice.
    if (!session.bannerCounted) {
        session.bannerCounted = true;
        session.adRecorded.fire();
    }
    return 1;
}

int32_t banrixOnClick(Context* context) {
    if (!isOurs(context))
        return 0;
    // House banners lead nowhere outside: a click shows the next one.
    showBanner(session.banner + 1);
    // Fired after the switch, so a callback that paints at once already gets the new banner.
    session.repaint.fire();
    return 1;
}

int32_t banrixSetCallback(Context* context, Callback callback, void* userData) {
    return registerCallback(context, session.repaint, callback, userData);
}

int32_t banrixSetNetworkCallback(Context* context, Callback callback, void* userData) {
    return registerCallback(context, session.networkRequest, callback, userData);
}

int32_t banrixSetAdRecordedCallback(Context* context, Callback callback, void* userData) {
    return registerCallback(context, session.adRecorded, callback, userData);
}

int32_t banrixSetBandwidthThrottle(Context* context, int32_t bytesPerSecond) {
    if (!isOurs(context))
        return 0;
    session.bandwidthThrottle = bytesPerSecond;
    return 1;
}

int32_t banrixSetMinimumAdDisplayTime(Context* context, int32_t seconds) {
    if (!isOurs(context))
        return 0;
    session.minimumAdDisplayTime = seconds;
    return 1;
}

// The answer is written before the context is checked: a refused caller also reads "not
// connected". A null pointer is allowed.
int32_t banrixIsConnectOkay(Context* context, int32_t* connected) {
    if (connected)
        *connected = 0;
    return isOurs(context) ? 1 : 0;
}

int32_t banrixRetryConnect(Context* context) {
    (void)context;
    return 0;
}

int32_t banrixSetNetworkState(Context* context, int32_t up) {
    (void)up;
    // There is no network to switch: the state stays down.
    return isOurs(context) ? 1 : 0;
}

int32_t banrixSetProxy(Context* context, const char* host, int32_t port) {
    (void)context;
    (void)host;
    (void)port;
    return 0;
}

// Only a null status pointer fails. A foreign context still gets 1, with no status bits set.
int32_t banrixGetStatus(Context* context, int32_t* status, int32_t reserved) {
    (void)reserved;
    if (status == nullptr)
        return 0;
    *status = isOurs(context) ? banrix::kStatusIdle : 0;
    return 1;
}

int32_t banrixUseDefaultAd(Context* context, int32_t useDefault) {
    (void)useDefault;
    // House banners are the only ads there are.
    return isOurs(context) ? 1 : 0;
}

// Drops the callbacks and the cached picture too. The context is refused from here on, so a second
// shutdown returns 0.
int32_t banrixShutdown(Context* context) {
    if (!isOurs(context))
        return 0;
    session = Session{};
    return 1;
}

// Fires the callback directly and leaves bannerCounted alone, so a triggered count does not
// replace the one from painting. A known event returns 1 even when nothing is registered for it.
int32_t banrixDebugTriggerEvent(Context* context, int32_t event) {
    if (!isOurs(context))
        return 0;
    switch (event) {
    case banrix::kTriggerRepaint:
        session.repaint.fire();
        return 1;
    case banrix::kTriggerNetworkRequest:
        session.networkRequest.fire();
        return 1;
    case banrix::kTriggerAdRecorded:
        session.adRecorded.fire();
        return 1;
    default:
        return 0;
    }
}
