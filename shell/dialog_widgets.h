#pragma once
// Small widgets the dialogs are built from: a picture box that shows a bitmap (stretched or at
// its own size, optionally with its bottom-left colour see-through), a label that runs an action
// when clicked, and icons made from resource bitmaps with a transparent colour.

#include "platform/surface.h"

#include <QIcon>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // What the box shows; callers change it and then call update() or repaint().
    platform::Bitmap picture;
    // Stretched over the whole box, else drawn at its own size from the top-left corner.
    bool stretch = false;
    // The colour of the picture's bottom-left pixel is left out.
    bool transparent = false;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label of plain text whose click runs onClick.
class ClickLabel : public QLabel {
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label that shows its text as plain text, never as rich text.
QLabel* plainLabel(const QString& text, QWidget* parent);
// Sets the label's text in the largest font, from pointSize down to 6 points, in which one line
// of it fits the label's width, so a long name or address is shown whole rather than clipped.
void setTextFittingWidth(QLabel* label, const QString& text, int pointSize);
// Gives the labels the largest common font, from pointSize down to 6 points, in which each
// shows its text on one line within its width.
void setFontFittingWidths(const std::vector<QLabel*>& labels, int pointSize);

// The bitmap with every pixel of keyColour see-through; an empty pixmap for an empty bitmap.
QPixmap transparentPixmap(const platform::Bitmap& bitmap, platform::TColor keyColour);
// The resource library's bitmap of that name as an icon with keyColour see-through.
QIcon resourceIcon(const std::string& name, platform::TColor keyColour);
// An icon that shows normal, and selected when its item is selected.
QIcon iconPair(const QIcon& normal, const QIcon& selected);

// Paints the widget's background in a plain colour.
void setBackgroundColour(QWidget* widget, const QColor& colour);
