/*
 * Applies hero-list replies to fixed slots and keeps an index by id in step with them. A reply is
 * first worked through completely while changes are collected, and the events go out afterwards.
 * The first reply after beginEntry is widened with empty records for the filled slots it leaves
 * out, so the same loop clears them.
 */
#include "model/hero/HeroDataCache.h"

#include <string>
#include <utility>

#include "controller/StatisticsController.h"
#include "enum/LogEventEnum.h"
#include "model/hero/HeroDataEvent.h"
#include "protocol/hero/RecruitHeroMessage.h"

namespace model::hero {

void HeroDataCache::updateHeroList(const std::map<int32_t, protocol::hero::HeroDetailMessage>& reply) {
    // The entry's roster names every hero: the filled slots it leaves out are emptied.
    std::map<int32_t, protocol::hero::HeroDetailMessage> whole;
    // Reads and clears the flag in one step, so just one reply counts as the whole roster.
    const bool entry = std::exchange(entryPending_, false);
    if (entry) {
        whole = reply;
        for (size_t at = 0; at < SLOT_COUNT; ++at)
            if (slots_[at]) whole.try_emplace(static_cast<int32_t>(at));
    }
    const auto& heroList = entry ? whole : reply;
    std::vector<HeroPtr> added, removed, updated;
    bool listChanged = false;
    auto unkey = [this](size_t slot) {
        auto it = byID_.find(slotKeys_[slot]);
        // Erases the key only if it still leads to this slot's hero. When id 7 moves from slot 5
        // to slot 2, slot 2 is handled first and takes the key, which emptying slot 5 must not
        // remove.
        if (it != byID_.end() && it->second == slots_[slot]) byID_.erase(it);
    };
    for (const auto& [slotNumber, record] : heroList) {
        if (slotNumber < 0 || static_cast<size_t>(slotNumber) >= SLOT_COUNT) continue;
        auto slot = static_cast<size_t>(slotNumber);
        HeroPtr& hero = slots_[slot];
        if (record.id == 0) {
            listChanged = true;
            if (hero) {
                unkey(slot);
                removed.push_back(hero);
                hero.reset();
            }
            continue;
        }
        if (!hero) {
            // A newly filled slot is announced by the list event alone; HERO_ADDED is for a
            // candidate already present who becomes recruited.
            listChanged = true;
            hero = std::make_shared<HeroVo>();
        } else {
            // Compares the old state with the record, so it has to come before the record is
            // applied below.
            if (!hero->recruit && record.recruit)
                added.push_back(hero);
            else
                updated.push_back(hero);
            if (slotKeys_[slot] != record.id) unkey(slot);
        }
        slotKeys_[slot] = record.id;
        byID_[record.id] = hero;
        hero->changeFromHeroDetailMessage(&record);
    }
    // Listeners run once all slots are final; the vectors keep removed heroes alive until then.
    for (auto& hero : added) {
        controller::StatisticsController::getInstance()->logEvent(enums::LogEventEnum::VISIT + hero->nickname);
        dispatchEvent(HeroDataEvent(HeroDataEvent::HERO_ADDED, hero));
    }
    for (auto& hero : removed) dispatchEvent(HeroDataEvent(HeroDataEvent::HERO_REMOVED, hero));
    for (auto& hero : updated) dispatchEvent(HeroDataEvent(HeroDataEvent::HERO_UPDATE, hero));
    if (listChanged) dispatchEvent(HeroDataEvent(HeroDataEvent::HERO_LIST_UPDATE));
}

void HeroDataCache::tenVisitSuccess(const protocol::hero::RecruitHeroMessage& message) {
    equipDict_.clear();
    // Repeated ids collapse into one key: 5, 5, 8 leaves 5 and 8.
    for (int32_t id : message.equipList) equipDict_[id] = 1;
    dispatchEvent(HeroDataEvent(HeroDataEvent::HEOR_TEN_VISIT_SUCCESS));
}

std::vector<HeroDataCache::HeroPtr> HeroDataCache::getAllHeros() const {
    std::vector<HeroPtr> all;
    for (const auto& hero : slots_)
        if (hero) all.push_back(hero);
    return all;
}

std::vector<HeroDataCache::HeroPtr> HeroDataCache::getAllRecruitHeros() const {
    std::vector<HeroPtr> all;
    for (const auto& hero : slots_)
        if (hero && hero->recruit) all.push_back(hero);
    return all;
}

HeroDataCache::HeroPtr HeroDataCache::getHeroByID(int32_t id) const {
    auto it = byID_.find(id);
    return it == byID_.end() ? nullptr : it->second;
}

void HeroDataCache::CleanUp() {
    // Sends no event, and leaves equipDict_ and entryPending_ as they are.
    slots_ = {};
    slotKeys_ = {};
    byID_.clear();
}

}  // namespace model::hero
