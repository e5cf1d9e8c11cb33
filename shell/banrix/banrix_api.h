#pragma once
// The calling interface of the ad library "Banrix.dll", shared by the banner that loads it and
// by our stand-in library. Every entry point takes the banner's context block first; results
// count as success when their low 16 bits are not 0.

#include <cstdint>

namespace banrix {

// Owned by the banner and passed to every call. Both words are pointer-sized; the cell the
// first one points to starts at 0 and belongs to the library.
struct Context {
    std::int32_t* cell;
    std::intptr_t reserved;
};
static_assert(sizeof(Context) == 2 * sizeof(void*) && sizeof(std::intptr_t) == sizeof(void*),
              "the context block is two pointer-sized words");

// What the banner hands to "_Paint" as its device context: the off-screen bitmap's pixels,
// 32 bits each as 0xFFRRGGBB, rows bytesPerLine apart.
struct Canvas {
    std::uint32_t* pixels;
    std::int32_t width;
    std::int32_t height;
    std::int32_t bytesPerLine;
};

// The three callbacks get the user data given when they were registered.
using Callback = void (*)(void* userData);

using StartupFn = std::int32_t (*)(Context*, void* module, std::int32_t reserved,
                                   std::int32_t programId, std::uint8_t size, std::int32_t options);
using PaintFn = std::int32_t (*)(Context*, Canvas* canvas, std::int32_t x, std::int32_t y);
using ContextOnlyFn = std::int32_t (*)(Context*);
using SetCallbackFn = std::int32_t (*)(Context*, Callback callback, void* userData);
using SetValueFn = std::int32_t (*)(Context*, std::int32_t value);
using IsConnectOkayFn = std::int32_t (*)(Context*, std::int32_t* connected);
using GetStatusFn = std::int32_t (*)(Context*, std::int32_t* status, std::int32_t reserved);
using SetProxyFn = std::int32_t (*)(Context*, const char* host, std::int32_t port);

// The entry points, in the order the banner looks them up.
inline constexpr const char* kEntryPoints[] = {
    "_Startup",
    "_Paint",
    "_OnClick",
    "_SetCallback",
    "_SetNetworkCallback",
    "_SetAdRecordedCallback",
    "_SetBandwidthThrottle",
    "_SetMinimumAdDisplayTime",
    "_IsConnectOkay",
    "_RetryConnect",
    "_SetNetworkState",
    "_SetProxy",
    "_GetStatus",
    "_UseDefaultAd",
    "_Shutdown",
    "_debugTriggerEvent",
};
inline constexpr int kEntryPointCount = 16;

// Status bits filled by "_GetStatus".
inline constexpr std::int32_t kStatusWinsockStarted = 0x1;
inline constexpr std::int32_t kStatusNetworkIsUp = 0x2;
inline constexpr std::int32_t kStatusConnectHasFailed = 0x10;
inline constexpr std::int32_t kStatusConnectHasWorked = 0x20;
inline constexpr std::int32_t kStatusProxyHasFailed = 0x40;
inline constexpr std::int32_t kStatusProxyHasWorked = 0x80;
inline constexpr std::int32_t kStatusClickHasFailed = 0x100;
inline constexpr std::int32_t kStatusClickHasWorked = 0x200;
inline constexpr std::int32_t kStatusIdle = 0x1000;
inline constexpr std::int32_t kStatusConnecting = 0x2000;
inline constexpr std::int32_t kStatusWorking = 0x4000;

// Option flags handed to "_Startup"; -1 means all.
inline constexpr std::int32_t kOptionNoConnect = 1;
inline constexpr std::int32_t kOptionNoDialOnDemand = 2;
inline constexpr std::int32_t kOptionDelayedStartup = 4;

// "_debugTriggerEvent" events of our stand-in: it calls the callback of that kind.
inline constexpr std::int32_t kTriggerRepaint = 1;
inline constexpr std::int32_t kTriggerNetworkRequest = 2;
inline constexpr std::int32_t kTriggerAdRecorded = 3;

} // namespace banrix
