/*
 * Puts message boxes, dialogs and beeps behind replaceable handlers kept in function-local
 * statics. Both modal calls first show what is already drawn, then ask the handler, and enter a Qt
 * event loop only when there is none. A message box without a handler or a QApplication is printed
 * to stderr and gets a default answer, so its caller is not blocked. An empty handler brings back
 * the real behaviour.
 */
#include "platform/dialogs.h"

#include "platform/canvas_widget.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace platform {

namespace {

std::function<int(const MessageBoxRequest&)>& boxHandler() {
    static std::function<int(const MessageBoxRequest&)> handler;
    return handler;
}

std::function<void(unsigned)>& beepHandler() {
    static std::function<void(unsigned)> handler;
    return handler;
}

std::function<void(QDialog&)>& dialogHandler() {
    static std::function<void(QDialog&)> handler;
    return handler;
}

bool boxesOnTop = false;

// The cast fails for a plain QCoreApplication or QGuiApplication as well as for none, since
// widgets need a full QApplication.
bool haveWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The answer a box gives when nobody can click it: the first, affirmative button.
int defaultAnswer(int buttons) {
    return (buttons == MbYesNo || buttons == MbYesNoCancel) ? IdYes : IdOk;
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(int buttons) {
    switch (buttons) {
    case MbOkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MbYesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MbYesNo:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// Translates Qt's button values into the IdXxx numbers: QMessageBox::Ok is 0x400 and comes back as
// 1.
int answerOf(int clicked, int buttons) {
    switch (clicked) {
    case QMessageBox::Ok:
        return IdOk;
    case QMessageBox::Cancel:
        return IdCancel;
    case QMessageBox::Yes:
        return IdYes;
    case QMessageBox::No:
        return IdNo;
    default:
        // Closed with Escape or the title bar: Cancel where there is one, else the only answer.
        if (buttons == MbOkCancel || buttons == MbYesNoCancel)
            return IdCancel;
        return buttons == MbYesNo ? IdNo : IdOk;
    }
}

} // namespace

int messageBox(const MessageBoxRequest& request) {
    // What was drawn shows before the box waits for its answer.
    showAllDrawnAreas();
    // Asked before the widget check, so a handler gets its requests even when no application
    // object exists.
    if (boxHandler())
        return boxHandler()(request);
    if (!haveWidgets()) {
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
        return defaultAnswer(request.buttons);
    }
    QMessageBox box(qtIcon(request.icon), toQString(request.caption), toQString(request.text),
                    qtButtons(request.buttons), QApplication::activeWindow());
    // Return then gives IdYes, the same answer defaultAnswer gives when there are no widgets.
    if (request.buttons == MbYesNo || request.buttons == MbYesNoCancel)
        box.setDefaultButton(QMessageBox::Yes);
    if (boxesOnTop)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return answerOf(box.exec(), request.buttons);
}

void setMessageBoxesOnTop(bool onTop) {
    boxesOnTop = onTop;
}

bool messageBoxesOnTop() {
    return boxesOnTop;
}

// The type reaches only the handler; Qt's beep takes no argument.
void messageBeep(unsigned type) {
    if (beepHandler()) {
        beepHandler()(type);
        return;
    }
    if (haveWidgets())
        QApplication::beep();
}

int execDialog(QDialog& dialog) {
    showAllDrawnAreas();
    if (!dialogHandler())
        return dialog.exec();
    // A copy: the handler may run dialogs of its own or change the seam.
    const std::function<void(QDialog&)> handler = dialogHandler();
    // A dialog object may be run more than once, so the result of an earlier run is cleared before
    // the handler sees it.
    dialog.setResult(QDialog::Rejected);
    // Unlike exec, show returns at once, which lets the handler work on a visible dialog.
    dialog.show();
    handler(dialog);
    // A dialog the handler accepted is hidden by now and keeps its result; one still visible is
    // closed as rejected.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

void setMessageBoxHandler(std::function<int(const MessageBoxRequest&)> handler) {
    boxHandler() = std::move(handler);
}

void setBeepHandler(std::function<void(unsigned)> handler) {
    beepHandler() = std::move(handler);
}

void setModalDialogHandler(std::function<void(QDialog&)> handler) {
    dialogHandler() = std::move(handler);
}

} // namespace platform
