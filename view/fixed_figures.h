#pragma once
// The tableau arrangements that draw a fixed figure (a cross, grids, a staircase, columns, a
// foundation row over two tableau rows) instead of a row of piles.

#include "view/pile_layout.h"

#include <string>

// Whether an arrangement number names one of the fixed figures.
bool isFixedFigure(const std::string& number);

// Places the piles of the figure; everything else keeps its absent mark.
void fnLayoutFixedFigure(const std::string& number, const LayoutFrame& frame, int tableauTotal);
