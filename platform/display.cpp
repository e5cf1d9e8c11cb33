/*
 * Answers questions about the screen from the first source that has a usable value: a forced one,
 * then the screens of a running QGuiApplication, then a fixed default. Callers therefore get
 * positive sizes and depths even before the application object exists. It also holds the X
 * connection setting and the integer scaling.
 */
#include "platform/display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

int forcedDepth = 0;
int forcedWidth = 0;
int forcedHeight = 0;

QScreen* primaryScreen() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::primaryScreen();
}

} // namespace

int displayBitsPerPixel() {
    if (forcedDepth > 0)
        return forcedDepth;
    if (QScreen* screen = primaryScreen())
        if (screen->depth() > 0)
            return screen->depth();
    return 32;
}

int displayColorPlanes() {
    return 1;
}

void setDisplayBitsPerPixel(int bits) {
    forcedDepth = bits > 0 ? bits : 0;
}

ScreenSize screenSize() {
    // Both sides must be forced: 800 x 0 counts as no forced size.
    if (forcedWidth > 0 && forcedHeight > 0)
        return {forcedWidth, forcedHeight};
    if (QScreen* screen = primaryScreen()) {
        const QSize size = screen->size();
        if (size.width() > 0 && size.height() > 0)
            return {size.width(), size.height()};
    }
    return {1024, 768};
}

std::vector<ScreenArea> screenAreas() {
    std::vector<ScreenArea> areas;
    if (forcedWidth > 0 && forcedHeight > 0) {
        areas.push_back({0, 0, forcedWidth, forcedHeight});
        return areas;
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect area = screen->availableGeometry();
            areas.push_back({area.x(), area.y(), area.width(), area.height()});
        }
    // Keeps the list from ever being empty; without an application it holds one area of 1024 x 768
    // at (0, 0).
    if (areas.empty()) {
        const ScreenSize size = screenSize();
        areas.push_back({0, 0, size.width, size.height});
    }
    return areas;
}

void setScreenSize(int width, int height) {
    forcedWidth = width > 0 ? width : 0;
    forcedHeight = height > 0 ? height : 0;
}

void setUpDisplayConnection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

int mulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const std::int64_t product = std::int64_t(a) * b;
    const bool negative = (product < 0) != (c < 0);
    // Adding 1 before the negation keeps it within the signed range for every negative product.
    const std::uint64_t magnitude =
        product < 0 ? std::uint64_t(-(product + 1)) + 1 : std::uint64_t(product);
    const std::uint64_t divisor = c < 0 ? std::uint64_t(-std::int64_t(c)) : std::uint64_t(c);
    // Adding half the divisor rounds the magnitude, and the sign returns afterwards: -5 * 1 / 2
    // gives (5 + 1) / 2 = 3, so -3.
    const std::uint64_t quotient = (magnitude + divisor / 2) / divisor;
    if (quotient > std::uint64_t(INT32_MAX))
        return -1; // the result does not fit, as the old call reported it
    return negative ? -int(quotient) : int(quotient);
}

} // namespace platform
