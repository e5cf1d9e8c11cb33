#pragma once
// Keeping the window and the table buffers in step: the full redraw, the resize, the pointer
// test and the stock button's looks.

#include "view/table_window.h"

void fnRedrawTable();
void fnResizeTable();
bool fnIsCursorOverTable();
// The pointer test on given window metrics (all comparisons strict).
bool isPointerOverTable(const WindowMetrics& window);
void fnDrawStockButtonDown();
void fnDrawStockButtonUp();
