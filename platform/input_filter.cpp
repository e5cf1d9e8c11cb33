#include "platform/input_filter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace platform {

namespace {

InputFilterMode currentMode = InputFilterMode::Normal;

std::function<void()>& animationHandler() {
    static std::function<void()> handler;
    return handler;
}

bool isLeftOrRight(QEvent* event) {
    const auto button = static_cast<QMouseEvent*>(event)->button();
    return button == Qt::LeftButton || button == Qt::RightButton;
}

class ApplicationInputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (currentMode == InputFilterMode::Normal)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claiming the key as a plain key press keeps the shortcut from firing; the key
            // press that follows is then dropped below.
            event->accept();
            return true;
        case QEvent::Shortcut:
        case QEvent::KeyPress:
            return drop();
        case QEvent::MouseButtonPress:
            if (currentMode == InputFilterMode::Swallow && !isLeftOrRight(event))
                return false;
            return drop();
        case QEvent::MouseButtonDblClick:
            // Qt sends a double click after the second press, which was dropped and reported
            // already: the double click goes the same way, unreported.
            return currentMode == InputFilterMode::Animation || isLeftOrRight(event);
        case QEvent::NonClientAreaMouseButtonPress:
            return currentMode == InputFilterMode::Animation && drop();
        case QEvent::NonClientAreaMouseButtonDblClick:
            return currentMode == InputFilterMode::Animation;
        default:
            return false;
        }
    }

private:
    static bool drop() {
        if (currentMode == InputFilterMode::Animation && animationHandler())
            animationHandler()();
        return true;
    }
};

void ensureInstalled() {
    static ApplicationInputFilter filter;
    static QPointer<QCoreApplication> installedOn;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installedOn == app)
        return;
    app->installEventFilter(&filter);
    installedOn = app;
}

} // namespace

void setInputFilterMode(InputFilterMode mode) {
    currentMode = mode;
    if (mode != InputFilterMode::Normal)
        ensureInstalled();
}

InputFilterMode inputFilterMode() {
    return currentMode;
}

void setAnimationInputHandler(std::function<void()> handler) {
    animationHandler() = std::move(handler);
}

} // namespace platform
