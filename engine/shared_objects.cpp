#include "engine/shared_objects.h"

#include "engine/pile_store.h"
#include "engine/settings_record.h"

#include "platform/files.h"

PileListSet BackupPiles;
PileListSet UndoPiles;
PileListSet RedoPiles;

namespace {

std::function<void(bool)>& bitmapsManager() {
    static std::function<void(bool)> manager;
    return manager;
}

void clearLists() {
    for (StringList* list :
         {&CardTable, &SpecialPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        list->clear();
    for (PileListSet* set : {&BackupPiles, &UndoPiles, &RedoPiles})
        for (StringList& list : *set)
            list.clear();
}

} // namespace

void setSharedBitmapsManager(std::function<void(bool create)> manager) {
    bitmapsManager() = std::move(manager);
}

void fnManageSharedObjects(bool create) {
    if (create) {
        fnResetSettingsRecord();
        fnSetSetting(Setting::ProgramDir, platform::programDir());
        fnSetSetting(Setting::SettingsFileName, "DATA/CFG.DAT");
    }
    clearLists();
    if (bitmapsManager())
        bitmapsManager()(create);
}

void fnCreateSharedObjects() {
    fnManageSharedObjects(true);
}

void fnFreeSharedObjects() {
    fnManageSharedObjects(false);
}
