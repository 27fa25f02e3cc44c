/*
 * Fills an army from a record and ties heroes to it: ids are looked up in HeroDataCache, and a
 * hero found is put in its slot and given index_. The index therefore has to be set first.
 */
#include "model/army/ArmyVo.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/hero/HeroDataCache.h"
#include "model/social/FriendDataCache.h"
#include "protocol/army/ArmyDetailMessage.h"

namespace model::army {

void ArmyVo::setIndex(int32_t value) {
    index_ = value;
    name_ = managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::ARMY_NAME0 + value).value_or("");
}

void ArmyVo::changeFromArmyMessage(const protocol::army::ArmyDetailMessage& record) {
    for (auto& hero : heroList) {
        if (hero) hero->armyIndex = -1;
        hero.reset();
    }
    status = record.status;
    leaveTime = record.leaveTime;
    targetX = record.targetX;
    targetY = record.targetY;
    targetID = record.targetID;
    if (auto player = model::social::FriendDataCache::getInstance()->getPlayerByID(targetID)) targetName = player->name;
    auto* heroes = model::hero::HeroDataCache::getInstance();
    for (size_t slot = 0; slot < heroList.size(); ++slot) {
        int32_t id = record.heroIDs[slot];
        if (id == protocol::army::ArmyDetailMessage::EMPTY_SLOT) continue;
        // An id the hero cache does not know leaves its slot null, and later heroes keep their own
        // slots.
        if (auto hero = heroes->getHeroByID(id)) {
            hero->armyIndex = index_;
            heroList[slot] = hero;
        }
    }
}

// Empty slots are skipped: heroes in slots 0 and 3 give a list of two ids.
std::vector<int32_t> ArmyVo::heroIDList() const {
    std::vector<int32_t> ids;
    for (const auto& hero : heroList)
        if (hero) ids.push_back(hero->id);
    return ids;
}

}  // namespace model::army
