/*
 * Binds a Qt widget to C entry points that are looked up by name at run time. Two states gate the
 * calls: library_ is set once all entry points were found, and started_ once the startup call
 * succeeded. Settings made earlier wait in fields until StartAd hands them over. For a paint, the
 * library draws into offscreen_, which the widget then copies to the screen. Events from the
 * library come back through static callbacks that turn their user data into the TAdImage again.
 */
#include "shell/ad_image.h"

#include "platform/files.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kLibraryName = "Banrix.dll";

// Only the low 16 bits count: 1 and -1 are successes, while 0x10000 is a failure although it is
// not zero.
bool succeeded(std::int32_t result) {
    return (result & 0xFFFF) != 0;
}

// Ties one flag of the library to one set member. Status walks the table, so a further flag needs
// only a further row.
struct StatusBit {
    std::int32_t bit;
    TAdStatus member;
};
constexpr StatusBit kStatusBits[] = {
    {banrix::kStatusWinsockStarted, adiWinsockStarted},
    {banrix::kStatusNetworkIsUp, adiNetworkIsUp},
    {banrix::kStatusConnectHasFailed, adiConnectHasFailed},
    {banrix::kStatusConnectHasWorked, adiConnectHasWorked},
    {banrix::kStatusProxyHasFailed, adiProxyHasFailed},
    {banrix::kStatusProxyHasWorked, adiProxyHasWorked},
    {banrix::kStatusClickHasFailed, adiClickHasFailed},
    {banrix::kStatusClickHasWorked, adiClickHasWorked},
    {banrix::kStatusIdle, adiIdle},
    {banrix::kStatusConnecting, adiConnecting},
    {banrix::kStatusWorking, adiWorking},
};

struct OptionBit {
    std::int32_t bit;
    TAdOption member;
};
// adoAll has no row because it is not a single bit: Options and SetOptions treat it as the flag
// value -1.
constexpr OptionBit kOptionBits[] = {
    {banrix::kOptionNoConnect, adoNoConnect},
    {banrix::kOptionNoDialOnDemand, adoNoDialOnDemand},
    {banrix::kOptionDelayedStartup, adoDelayedStartup},
};

// A banner size from the width and height it is given, the first matching row winning.
TAdImageSize sizeForBounds(int width, int height) {
    // Width decides, and height matters only for widths from 104 to 134. A request of 125 by 125
    // passes the limits 75 and 108, stays below 182 and gives ADS125x125; 200 by 50 gives
    // ADS234x60 whatever its height.
    if (width < 60)
        return ads50x200;
    if (width < 79)
        return ads70x70;
    if (width < 104)
        return ADS88x31;
    if (width < 135) {
        if (height < 75)
            return ADS120x60;
        if (height < 108)
            return ADS120x90;
        if (height < 182)
            return ADS125x125;
        return ADS120x240;
    }
    if (width < 192)
        return ads150x40;
    if (width < 267)
        return ADS234x60;
    if (width < 346)
        return ads300x50;
    if (width < 430)
        return ADS392x72;
    return ADS468x60;
}

} // namespace

