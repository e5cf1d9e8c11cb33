#pragma once
// The drag image: a card or a run shown as one picture on the window above the table buffer.
// It follows the pointer during a drag and flies from place to place for every animated move;
// when it is dropped it goes into the table buffer, which then again holds the whole table.

#include "platform/surface.h"

struct DragPoint {
    int x = 0;
    int y = 0;
};

// The part of DragBitmap that is shown: (0, 0, CardWidth, DragHeight).
extern platform::Rect DragSourceRect;
// Where the image was last drawn on the window.
extern platform::Rect DragRect;
// CardHeight for one card, else the pile's bottom minus the grabbed card's top.
extern int DragHeight;
// Pointer minus the grabbed card's top-left, so that the image keeps its place under it.
extern DragPoint GrabOffset;
// The last point given to fnMoveDragImage; (0, 0) after an image is prepared.
extern DragPoint LastDragPos;
// Top-left of a card shown by a right-button peek; (0, 0) for none.
extern DragPoint PeekPos;

void fnSetDragRect(int left, int top, int right, int bottom);
// Draws TMainGame.DragCard, or the run from it to the top of its pile, into DragBitmap.
void fnBuildDragImage();
// Moves the image's top-left to (x, y), restoring what it uncovers from the table buffer; with
// drop it also goes into the table buffer. False, drawing nothing, when it already stands there.
bool fnMoveDragImage(int x, int y, bool drop, bool maskCorners);
// Restores the two shadow strips of the image at DragRect from the table buffer.
void fnEraseDragShadow();
// The shadow of one card at rect: the two shadow pictures.
void fnDrawShadowBitmaps(platform::Bitmap& canvas, const platform::Rect& rect);
// The shadow of a run at rect: a black 50 percent checkerboard 7 pixels wide.
void fnDrawDitheredShadow(platform::Bitmap& canvas, const platform::Rect& rect);
// Raises the image at the start of a drag.
void fnLiftDragImage();
// Flies the drag image from (startX, startY) to (targetX, targetY) in steps, processing no
// events. card is a card code or -1 for a card back; prepareImage builds the image from it first.
void fnAnimateCardMove(int card, int startX, int startY, int targetX, int targetY, bool drop,
                       bool fast, bool lifted, bool prepareImage);

// The pixels of one flight step over a distance along the dominant axis, with its sign; 0 gives
// no intermediate positions.
int flightStep(int distance, bool fast);
