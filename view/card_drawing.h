#pragma once
// The lowest drawing layer of the table: one card face, back, marker or highlight at a table
// position, with the rounded corners showing what lies beneath.

#include "platform/surface.h"

// Kinds of the marker of an empty pile.
enum TPileMarkerKind {
    mkStock = 1,
    mkWaste = 2,
    mkFoundation = 3,
    mkReserve = 5,
    mkTableau = 6,
    mkSecondWaste = 7,
};

void fnDrawCard(int card, int x, int y, platform::Bitmap& canvas, bool stackMode);
void fnDrawCardBack(int x, int y, int height, platform::Bitmap& canvas, bool stackMode);
void fnDrawBitmapAt(const platform::Bitmap& bitmap, int x, int y, platform::Bitmap& canvas);
void fnDrawPileMarker(int kind, int x, int y, int pileIndex, platform::Bitmap& canvas);
bool fnDrawBaseMarker(int baseCode, int x, int y, platform::Bitmap& canvas);
void fnDrawEmptyPileMarkers(platform::Bitmap& canvas);
void fnInvertSelectedCards(platform::Bitmap& canvas, bool onWindow);
void fnInvertCardRect(platform::Bitmap& canvas, bool onWindow, int left, int top, int right,
                      int bottom);
void fnRestoreCorners(platform::Bitmap& canvas, int left, int top, int right, int bottom);

// Corner pixels of a card rectangle, copied from source at sourceRect to the same corners of
// target at targetRect: one pixel per corner when the target is smallWidth wide, else three.
void fnCopyCornerPixels(const platform::Bitmap& source, platform::Rect sourceRect,
                        platform::Bitmap& target, platform::Rect targetRect, int smallWidth);
void fnCopyTopCornerPixels(const platform::Bitmap& source, platform::Rect sourceRect,
                           platform::Bitmap& target, platform::Rect targetRect, int smallWidth);
void fnCopyBottomCornerPixels(const platform::Bitmap& source, platform::Rect sourceRect,
                              platform::Bitmap& target, platform::Rect targetRect, int smallWidth);
void fnCopyBottomCornersSilver(const platform::Bitmap& source, platform::Rect sourceRect,
                               platform::Bitmap& target, platform::Rect targetRect, int smallWidth);
void fnCopyBottomRightCorner(const platform::Bitmap& source, platform::Rect sourceRect,
                             platform::Bitmap& target, platform::Rect targetRect, int smallWidth);
