#include "platform/canvas_widget.h"

#include "platform/qt_text.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

std::vector<CanvasWidget*>& canvases() {
    static std::vector<CanvasWidget*> list;
    return list;
}

// Some canvas holds gathered areas.
bool anyDrawn = false;
bool showingDrawn = false;

// Shows the gathered areas before any other event is delivered. A paint is left alone: it is the
// showing itself, or part of a repaint whose update request came through here first.
class DrawnAreasFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (anyDrawn && event->type() != QEvent::Paint)
            showAllDrawnAreas();
        return QObject::eventFilter(watched, event);
    }
};

// The filter goes on the running application, and the gathered areas are also shown when its
// event loop is about to wait for more events.
void ensureShowingHooked() {
    static DrawnAreasFilter filter;
    static QPointer<QCoreApplication> hookedOn;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || hookedOn == app)
        return;
    app->installEventFilter(&filter);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app->thread()))
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &filter,
                         &showAllDrawnAreas);
    hookedOn = app;
}

// What to repaint for the areas drawn: their bounding box when it is hardly larger, since one
// rectangle reaches the screen cheaper than several (each is its own copy and its own request to
// the X server). The box's other pixels hold what the screen already shows there.
QRegion showingArea(const QRegion& drawn) {
    const QRect box = drawn.boundingRect();
    long long covered = 0;
    for (const QRect& r : drawn)
        covered += static_cast<long long>(r.width()) * r.height();
    const long long boxArea = static_cast<long long>(box.width()) * box.height();
    return boxArea * 4 <= covered * 5 ? QRegion(box) : drawn;
}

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
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    surface_.setSize(width(), height());
    canvases().push_back(this);
}

CanvasWidget::~CanvasWidget() {
    auto& list = canvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void CanvasWidget::repaintRect(const Rect& rect) {
    showRect(rect);
    showDrawnAreas();
}

void CanvasWidget::showRect(const Rect& rect) {
    if (rect.isEmpty())
        return;
    const QRect area = toQRect(rect).intersected(this->rect());
    if (area.isEmpty())
        return;
    drawn_ += area;
    anyDrawn = true;
    ensureShowingHooked();
}

void CanvasWidget::showDrawnAreas() {
    if (drawn_.isEmpty())
        return;
    const QRegion area = showingArea(drawn_);
    paintAsDrawn(area.subtracted(pending_), area);
}

void CanvasWidget::paintAsDrawn(const QRegion& asDrawn, const QRegion& area) {
    drawn_ = QRegion();
    directArea_ = asDrawn;
    inDirectRepaint_ = true;
    repaint(area);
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
    if (!drawn_.isEmpty()) {
        // Nothing runs between the two, so one paint shows what was drawn and refreshes the
        // marked areas, which take the source's picture also where they were drawn on.
        const QRegion area = drawn_ + pending_;
        paintAsDrawn(drawn_.subtracted(pending_), area);
        return;
    }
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
    refreshFromSource(refresh);
    pending_ -= refresh;

    // Clipped to one rectangle at a time, the image is copied straight into the window's
    // buffer; under a clip of many rectangles Qt would blend it span by span, on threads.
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        painter.setClipRect(r);
        painter.drawImage(r.topLeft(), surface_.image(), r);
    }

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

void showAllDrawnAreas() {
    if (!anyDrawn || showingDrawn)
        return;
    showingDrawn = true;
    anyDrawn = false;
    for (CanvasWidget* canvas : canvases())
        canvas->showDrawnAreas();
    showingDrawn = false;
}

} // namespace platform
