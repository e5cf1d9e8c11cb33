/*
 * Shows bitmaps in dialogs, with or without a see-through colour, and shrinks label fonts until
 * the texts fit. Colour keying happens in transparentPixmap, which serves both the picture box
 * while painting and resourceIcon while loading; an empty bitmap passes through as an empty pixmap
 * and then an empty icon. Fitting one label is the group fitting called with a single label, so
 * both shrink by the same steps.
 */
#include "shell/dialog_widgets.h"

#include "view/card_images.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture.isEmpty())
        return;
    QPainter painter(this);
    // The keyed pixmap is built again at each paint, so a changed picture needs no other refresh
    // than a repaint. The corner pixel can be read because an empty picture has already returned.
    const QPixmap shown = transparent
                              ? transparentPixmap(picture, picture.pixel(0, picture.height() - 1))
                              : QPixmap::fromImage(picture.image());
    if (stretch)
        painter.drawPixmap(rect(), shown);
    else
        painter.drawPixmap(0, 0, shown);
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the label before letting go cancels the click. An empty onClick is tested
    // because calling an empty std::function throws.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setTextFittingWidth(QLabel* label, const QString& text, int pointSize) {
    label->setText(text);
    setFontFittingWidths({label}, pointSize);
}

void setFontFittingWidths(const std::vector<QLabel*>& labels, int pointSize) {
    if (labels.empty())
        return;
    QFont font = labels.front()->font();
    // With pointSize 9 the sizes 9, 8, 7 and 6 are tried; if none fits, 6 stays. Widths must be
    // set beforehand. The family and style come from the first label and replace those of the
    // others.
    for (int size = pointSize; size >= 6; --size) {
        font.setPointSize(size);
        const QFontMetrics metrics(font);
        if (std::all_of(labels.begin(), labels.end(), [&](const QLabel* label) {
                return metrics.horizontalAdvance(label->text()) <= label->width();
            }))
            break;
    }
    for (QLabel* label : labels)
        label->setFont(font);
}

QPixmap transparentPixmap(const platform::Bitmap& bitmap, platform::TColor keyColour) {
    if (bitmap.isEmpty())
        return {};
    QImage image = bitmap.image().convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to 255 on both sides, so that only red, green and blue decide the match.
    const QRgb key = platform::toQRgb(keyColour) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
    }
    return QPixmap::fromImage(image);
}

QIcon resourceIcon(const std::string& name, platform::TColor keyColour) {
    platform::Bitmap bitmap;
    fnLoadResourceBitmap(bitmap, name);
    const QPixmap pixmap = transparentPixmap(bitmap, keyColour);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QIcon iconPair(const QIcon& normal, const QIcon& selected) {
    QIcon icon;
    for (const QSize& size : normal.availableSizes())
        icon.addPixmap(normal.pixmap(size), QIcon::Normal);
    for (const QSize& size : selected.availableSizes())
        icon.addPixmap(selected.pixmap(size), QIcon::Selected);
    return icon;
}

void setBackgroundColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
