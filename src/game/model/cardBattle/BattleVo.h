#pragma once
// One battle, live or replayed: who and what, both sides' cards by card index, the rounds so far
// and, for replays, each card's recorded state after each round.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/army/ArmyVo.h"
#include "model/config/copy/CopyVo.h"
#include "model/hero/HeroVo.h"
#include "protocol/cardBattle/CardChangeMessage.h"
#include "protocol/cardBattle/RoundMessage.h"

namespace model::cardBattle {

class BattleVo {
public:
    using HeroPtr = std::shared_ptr<model::hero::HeroVo>;
    using Cards = std::vector<HeroPtr>;
    using RoundPtr = std::shared_ptr<protocol::cardBattle::RoundMessage>;
    using RoundStates = std::vector<protocol::cardBattle::CardChangeMessage>;

    int32_t id = 0;
    int32_t lastBattleID = 0;
    int32_t instanceID = 0;
    int32_t type = 0;
    int32_t time = 0;
    std::shared_ptr<model::army::ArmyVo> army;
    std::shared_ptr<model::config::copy::CopyVo> copy;
    int32_t level = 0;
    bool isReinforce = false;
    bool isAttacker = false;
    std::vector<RoundPtr> roundList;
    // Replays: entry r holds the recorded states of the side's cards for round r.
    std::vector<RoundStates> myCardChangeList;
    std::vector<RoundStates> enemyCardChangeList;
    int32_t currentRound = 0;

    // The last round received, or none.
    RoundPtr lastRound() const { return roundList.empty() ? nullptr : roundList.back(); }

    const Cards& myCards() const { return myCards_; }
    const Cards& enemyCards() const { return enemyCards_; }
    // Stores the list, each card's unit count as its starting count (0 for an empty entry) and
    // the number of non-empty entries.
    void setMyCards(Cards cards);
    void setEnemyCards(Cards cards);
    int32_t myCardsNums() const { return myCardsNums_; }
    int32_t enemyCardsNums() const { return enemyCardsNums_; }
    // Whether the enemy's list was set (with the first enemy data, or at creation).
    bool hasEnemyCards() const { return enemyOriginUnitCounts_.has_value(); }

    // Replays: applies the recorded states of round currentRound; a side without states for that
    // round, and a card without a recorded state, stay as they are.
    void updateHeroStatus();
    // Replays: every card of a side whose list was set gets its starting count back and no buffs.
    void resetHeroStatus();

private:
    static void applyStates(const Cards& cards, const std::vector<RoundStates>& changes, int32_t round);
    static void resetSide(const Cards& cards, const std::optional<std::vector<int32_t>>& origin);
    static std::vector<int32_t> originCounts(const Cards& cards, int32_t& nums);

    Cards myCards_;
    Cards enemyCards_;
    std::optional<std::vector<int32_t>> myOriginUnitCounts_;
    std::optional<std::vector<int32_t>> enemyOriginUnitCounts_;
    int32_t myCardsNums_ = 0;
    int32_t enemyCardsNums_ = 0;
};

}  // namespace model::cardBattle
