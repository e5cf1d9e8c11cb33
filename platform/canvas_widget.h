#pragma once
// The widget that shows the table: it paints one window surface, a bitmap the size of its client
// area. Drawing "on the window" draws into surface() and then calls showRect or repaintRect. The
// areas given to showRect are gathered and painted as one, at once, when showDrawnAreas runs:
// before the next event is delivered, before the event loop waits, and before every wait, sleep,
// event processing and modal dialog of the platform layer (showAllDrawnAreas). So one handler
// call or one animation frame reaches the screen in one paint, and nothing else (no input, no
// timer) runs between the drawing and its showing. An invalidated area is first refreshed from
// the source bitmap (the table buffer) when it is painted, as is any area that Qt itself asks to
// paint.

#include "platform/surface.h"

#include <QRegion>
#include <QWidget>

#include <functional>
#include <string>

namespace platform {

enum class MouseButton { None, Left, Right, Middle };

struct MouseInput {
    MouseButton button = MouseButton::None; // the button pressed or released; None for moves
    int x = 0;
    int y = 0;
    bool leftHeld = false; // buttons held after the event
    bool rightHeld = false;
    bool middleHeld = false;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

struct KeyInput {
    int key = 0;      // a Qt::Key value
    std::string text; // what the key types, UTF-8
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool autoRepeat = false;
};

class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(QWidget* parent = nullptr);
    ~CanvasWidget() override;

    // The window surface; its size follows the client area.
    Bitmap& surface() { return surface_; }
    const Bitmap& surface() const { return surface_; }

    // Shows the surface in rect, with every area gathered so far, at once (QWidget::repaint):
    // no other event is processed.
    void repaintRect(const Rect& rect);
    // Gathers rect, to be shown as drawn with the other gathered areas in one paint.
    void showRect(const Rect& rect);
    // Paints the gathered areas at once, as drawn.
    void showDrawnAreas();
    // Marks rect; when it is next painted, the source is copied into the surface there first.
    void invalidateRect(const Rect& rect);
    void invalidateAll();
    // Paints every marked area at once (the old window Update call), in the same paint as the
    // gathered areas.
    void updateNow();
    // Invalidate and paint at once.
    void refreshRect(const Rect& rect) {
        invalidateRect(rect);
        updateNow();
    }

    // The bitmap that painted areas are refreshed from, read from (offsetX, offsetY) on; nullptr
    // for none (then only the surface is shown).
    void setInvalidateSource(const Bitmap* source, int offsetX = 0, int offsetY = 0);

    std::function<void(const MouseInput&)> onMousePress;
    std::function<void(const MouseInput&)> onMouseMove;
    std::function<void(const MouseInput&)> onMouseRelease;
    std::function<void(const MouseInput&)> onDoubleClick;
    std::function<void(const KeyInput&)> onKeyPress;
    std::function<void(const KeyInput&)> onKeyRelease;
    // After the surface has taken the new client size.
    std::function<void(int width, int height)> onResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void refreshFromSource(const QRegion& region);
    // Repaints area at once; asDrawn shows the surface as it is, the rest is refreshed first.
    void paintAsDrawn(const QRegion& asDrawn, const QRegion& area);

    Bitmap surface_;
    const Bitmap* source_ = nullptr;
    int sourceX_ = 0;
    int sourceY_ = 0;
    QRegion pending_;    // invalidated, not yet painted
    QRegion drawn_;      // gathered by showRect, not yet shown
    QRegion directArea_; // being shown as drawn, during a direct repaint
    bool inDirectRepaint_ = false;
};

// Shows the gathered areas of every canvas widget (CanvasWidget::showDrawnAreas).
void showAllDrawnAreas();

} // namespace platform
