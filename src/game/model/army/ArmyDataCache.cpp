/*
 * Keeps the armies in a fixed table by index and turns each batch of records into table changes
 * followed by events. Copy progress lives in a map by id, into which replies are merged.
 * beginEntry raises two flags, each used up once: one makes the next progress reply replace the
 * map, the other is handed out through takeArmyEntry.
 */
#include "model/army/ArmyDataCache.h"

#include <utility>

#include "enum/HeroStatusEnum.h"
#include "model/army/ArmyEvent.h"

namespace model::army {

void ArmyDataCache::updateArmyList(const std::map<int32_t, protocol::army::ArmyDetailMessage>& armies) {
    // Changes are collected here and sent after the loop, so a listener that reads the cache sees
    // the whole batch and not half of it.
    std::vector<ArmyPtr> added, removed, updated;
    for (const auto& [index, record] : armies) {
        if (index < 0 || index >= MAX_ARMY_COUNT) continue;
        // A reference to the slot itself, so reset and make_shared below change the cache.
        ArmyPtr& army = armies_[static_cast<size_t>(index)];
        if (!record.isValid()) {
            if (army) {
                // Heroes still naming the removed army leave it, so that a later army at this
                // index does not claim them.
                for (auto& hero : army->heroList)
                    if (hero && hero->armyIndex == index) hero->armyIndex = -1;
            }
            removed.push_back(army);
            army.reset();
            continue;
        }
        if (!army) {
            army = std::make_shared<ArmyVo>();
            // The index must be set before changeFromArmyMessage, which writes it into each hero;
            // otherwise the heroes of army 4 would name army 0.
            army->setIndex(index);
            added.push_back(army);
        } else {
            updated.push_back(army);
        }
        army->changeFromArmyMessage(record);
    }
    for (auto& army : added) dispatchEvent(ArmyEvent(ArmyEvent::ARMY_ADDED, army));
    for (auto& army : removed) dispatchEvent(ArmyEvent(ArmyEvent::ARMY_REMOVED, army));
    for (auto& army : updated) dispatchEvent(ArmyEvent(ArmyEvent::ARMY_UPDATE, army));
    dispatchEvent(ArmyEvent(ArmyEvent::ARMY_LIST_CHANGE));
}

void ArmyDataCache::updateCopyProgress(const std::vector<protocol::army::CopyProgressMessage>& list) {
    // With copies 1 and 2 held, a reply with copy 3 leaves only 3 when the flag is up, and 1, 2
    // and 3 when it is down.
    if (copyEntryPending_) {
        copyEntryPending_ = false;
        copyProgress_.clear();
    }
    for (const auto& record : list) copyProgress_[record.id] = record;
    dispatchEvent(ArmyEvent(ArmyEvent::COPY_PROGRESS_UPDATE));
}

void ArmyDataCache::updateWallArmy() { dispatchEvent(ArmyEvent(ArmyEvent::GARRISON_UPDATE)); }

ArmyDataCache::ArmyPtr ArmyDataCache::getArmyByIndex(int32_t index) const {
    if (index < 0 || index >= MAX_ARMY_COUNT) return nullptr;
    return armies_[static_cast<size_t>(index)];
}

std::vector<ArmyDataCache::ArmyPtr> ArmyDataCache::armyList() const {
    std::vector<ArmyPtr> all;
    for (const auto& army : armies_)
        if (army) all.push_back(army);
    return all;
}

ArmyDataCache::ArmyPtr ArmyDataCache::arenaArmy() const {
    for (const auto& army : armies_)
        if (army && army->status == enums::HeroStatusEnum::IN_ARENA) return army;
    return nullptr;
}

bool ArmyDataCache::copyIsFinished(int32_t copyID) const {
    auto it = copyProgress_.find(copyID);
    // A copy without a progress record counts as not finished.
    return it != copyProgress_.end() && it->second.hasFinished;
}

void ArmyDataCache::beginEntry() { armyEntryPending_ = copyEntryPending_ = true; }

bool ArmyDataCache::takeArmyEntry() { return std::exchange(armyEntryPending_, false); }

void ArmyDataCache::CleanUp() {
    armies_ = {};
    copyProgress_.clear();
}

}  // namespace model::army
