/*
 * Sets up the shared objects at start-up and empties them at shutdown, through one function with a
 * flag. Only creation rewrites the settings record; the card and pile lists are cleared both ways,
 * and the bitmaps receive the flag.
 */
#include "engine/shared_objects.h"

#include "engine/pile_store.h"
#include "engine/settings_record.h"

#include "view/shared_bitmaps.h"

#include "platform/files.h"

PileListSet BackupPiles;
PileListSet UndoPiles;
PileListSet RedoPiles;

namespace {

void clearLists() {
    for (StringList* list :
         {&CardTable, &SpecialPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        list->clear();
    for (PileListSet* set : {&BackupPiles, &UndoPiles, &RedoPiles})
        for (StringList& list : *set)
            list.clear();
}

} // namespace

void fnManageSharedObjects(bool create) {
    if (create) {
        // Blanking comes first, or it would wipe the two values stored next.
        fnResetSettingsRecord();
        fnSetSetting(Setting::ProgramDir, platform::programDir());
        fnSetSetting(Setting::SettingsFileName, "DATA/CFG.DAT");
    }
    clearLists();
    fnManageSharedBitmaps(create);
}

void fnCreateSharedObjects() {
    fnManageSharedObjects(true);
}

void fnFreeSharedObjects() {
    fnManageSharedObjects(false);
}
