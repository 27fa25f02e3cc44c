#include "controller/EntryLists.h"

#include "controller/ArmyController.h"
#include "model/army/ArmyDataCache.h"
#include "model/item/ItemDataCache.h"

namespace controller {

void beginEntryLists() {
    model::item::ItemDataCache::getInstance()->beginEntry();
    if (ArmyController::hasInstance()) ArmyController::getInstance()->beginEntry();
    else model::army::ArmyDataCache::getInstance()->beginEntry();
}

}  // namespace controller
