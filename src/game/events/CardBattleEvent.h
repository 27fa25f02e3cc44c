/*
 * Pairs an event type string with shared ownership of the battle it concerns, so the battle stays
 * alive at least as long as the event. Listeners match on the string constants and then read
 * battle(), which can be null because the constructor defaults it.
 */
#pragma once
// The battle events. Most are dispatched on CardBattleDataCache; CARD_SLOT_CHANGE, ONE_ROUND_END
// and LOCAL_SIMULATE_END on the battle window. `battle` is the battle concerned, or none.
#include <memory>
#include <string>

#include "platform/Event.h"

namespace model::cardBattle {
// A forward declaration is enough for holding a shared_ptr; code that looks inside the battle has
// to include the full definition.
class BattleVo;
}

namespace events {

class CardBattleEvent : public rt::Event {
public:
    static constexpr const char* BATTLE_START = "battle_start";
    static constexpr const char* DAMAGE_RESULT = "damage_result";
    static constexpr const char* ENEMY_CARD_INIT = "enemy_card_init";
    static constexpr const char* ENEMY_CARD_UPDATE = "enemy_card_update";
    static constexpr const char* BATTLE_END = "battle_end";
    // The string differs from the constant's name, so anything comparing raw text must expect
    // copy_next_level.
    static constexpr const char* COPY_LEVEL_END = "copy_next_level";
    static constexpr const char* COPY_LEVEL_START = "copy_level_start";
    static constexpr const char* PVE_BATTLE_REPORT_LIST_UPDATE = "pve_battle_report_list_update";
    static constexpr const char* ARENA_BATTLE_REPORT_LIST_UPDATE = "arena_battle_report_list_update";
    static constexpr const char* WORLD_MAP_BATTLE_REPORT_LIST_UPDATE = "world_map_battle_report_list_update";
    static constexpr const char* BATTLE_REPLAY_START = "battle_replay_start";
    static constexpr const char* CARD_SLOT_CHANGE = "card_slot_change";
    static constexpr const char* ONE_ROUND_END = "one_round_end";
    static constexpr const char* LOCAL_SIMULATE_END = "local_simulate_end";
    static constexpr const char* ARENA_START = "arena_start";
    static constexpr const char* ARENA_END = "arena_end";

    explicit CardBattleEvent(std::string type, std::shared_ptr<model::cardBattle::BattleVo> battle = nullptr,
                             bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), battle_(std::move(battle)) {}

    // Returns a reference into the event; copy the pointer to keep the battle beyond the event's
    // lifetime.
    const std::shared_ptr<model::cardBattle::BattleVo>& battle() const { return battle_; }

    std::unique_ptr<CardBattleEvent> clone() const;
    std::string toString() const;

private:
    std::shared_ptr<model::cardBattle::BattleVo> battle_;
};

}  // namespace events
