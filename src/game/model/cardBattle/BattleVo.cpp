/*
 * Holds both sides' cards with their starting unit counts, and moves the cards to a recorded round
 * or back to the start. The setters take the counts, so the cards must be filled before they are
 * handed over.
 */
#include "model/cardBattle/BattleVo.h"

namespace model::cardBattle {

std::vector<int32_t> BattleVo::originCounts(const Cards& cards, int32_t& nums) {
    std::vector<int32_t> counts;
    counts.reserve(cards.size());
    nums = 0;
    for (const auto& card : cards) {
        // An empty entry still gets a count, which keeps both lists parallel: cards of 120, none
        // and 80 give 120, 0, 80 and nums 2.
        counts.push_back(card ? card->unitCount() : 0);
        if (card) ++nums;
    }
    return counts;
}

void BattleVo::setMyCards(Cards cards) {
    myCards_ = std::move(cards);
    myOriginUnitCounts_ = originCounts(myCards_, myCardsNums_);
}

void BattleVo::setEnemyCards(Cards cards) {
    enemyCards_ = std::move(cards);
    enemyOriginUnitCounts_ = originCounts(enemyCards_, enemyCardsNums_);
}

void BattleVo::applyStates(const Cards& cards, const std::vector<RoundStates>& changes, int32_t round) {
    if (round < 0 || static_cast<size_t>(round) >= changes.size()) return;
    const auto& states = changes[static_cast<size_t>(round)];
    // Cards and states are matched by position, so the shorter list sets the end.
    for (size_t i = 0; i < cards.size() && i < states.size(); ++i) {
        if (!cards[i]) continue;
        cards[i]->setUnitCount(states[i].unitCount);
        cards[i]->updateBuff(&states[i].buffList);
    }
}

void BattleVo::updateHeroStatus() {
    applyStates(myCards_, myCardChangeList, currentRound);
    applyStates(enemyCards_, enemyCardChangeList, currentRound);
}

void BattleVo::resetSide(const Cards& cards, const std::optional<std::vector<int32_t>>& origin) {
    // No value means the list was not set, which differs from a list that was set empty.
    if (!origin) return;
    for (size_t i = 0; i < cards.size() && i < origin->size(); ++i) {
        if (!cards[i]) continue;
        cards[i]->setUnitCount((*origin)[i]);
        cards[i]->clearBuff();
    }
}

void BattleVo::resetHeroStatus() {
    resetSide(myCards_, myOriginUnitCounts_);
    resetSide(enemyCards_, enemyOriginUnitCounts_);
}

}  // namespace model::cardBattle
