/*
 * Keeps one cursor number for the whole program and turns numbers into Qt cursors, shown over
 * every window through Qt's override cursor or set on a single widget. Both ways go through
 * cursorOf, which knows the standard numbers and looks the others up in the table that
 * loadScreenCursor fills. The number and the table are shared state without a lock.
 */
#include "platform/screen_cursor.h"

#include "platform/resource_library.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <map>

namespace platform {

namespace {

int current = crDefault;

std::map<int, QCursor>& cursorTable() {
    static std::map<int, QCursor> table;
    return table;
}

QCursor cursorOf(int cursor) {
    switch (cursor) {
    case crHourGlass:
        return QCursor(Qt::WaitCursor);
    case crHandPoint:
        return QCursor(Qt::PointingHandCursor);
    case crDefault:
    case crArrow:
        return QCursor(Qt::ArrowCursor);
    default:
        break;
    }
    // A number that was never loaded gives the arrow; find, unlike operator[], adds no entry for
    // it.
    const auto found = cursorTable().find(cursor);
    return found != cursorTable().end() ? found->second : QCursor(Qt::ArrowCursor);
}

bool haveGui() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void setScreenCursor(int cursor) {
    // Kept even without a GUI application, so that screenCursor and HourglassCursor still give
    // back what was set.
    current = cursor;
    if (!haveGui())
        return;
    if (cursor == crDefault) {
        // Qt stacks override cursors, and one left on the stack would still hide the widgets' own.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    const QCursor wanted = cursorOf(cursor);
    if (const QCursor* shown = QGuiApplication::overrideCursor()) {
        // Every drag step asks for the drag cursor again: only a change goes to the windows.
        if (*shown != wanted)
            QGuiApplication::changeOverrideCursor(wanted);
    } else {
        QGuiApplication::setOverrideCursor(wanted);
    }
}

int screenCursor() {
    return current;
}

void loadScreenCursor(int index, const std::string& resourceName) {
    cursorTable()[index] = loadResourceCursor(resourceName);
}

void setWidgetCursor(QWidget* widget, int cursor) {
    if (widget)
        widget->setCursor(cursorOf(cursor));
}

} // namespace platform
