/*
 * Announces a new game entry to each cache in turn through beginEntry, or to the controller in
 * front of it when one exists.
 */
#include "controller/EntryLists.h"

#include "controller/ActivityController.h"
#include "controller/ArmyController.h"
#include "controller/WorldMapController.h"
#include "model/activity/ActivityDataCache.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/item/ItemDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/FriendDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"

namespace controller {

void beginEntryLists() {
    model::item::ItemDataCache::getInstance()->beginEntry();
    // An existing controller takes the call in place of the cache. When there is none the cache is
    // told directly, so no ArmyController is built just for this. The activity and world map
    // branches below follow the same pattern.
    if (ArmyController::hasInstance()) ArmyController::getInstance()->beginEntry();
    else model::army::ArmyDataCache::getInstance()->beginEntry();
    model::hero::HeroDataCache::getInstance()->beginEntry();
    model::city::CityDataCache::getInstance()->beginEntry();
    model::social::FriendDataCache::getInstance()->beginEntry();
    model::alliance::AllianceDataCache::getInstance()->beginEntry();
    if (ActivityController::hasInstance()) ActivityController::getInstance()->beginEntry();
    else model::activity::ActivityDataCache::getInstance()->beginEntry();
    // The chat history is kept; the entry's lines that it holds already are not stored twice.
    model::social::ChatDataCache::getInstance()->beginEntry();
    if (WorldMapController::hasInstance()) WorldMapController::getInstance()->beginEntry();
    else model::worldMap::WorldMapDataCache::getInstance()->beginEntry();
}

}  // namespace controller
