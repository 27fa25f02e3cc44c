/*
 * Fills the configuration, hero, army and copy data that battle tests start from, then listens on
 * the battle data cache. The events reach a list of strings that tests empty through take. The
 * roster, the army and the configuration rows share the hero ids 1, 3 and 4, so a change to one
 * set must be made in all three.
 */
#include "support/BattleFixture.h"

#include <utility>

#include "events/CardBattleEvent.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/BattleVo.h"
#include "model/hero/HeroDataCache.h"

namespace testsupport {

void BattleDataTest::SetUp() {
    HeroDataTest::SetUp();
    for (int32_t id : {1, 3, 4}) {
        // Each id gets its own copy of row 7; changing the shared row would rename hero 7 too.
        auto row = std::make_shared<model::config::hero::HeroTypeVo>(*config->getHeroByID(7));
        row->id = id;
        row->nickname = "Hero" + std::to_string(id);
        config->heroData.put(std::to_string(id), row);
    }
    auto withSoldiers = [](int32_t id, int32_t count) {
        auto r = record(id);
        r.unitID = 11;
        r.unitCount = count;
        return r;
    };
    model::hero::HeroDataCache::getInstance()->updateHeroList(
        {{0, withSoldiers(1, 10)}, {1, withSoldiers(3, 30)}, {2, withSoldiers(4, 40)}});
    protocol::army::ArmyDetailMessage army;
    army.status = 1;
    army.heroIDs = {1, 3, 4, -1, -1};
    model::army::ArmyDataCache::getInstance()->updateArmyList({{0, army}});
    for (int32_t id : {12, 13}) {
        auto copy = std::make_shared<model::config::copy::CopyVo>();
        copy->id = id;
        copy->name = "Stage" + std::to_string(id);
        copy->terrain = id + 100;
        // The count is wave * 10 + slot + 5 with both counted from zero: wave 1, slot 2 gives 17.
        for (size_t wave = 0; wave < 3; ++wave)
            for (size_t slot = 0; slot < 5; ++slot)
                copy->monsterCount[wave][slot] = static_cast<int32_t>(wave * 10 + slot + 5);
        config->copyData.put(std::to_string(id), copy);
    }
    battles = model::cardBattle::CardBattleDataCache::getInstance();
    using E = events::CardBattleEvent;
    for (const char* type : {E::BATTLE_START, E::DAMAGE_RESULT, E::ENEMY_CARD_INIT, E::ENEMY_CARD_UPDATE, E::BATTLE_END,
                             E::COPY_LEVEL_END, E::COPY_LEVEL_START, E::PVE_BATTLE_REPORT_LIST_UPDATE,
                             E::ARENA_BATTLE_REPORT_LIST_UPDATE, E::WORLD_MAP_BATTLE_REPORT_LIST_UPDATE,
                             E::BATTLE_REPLAY_START, E::ARENA_START, E::ARENA_END})
        battles->addEventListener(type, this, "record", [this](rt::Event& e) {
            // The cast is unchecked, so a type may join this list only if it is dispatched as a
            // CardBattleEvent. Battle 16 adds ":16" to the type.
            const auto& battle = static_cast<E&>(e).battle();
            events.push_back(e.type() + (battle ? ":" + std::to_string(battle->id) : ""));
        });
}

protocol::hero::HeroDetailMessage BattleDataTest::monster(int32_t count) {
    auto r = record(7, 1);
    r.unitID = 11;
    r.unitCount = count;
    return r;
}

// Leaves the list empty, so each call gives just the events since the one before.
std::vector<std::string> BattleDataTest::take() { return std::exchange(events, {}); }

}  // namespace testsupport
