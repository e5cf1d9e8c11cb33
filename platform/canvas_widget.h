#pragma once
// The widget that shows the table: it paints one window surface, a bitmap the size of its client
// area. Drawing "on the window" draws into surface() and then calls repaintRect, which paints at
// once and processes no other event. An invalidated area is first refreshed from the source
// bitmap (the table buffer) when it is painted, as is any area that Qt itself asks to paint.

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

    // The window surface; its size follows the client area.
    Bitmap& surface() { return surface_; }
    const Bitmap& surface() const { return surface_; }

    // Shows the surface in rect at once (QWidget::repaint): no other event is processed.
    void repaintRect(const Rect& rect);
    // Marks rect; when it is next painted, the source is copied into the surface there first.
    void invalidateRect(const Rect& rect);
    void invalidateAll();
    // Paints every marked area at once (the old window Update call).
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

    Bitmap surface_;
    const Bitmap* source_ = nullptr;
    int sourceX_ = 0;
    int sourceY_ = 0;
    QRegion pending_;    // invalidated, not yet painted
    QRegion directArea_; // being shown as drawn, during repaintRect
    bool inDirectRepaint_ = false;
};

} // namespace platform