QSize adImageDimensions(TAdImageSize size) {
    switch (size) {
    case ads150x40:
        return {150, 40};
    case ADS468x60:
        return {468, 60};
    case ads300x50:
        return {300, 50};
    case ads70x70:
        return {70, 70};
    case ads50x200:
        return {50, 200};
    case ADS392x72:
        return {392, 72};
    case ADS234x60:
        return {234, 60};
    case ADS125x125:
        return {125, 125};
    case ADS120x90:
        return {120, 90};
    case ADS120x60:
        return {120, 60};
    case ADS88x31:
        return {88, 31};
    case ADS120x240:
        return {120, 240};
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a number.
    return {468, 60};
}

TAdImage::TAdImage(QWidget* owner) : QWidget(owner) {
    // Qt need not erase the background before a paint, since paintEvent covers the whole widget
    // with the bitmap.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(468, 60);
    setCursor(Qt::PointingHandCursor);
    sizeOffscreenBitmap();
    openLibrary();
}

// The order matters: shutdown is code inside the library and must run before the library is
// unloaded. It also makes the library let go of context_ and of the this pointer held by the
// callbacks while both still exist.
TAdImage::~TAdImage() {
    if (started_)
        entry_.shutdown(&context_);
    platform::freeLibrary(library_);
}

// Gathers the addresses in a local array and fills library_ and entry_ only when none is missing.
// A non-null library_ therefore means that each pointer in entry_ can be called.
void TAdImage::openLibrary() {
    // Only the library of that exact name in the program folder: never the search path.
    const std::string path = platform::programDir() + kLibraryName;
    std::string error;
    platform::LibraryHandle library = platform::loadLibrary(path, &error);
    if (!library) {
        std::fprintf(stderr, "Quillbee: no ad banner: %s\n", error.c_str());
        return;
    }
    void* found[banrix::kEntryPointCount] = {};
    for (int i = 0; i < banrix::kEntryPointCount; ++i) {
        found[i] = platform::findLibrarySymbol(library, banrix::kEntryPoints[i]);
        if (!found[i]) {
            // A library without all its entry points is not the one the banner speaks to.
            std::fprintf(stderr, "Quillbee: no ad banner: %s lacks %s\n", path.c_str(),
                         banrix::kEntryPoints[i]);
            // library_ is still null here, so the destructor would not know of this handle.
            platform::freeLibrary(library);
            return;
        }
    }
    library_ = library;
    // The indexes must follow the order of banrix::kEntryPoints. The casts hide a mismatch from
    // the compiler, and a swapped pair would be called with the wrong parameters.
    entry_.startup = reinterpret_cast<banrix::StartupFn>(found[0]);
    entry_.paint = reinterpret_cast<banrix::PaintFn>(found[1]);
    entry_.onClick = reinterpret_cast<banrix::ContextOnlyFn>(found[2]);
    entry_.setCallback = reinterpret_cast<banrix::SetCallbackFn>(found[3]);
    entry_.setNetworkCallback = reinterpret_cast<banrix::SetCallbackFn>(found[4]);
    entry_.setAdRecordedCallback = reinterpret_cast<banrix::SetCallbackFn>(found[5]);
    entry_.setBandwidthThrottle = reinterpret_cast<banrix::SetValueFn>(found[6]);
    entry_.setMinimumAdDisplayTime = reinterpret_cast<banrix::SetValueFn>(found[7]);
    entry_.isConnectOkay = reinterpret_cast<banrix::IsConnectOkayFn>(found[8]);
    entry_.retryConnect = reinterpret_cast<banrix::ContextOnlyFn>(found[9]);
    entry_.setNetworkState = reinterpret_cast<banrix::SetValueFn>(found[10]);
    entry_.setProxy = reinterpret_cast<banrix::SetProxyFn>(found[11]);
    entry_.getStatus = reinterpret_cast<banrix::GetStatusFn>(found[12]);
    entry_.useDefaultAd = reinterpret_cast<banrix::SetValueFn>(found[13]);
    entry_.shutdown = reinterpret_cast<banrix::ContextOnlyFn>(found[14]);
    entry_.debugTriggerEvent = reinterpret_cast<banrix::SetValueFn>(found[15]);
}

void TAdImage::Loaded() {
    if (AutoLoad)
        StartAd();
}

bool TAdImage::StartAd() {
    if (!library_)
        return false;
    // Size and options reach the library only through this call, so they have to be set before the
    // start; later changes stay in the widget.
    const std::int32_t result = entry_.startup(&context_, library_, 0, ProgramID,
                                               static_cast<std::uint8_t>(size_), optionFlags_);
    if (!succeeded(result))
        return false;
    // Set before the registrations below: if one of them fails, StartAd returns false but the
    // session is running, and the destructor still has to shut it down.
    started_ = true;
    // The chain stops at the first failure, and the calls after it are not made.
    const bool ok =
        succeeded(entry_.setCallback(&context_, &TAdImage::repaintCallback, this)) &&
        succeeded(entry_.setNetworkCallback(&context_, &TAdImage::networkRequestCallback, this)) &&
        succeeded(entry_.setAdRecordedCallback(&context_, &TAdImage::adRecordedCallback, this)) &&
        succeeded(entry_.setBandwidthThrottle(&context_, bandwidthThrottle_)) &&
        succeeded(entry_.setMinimumAdDisplayTime(&context_, minimumAdDisplayTime_));
    repaint();
    return ok;
}

// The first call fixes the position, which SetSize keeps while it replaces the size. A request of
// 200 by 50 thus ends as 234 by 60 at the same corner.
void TAdImage::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
    SetSize(sizeForBounds(width, height));
}

void TAdImage::SetSize(TAdImageSize size) {
    size_ = size;
    const QSize dimensions = adImageDimensions(size);
    setGeometry(x(), y(), dimensions.width(), dimensions.height());
}

TAdOptionSet TAdImage::Options() const {
    TAdOptionSet options;
    for (const OptionBit& option : kOptionBits) {
        if (optionFlags_ & option.bit)
            options.insert(option.member);
    }
    // -1 has all bits set, so the loop has already added the single options and adoAll joins them.
    if (optionFlags_ == -1)
        options.insert(adoAll);
    return options;
}

