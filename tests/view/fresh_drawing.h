#pragma once
// The table as a fresh drawing of the current piles shows it, for comparing with what the moves
// left in the table buffer.

#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"

#include <QImage>

// The table buffer as fnDrawTable draws the current piles on the bare background; the buffer
// is left as it was.
inline QImage freshTableDrawing() {
    const QImage current = TableBuffer.image().copy();
    TableBuffer.draw(0, 0, BackgroundCache);
    fnDrawTable(TableBuffer, false);
    const QImage fresh = TableBuffer.image().copy();
    TableBuffer.assign(current);
    return fresh;
}
