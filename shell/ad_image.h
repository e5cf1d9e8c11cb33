#pragma once
// The ad banner: a control that shows the banners of the ad library "Banrix.dll" from the
// program folder. It loads the library when it is made, starts it in Loaded, lets it paint an
// off-screen bitmap, passes clicks on and shuts it down when it goes. Without a complete
// library, or before the library started, the banner is inert: a plain area whose clicks only
// run its own OnClick.

#include "platform/dynamic_library.h"
#include "shell/banrix/banrix_api.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <set>

enum TAdOption { adoNoConnect, adoNoDialOnDemand, adoDelayedStartup, adoAll };
using TAdOptionSet = std::set<TAdOption>;

enum TAdStatus {
    adiWinsockStarted,
    adiNetworkIsUp,
    adiConnectHasFailed,
    adiConnectHasWorked,
    adiProxyHasFailed,
    adiProxyHasWorked,
    adiClickHasFailed,
    adiClickHasWorked,
    adiIdle,
    adiConnecting,
    adiWorking,
};
using TAdStatusSet = std::set<TAdStatus>;

// Declared in the order whose ordinal "_Startup" gets.
enum TAdImageSize {
    ads150x40,
    ADS468x60,
    ads300x50,
    ads70x70,
    ads50x200,
    ADS392x72,
    ADS234x60,
    ADS125x125,
    ADS120x90,
    ADS120x60,
    ADS88x31,
    ADS120x240,
};

// The width and height of each banner size.
QSize adImageDimensions(TAdImageSize size);

class TAdImage;
using TCallbackEvent = std::function<void(TAdImage* sender)>;

class TAdImage : public QWidget {
public:
    explicit TAdImage(QWidget* owner = nullptr);
    ~TAdImage() override;
    TAdImage(const TAdImage&) = delete;
    TAdImage& operator=(const TAdImage&) = delete;

    // Called by the owner once it has set the banner's properties: starts the library when
    // AutoLoad is set.
    void Loaded();
    // Starts the library and registers the callbacks and settings; true when every step
    // succeeded.
    bool StartAd();
    // Places the banner and snaps it to the banner size that fits width and height best.
    void SetBounds(int left, int top, int width, int height);
    // Fires OnClick, then passes the click to the library when it runs.
    void Click();

    bool AutoLoad = true;
    std::int32_t ProgramID = 0;
    TCallbackEvent OnNetworkRequest;
    TCallbackEvent OnAdCounted;
    TCallbackEvent OnClick;

    TAdOptionSet Options() const;
    void SetOptions(const TAdOptionSet& options);
    std::int32_t BandwidthThrottle() const { return bandwidthThrottle_; }
    void SetBandwidthThrottle(std::int32_t bytesPerSecond);
    std::int32_t MinimumAdDisplayTime() const { return minimumAdDisplayTime_; }
    void SetMinimumAdDisplayTime(std::int32_t seconds);
    // Whether the library says it can connect; false until it started.
    bool NetworkIsUp();
    void SetNetworkIsUp(bool up);
    TAdImageSize Size() const { return size_; }
    void SetSize(TAdImageSize size);
    TAdStatusSet Status();

    // Whether the library and all its entry points were found, and whether it started.
    bool libraryLoaded() const { return library_ != nullptr; }
    bool started() const { return started_; }
    // The picture the banner shows.
    const QImage& offscreenBitmap() const { return offscreen_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct EntryPoints {
        banrix::StartupFn startup = nullptr;
        banrix::PaintFn paint = nullptr;
        banrix::ContextOnlyFn onClick = nullptr;
        banrix::SetCallbackFn setCallback = nullptr;
        banrix::SetCallbackFn setNetworkCallback = nullptr;
        banrix::SetCallbackFn setAdRecordedCallback = nullptr;
        banrix::SetValueFn setBandwidthThrottle = nullptr;
        banrix::SetValueFn setMinimumAdDisplayTime = nullptr;
        banrix::IsConnectOkayFn isConnectOkay = nullptr;
        banrix::ContextOnlyFn retryConnect = nullptr;
        banrix::SetValueFn setNetworkState = nullptr;
        banrix::SetProxyFn setProxy = nullptr;
        banrix::GetStatusFn getStatus = nullptr;
        banrix::SetValueFn useDefaultAd = nullptr;
        banrix::ContextOnlyFn shutdown = nullptr;
        banrix::SetValueFn debugTriggerEvent = nullptr;
    };

    void openLibrary();
    void sizeOffscreenBitmap();
    void networkRequest();
    void adRecorded();

    static void repaintCallback(void* banner);
    static void networkRequestCallback(void* banner);
    static void adRecordedCallback(void* banner);

    QImage offscreen_;
    platform::LibraryHandle library_ = nullptr;
    EntryPoints entry_;
    bool started_ = false;
    bool pressed_ = false;
    std::int32_t contextCell_ = 0;
    banrix::Context context_{&contextCell_, 0};
    std::int32_t optionFlags_ = 0;
    std::int32_t bandwidthThrottle_ = 2147483647;
    std::int32_t minimumAdDisplayTime_ = 0;
    TAdImageSize size_ = ADS468x60;
};