void TAdImage::SetOptions(const TAdOptionSet& options) {
    optionFlags_ = 0;
    for (const OptionBit& option : kOptionBits) {
        if (options.count(option.member))
            optionFlags_ |= option.bit;
    }
    // Comes last so that adoAll overrides the bits collected in the loop.
    if (options.count(adoAll))
        optionFlags_ = -1;
}

// The value is kept even before the start, when StartAd will pass it on; a running library gets it
// right away.
void TAdImage::SetBandwidthThrottle(std::int32_t bytesPerSecond) {
    bandwidthThrottle_ = bytesPerSecond;
    if (started_)
        entry_.setBandwidthThrottle(&context_, bytesPerSecond);
}

void TAdImage::SetMinimumAdDisplayTime(std::int32_t seconds) {
    minimumAdDisplayTime_ = seconds;
    if (started_)
        entry_.setMinimumAdDisplayTime(&context_, seconds);
}

bool TAdImage::NetworkIsUp() {
    if (!started_)
        return false;
    // Starts at zero, so a library that leaves the value untouched counts as not connected.
    std::int32_t connected = 0;
    const std::int32_t result = entry_.isConnectOkay(&context_, &connected);
    return succeeded(result) && connected != 0;
}

void TAdImage::SetNetworkIsUp(bool up) {
    if (started_)
        entry_.setNetworkState(&context_, up ? -1 : 0);
}

TAdStatusSet TAdImage::Status() {
    TAdStatusSet status;
    // Tests library_ and not started_, so the status can be asked before the start. The result of
    // the call is not needed: flags begins at 0, and a call that writes nothing gives an empty
    // set.
    if (!library_)
        return status;
    std::int32_t flags = 0;
    entry_.getStatus(&context_, &flags, 0);
    for (const StatusBit& bit : kStatusBits) {
        if (flags & bit.bit)
            status.insert(bit.member);
    }
    return status;
}

void TAdImage::Click() {
    if (OnClick)
        OnClick(this);
    if (started_)
        entry_.onClick(&context_);
}

void TAdImage::sizeOffscreenBitmap() {
    // At least one pixel each way, because a QImage without width or height is null and has no
    // pixel memory to paint into.
    const QSize wanted(std::max(width(), 1), std::max(height(), 1));
    if (offscreen_.size() == wanted)
        return;
    // A fresh picture holds whatever memory it got; it is filled before anyone sees it.
    offscreen_ = QImage(wanted, QImage::Format_RGB32);
    offscreen_.fill(palette().color(QPalette::Button));
}

void TAdImage::paintEvent(QPaintEvent*) {
    // Adapts the bitmap to the widget's current size at each paint, so resizing needs no handler
    // of its own. With an unchanged size the last picture is kept.
    sizeOffscreenBitmap();
    if (started_) {
        // The canvas points straight into the image's memory, with the line length in bytes: 1872
        // for a width of 468. bits() detaches the image first, so a copy taken from
        // offscreenBitmap is not painted over.
        banrix::Canvas canvas{reinterpret_cast<std::uint32_t*>(offscreen_.bits()),
                              offscreen_.width(), offscreen_.height(),
                              static_cast<std::int32_t>(offscreen_.bytesPerLine())};
        // banrixPaint fires the ad-recorded callback inside this call when a banner is first
        // drawn, so OnAdCounted can run in the middle of a paint.
        entry_.paint(&context_, &canvas, 0, 0);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, offscreen_);
}

void TAdImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QWidget::mousePressEvent(event);
}

void TAdImage::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the left button pressed on the banner and released inside it; dragging off
    // cancels it. This is worked out before pressed_ is cleared below.
    const bool click = event->button() == Qt::LeftButton && pressed_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        Click();
}

// With no handler set, the network state the library itself reports is sent back to it as the
// answer.
void TAdImage::networkRequest() {
    if (OnNetworkRequest)
        OnNetworkRequest(this);
    else
        SetNetworkIsUp(Status().count(adiNetworkIsUp) > 0);
}

void TAdImage::adRecorded() {
    if (OnAdCounted)
        OnAdCounted(this);
}

// update only queues a paint, so a library that fires this from within one of its own calls is not
// entered again at once.
void TAdImage::repaintCallback(void* banner) {
    static_cast<TAdImage*>(banner)->update();
}

// The pointer is the this that StartAd registered, and it has to stay valid until shutdown.
void TAdImage::networkRequestCallback(void* banner) {
    static_cast<TAdImage*>(banner)->networkRequest();
}

void TAdImage::adRecordedCallback(void* banner) {
    static_cast<TAdImage*>(banner)->adRecorded();
}
