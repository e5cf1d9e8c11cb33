#pragma once
// The card size of the table and the lift offset of dragged and flying cards.

// Card size in pixels: "B" 71 x 96, "M" 59 x 80, "L" 25 x 32.
extern int CardWidth;
extern int CardHeight;
// 9 when cards cast shadows, else 0; set once at start-up.
extern int ShadowOffset;
// Height of the drag image: CardHeight while one card moves, taller for a run.
extern int DragHeight;
