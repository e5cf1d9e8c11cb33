/*
 * Opens an address only after its scheme passes a fixed list, then hands it to the installed
 * handler or, without one, to the desktop.
 */
#include "platform/shell.h"

#include "platform/qt_text.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <utility>

namespace platform {

namespace {

constexpr int ShellSuccess = 42;
constexpr int ShellNotFound = 2;

std::function<int(const std::string&)>& openHandler() {
    static std::function<int(const std::string&)> handler;
    return handler;
}

// Text without a scheme, such as "readme.txt", has an empty scheme and is refused.
bool isAllowedAddress(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

} // namespace

int shellOpen(const std::string& address) {
    const QUrl url(toQString(address), QUrl::TolerantMode);
    // Only web and mail addresses: nothing is ever run as a program or a command line.
    if (!isAllowedAddress(url))
        return ShellNotFound;
    // Comes before the GUI check, so a handler also works without a GUI application; its return
    // value is passed on unchanged.
    if (openHandler())
        return openHandler()(address);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return ShellNotFound;
    // Pushed and popped as a pair, so an override set earlier through setScreenCursor shows again
    // afterwards.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = QDesktopServices::openUrl(url);
    QGuiApplication::restoreOverrideCursor();
    return opened ? ShellSuccess : ShellNotFound;
}

void setShellOpenHandler(std::function<int(const std::string&)> handler) {
    openHandler() = std::move(handler);
}

} // namespace platform
