#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace platform {

namespace {

struct SystemColor {
    std::optional<QPalette::ColorRole> role;
    QPalette::ColorGroup group;
    TColor fallback;
};

constexpr auto Active = QPalette::Active;

// By system colour index: where the palette has a matching role it gives the colour, else (and
// whenever no GUI application runs) the classic grey desktop colour stands in.
const std::array<SystemColor, 31>& systemColors() {
    static const std::array<SystemColor, 31> table{{
        {QPalette::Button, Active, 0xC8C8C8},           // scroll bar
        {std::nullopt, Active, 0x808000},               // desktop
        {QPalette::Highlight, Active, 0x800000},        // active caption
        {QPalette::Mid, Active, 0x808080},              // inactive caption
        {QPalette::Button, Active, 0xC0C0C0},           // menu
        {QPalette::Base, Active, 0xFFFFFF},             // window
        {QPalette::Shadow, Active, 0x000000},           // window frame
        {QPalette::ButtonText, Active, 0x000000},       // menu text
        {QPalette::Text, Active, 0x000000},             // window text
        {QPalette::HighlightedText, Active, 0xFFFFFF},  // caption text
        {QPalette::Button, Active, 0xC0C0C0},           // active border
        {QPalette::Button, Active, 0xC0C0C0},           // inactive border
        {QPalette::Dark, Active, 0x808080},             // application workspace
        {QPalette::Highlight, Active, 0x800000},        // highlight
        {QPalette::HighlightedText, Active, 0xFFFFFF},  // highlight text
        {QPalette::Button, Active, 0xC0C0C0},           // button face
        {QPalette::Dark, Active, 0x808080},             // button shadow
        {QPalette::Text, QPalette::Disabled, 0x808080}, // grey text
        {QPalette::ButtonText, Active, 0x000000},       // button text
        {std::nullopt, Active, 0xC0C0C0},               // inactive caption text
        {QPalette::Light, Active, 0xFFFFFF},            // button highlight
        {QPalette::Shadow, Active, 0x000000},           // 3D dark shadow
        {QPalette::Midlight, Active, 0xE0E0E0},         // 3D light
        {QPalette::ToolTipText, Active, 0x000000},      // tooltip text
        {QPalette::ToolTipBase, Active, 0xE1FFFF},      // tooltip background
        {std::nullopt, Active, 0xC0C0C0},               // unused
        {QPalette::Link, Active, 0xCC6600},             // hot-tracked item
        {std::nullopt, Active, 0xF0CAA6},               // caption gradient, active
        {std::nullopt, Active, 0xC0C0C0},               // caption gradient, inactive
        {QPalette::Highlight, Active, 0x800000},        // menu highlight
        {QPalette::Button, Active, 0xC0C0C0},           // menu bar
    }};
    return table;
}

} // namespace

TColor colorToRGB(TColor color) {
    if (!isSystemColor(color))
        return color & 0x00FFFFFFu;
    const TColor index = color & 0x00FFFFFFu;
    if (index >= systemColors().size())
        return clBlack;
    const SystemColor& entry = systemColors()[index];
    if (!entry.role || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return entry.fallback;
    return fromQColor(QGuiApplication::palette().color(entry.group, *entry.role));
}

QRgb toQRgb(TColor color) {
    const TColor plain = colorToRGB(color);
    return qRgb(redOf(plain), greenOf(plain), blueOf(plain));
}

QColor toQColor(TColor color) {
    return QColor(toQRgb(color));
}

TColor fromQRgb(QRgb rgb) {
    return rgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

TColor fromQColor(const QColor& color) {
    return fromQRgb(color.rgb());
}

} // namespace platform
