/*
 * Keeps an off-screen surface for the widget, paints it on request and turns Qt input events into
 * plain structs for the callbacks. Painting has two routes that meet in paintEvent: repaintRect
 * shows the surface as drawn, while invalidated areas collect in pending_ and are first
 * overwritten from the source bitmap. The direct-repaint flag and area tell paintEvent which route
 * a pixel came by.
 */
#include "platform/canvas_widget.h"

#include "platform/qt_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

namespace {

QRect toQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

MouseButton buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    // Extra buttons end here, and so do moves, for which Qt reports no button.
    default:
        return MouseButton::None;
    }
}

MouseInput mouseInput(const QMouseEvent* event) {
    MouseInput input;
    input.button = buttonOf(event->button());
    const QPoint at = event->position().toPoint();
    input.x = at.x();
    input.y = at.y();
    // button() names the one that caused the event, while buttons() holds those still down, so a
    // left release gives Left with leftHeld false.
    input.leftHeld = event->buttons().testFlag(Qt::LeftButton);
    input.rightHeld = event->buttons().testFlag(Qt::RightButton);
    input.middleHeld = event->buttons().testFlag(Qt::MiddleButton);
    input.shift = event->modifiers().testFlag(Qt::ShiftModifier);
    input.control = event->modifiers().testFlag(Qt::ControlModifier);
    input.alt = event->modifiers().testFlag(Qt::AltModifier);
    return input;
}

KeyInput keyInput(const QKeyEvent* event) {
    KeyInput input;
    input.key = event->key();
    input.text = fromQString(event->text());
    input.shift = event->modifiers().testFlag(Qt::ShiftModifier);
    input.control = event->modifiers().testFlag(Qt::ControlModifier);
    input.alt = event->modifiers().testFlag(Qt::AltModifier);
    input.autoRepeat = event->isAutoRepeat();
    return input;
}

} // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    // The surface covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    surface_.setSize(width(), height());
}

void CanvasWidget::repaintRect(const Rect& rect) {
    if (rect.isEmpty())
        return;
    // Both marks must be set before repaint, which calls paintEvent before it returns, and cleared
    // afterwards so that later paints refresh from the source again.
    directArea_ = QRegion(toQRect(rect));
    inDirectRepaint_ = true;
    repaint(toQRect(rect));
    inDirectRepaint_ = false;
    directArea_ = QRegion();
}

void CanvasWidget::invalidateRect(const Rect& rect) {
    if (rect.isEmpty())
        return;
    // Clipped to the widget, because a part outside is never painted and would stay in pending_
    // for good.
    const QRect area = toQRect(rect).intersected(this->rect());
    if (area.isEmpty())
        return;
    pending_ += area;
    update(area);
}

void CanvasWidget::invalidateAll() {
    invalidateRect({0, 0, width(), height()});
}

void CanvasWidget::updateNow() {
    if (pending_.isEmpty())
        return;
    repaint(pending_);
}

void CanvasWidget::setInvalidateSource(const Bitmap* source, int offsetX, int offsetY) {
    // Only the pointer is kept. The bitmap must outlive its use here or be replaced by nullptr
    // first, and the call itself repaints nothing.
    source_ = source;
    sourceX_ = offsetX;
    sourceY_ = offsetY;
}

void CanvasWidget::refreshFromSource(const QRegion& region) {
    if (!source_)
        return;
    // The offset is added to widget coordinates: with offset (10, 20), a rectangle at (5, 5) reads
    // the source from (15, 25).
    for (const QRect& r : region)
        surface_.copyFrom(r.x(), r.y(), r.width(), r.height(), *source_, r.x() + sourceX_,
                          r.y() + sourceY_);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    // What repaintRect shows stays as drawn; everything else that is painted, whether we
    // invalidated it or Qt asks for it, first takes the source's picture, as the old window's
    // paint handler copied the table buffer over every invalid area.
    const QRegion refresh =
        inDirectRepaint_ ? event->region().subtracted(directArea_) : event->region();
    // Has to come before the drawing below, since it changes the surface that is about to be
    // shown.
    refreshFromSource(refresh);
    // Only refreshed parts lose their mark, so areas outside this event stay pending.
    pending_ -= refresh;

    QPainter painter(this);
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), surface_.image(), r);

    // An invalidated area that was just shown as drawn keeps its mark for the next paint.
    if (inDirectRepaint_ && !pending_.isEmpty())
        update(pending_);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The surface is resized before the callback runs, so onResize can draw at the new size.
    surface_.setSize(width(), height());
    if (onResize)
        onResize(width(), height());
}

// The base class is not called in the mouse handlers, so an event without a callback stops here
// instead of passing to the parent widget.
void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    if (onMousePress)
        onMousePress(mouseInput(event));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove)
        onMouseMove(mouseInput(event));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouseRelease)
        onMouseRelease(mouseInput(event));
}

// Qt sends this in place of the second press, so a double click calls onMousePress once, then
// onDoubleClick, with a release after each.
void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick)
        onDoubleClick(mouseInput(event));
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    if (onKeyPress)
        onKeyPress(keyInput(event));
    else
        QWidget::keyPressEvent(event);
}

void CanvasWidget::keyReleaseEvent(QKeyEvent* event) {
    if (onKeyRelease)
        onKeyRelease(keyInput(event));
    else
        QWidget::keyReleaseEvent(event);
}

} // namespace platform
