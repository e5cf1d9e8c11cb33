#pragma once
// The command branches of the move executor: the stock commands (targets beginning "Mazzo"),
// the deal commands that move stock cards onto tableau piles or reserves, the removal of a pair
// or set selection and the closing of gaps among the tableau piles. Each runs inside one
// fnPlaceCard call on its working state, and the executor's epilogue follows.

#include "engine/move_executor.h"

#include <string>

// Deal to the waste ("Mazzo_Vis") or the second waste, count a stock pass, or redeal the waste
// into the stock, following the stock button's press and release.
void runStockCommand(PlaceCardState& state, const std::string& target);
// "Add_Tableaus", "Add_Tableaus_Last", "Fill_Tableaus", "Add_Reserves", "Add_Reserve_"d; only
// with cards in the stock.
void runDealCommand(PlaceCardState& state, const std::string& target);
// "Selezionate_Dest": the selected cards (foundation line 0) onto the second waste.
void removeSelection(PlaceCardState& state);
// "Selezionate_Fila": each empty tableau pile gets the stock's top card; no undo step.
void fillEmptyTableausFromStock(PlaceCardState& state);
// "Stock_To_Pile_Monte_Carlo": the tableau piles close their gaps, then the empty ones are
// filled from the stock; no undo step.
void closeTableauGaps(PlaceCardState& state);
