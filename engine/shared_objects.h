#pragma once
// The objects that live from start-up to shutdown: the settings record, the card table, the pile
// lists with their backup, undo and redo copies, and the shared pictures.

#include "engine/text_utils.h"

#include <array>

// The four groups of a pile set, in the order of the pile lists.
enum PileGroup { pgSpecial = 0, pgFoundation = 1, pgTableau = 2, pgReserve = 3 };
using PileListSet = std::array<StringList, 4>;

extern PileListSet BackupPiles;
extern PileListSet UndoPiles;
extern PileListSet RedoPiles;

void fnCreateSharedObjects();
void fnFreeSharedObjects();
void fnManageSharedObjects(bool create);
