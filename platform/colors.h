#pragma once
// Colours in the old desktop layout: TColor is 0x00BBGGRR; 0x80000000 | index names a system
// colour, which colorToRGB turns into the current colour of the Qt palette.

#include <QColor>
#include <QRgb>

#include <cstdint>

namespace platform {

using TColor = std::uint32_t;

// What a pixel read outside a bitmap gives.
constexpr TColor ClrInvalid = 0xFFFFFFFFu;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor SystemColorFlag = 0x80000000u;
constexpr TColor clScrollBar = SystemColorFlag | 0;
constexpr TColor clBackground = SystemColorFlag | 1;
constexpr TColor clActiveCaption = SystemColorFlag | 2;
constexpr TColor clInactiveCaption = SystemColorFlag | 3;
constexpr TColor clMenu = SystemColorFlag | 4;
constexpr TColor clWindow = SystemColorFlag | 5;
constexpr TColor clWindowFrame = SystemColorFlag | 6;
constexpr TColor clMenuText = SystemColorFlag | 7;
constexpr TColor clWindowText = SystemColorFlag | 8;
constexpr TColor clCaptionText = SystemColorFlag | 9;
constexpr TColor clActiveBorder = SystemColorFlag | 10;
constexpr TColor clInactiveBorder = SystemColorFlag | 11;
constexpr TColor clAppWorkSpace = SystemColorFlag | 12;
constexpr TColor clHighlight = SystemColorFlag | 13;
constexpr TColor clHighlightText = SystemColorFlag | 14;
constexpr TColor clBtnFace = SystemColorFlag | 15;
constexpr TColor clBtnShadow = SystemColorFlag | 16;
constexpr TColor clGrayText = SystemColorFlag | 17;
constexpr TColor clBtnText = SystemColorFlag | 18;
constexpr TColor clInactiveCaptionText = SystemColorFlag | 19;
constexpr TColor clBtnHighlight = SystemColorFlag | 20;
constexpr TColor cl3DDkShadow = SystemColorFlag | 21;
constexpr TColor cl3DLight = SystemColorFlag | 22;
constexpr TColor clInfoText = SystemColorFlag | 23;
constexpr TColor clInfoBk = SystemColorFlag | 24;

constexpr TColor rgbColor(int red, int green, int blue) {
    return TColor(red & 0xFF) | (TColor(green & 0xFF) << 8) | (TColor(blue & 0xFF) << 16);
}
constexpr int redOf(TColor color) {
    return int(color & 0xFF);
}
constexpr int greenOf(TColor color) {
    return int((color >> 8) & 0xFF);
}
constexpr int blueOf(TColor color) {
    return int((color >> 16) & 0xFF);
}

constexpr bool isSystemColor(TColor color) {
    return (color & 0xFF000000u) == SystemColorFlag;
}

// A plain 0x00BBGGRR value: system colours become their current colour (fixed defaults when no
// GUI application runs; an unknown index gives black), palette flags in the top byte are dropped.
TColor colorToRGB(TColor color);

QRgb toQRgb(TColor color);
QColor toQColor(TColor color);
TColor fromQRgb(QRgb rgb);
TColor fromQColor(const QColor& color);

} // namespace platform
