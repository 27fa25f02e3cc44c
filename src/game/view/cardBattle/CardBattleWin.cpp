#include "view/cardBattle/CardBattleWin.h"

#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "controller/CardBattleController.h"
#include "events/CardBattleEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/cardBattle/BattleVo.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "view/cardBattle/BattleEndWin.h"

namespace view::cardBattle {

using events::CardBattleEvent;
using model::cardBattle::CardBattleDataCache;

namespace {
const char* const kFollowed[] = {CardBattleEvent::DAMAGE_RESULT, CardBattleEvent::ENEMY_CARD_INIT,
                                 CardBattleEvent::ENEMY_CARD_UPDATE, CardBattleEvent::COPY_LEVEL_END,
                                 CardBattleEvent::COPY_LEVEL_START, CardBattleEvent::BATTLE_END};

std::string cardLine(const model::hero::HeroVo* card, size_t index) {
    if (!card) return std::to_string(index) + ": -";
    return std::to_string(index) + ": " + std::to_string(card->id) + " " + card->nickname + " x" +
           std::to_string(card->unitCount()) + " power " + std::to_string(card->power);
}

std::string lines(const std::vector<int32_t>& played) {
    std::string s;
    for (int32_t v : played) s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}
}  // namespace

CardBattleWin::CardBattleWin() : FullScreenWin("CardBattleWin") {
    txBattle_ = std::make_shared<rt::TextField>();
    txBattle_->setName("txBattle");
    rt::TextFormat format;
    format.size = 16;
    format.color = 0xFFFFFF;
    txBattle_->setDefaultTextFormat(format);
    txBattle_->setMultiline(true);
    txBattle_->setWordWrap(true);
    txBattle_->setX(40);
    txBattle_->setY(20);
    txBattle_->setWidth(LAYOUT_WIDTH - 80);
    txBattle_->setHeight(LAYOUT_HEIGHT - 100);
    txBattle_->setMouseEnabled(false);
    addChild(txBattle_);
    btnFight_ = com::mirastel::components::core::create<com::mirastel::components::button::PushButton>(
        "com.mirastel.ui.common.PushButtonSkin");
    btnFight_->setName("btnFight");
    btnFight_->setLabel("Fight");
    btnFight_->setX((LAYOUT_WIDTH - 120) / 2.0);
    btnFight_->setY(LAYOUT_HEIGHT - 70);
    btnFight_->addEventListener(rt::MouseEvent::CLICK, this, "onFight", [this](rt::Event&) { onFight(); });
    addChild(btnFight_);
    listen();
}

CardBattleWin::~CardBattleWin() {
    if (!CardBattleDataCache::hasInstance()) return;
    for (const char* type : kFollowed) CardBattleDataCache::getInstance()->removeEventListener(type, this, "CardBattleWin");
}

void CardBattleWin::listen() {
    auto* cache = CardBattleDataCache::getInstance();
    for (const char* type : kFollowed) {
        cache->addEventListener(type, this, "CardBattleWin", [this](rt::Event& e) {
            auto& event = static_cast<CardBattleEvent&>(e);
            // Only the battle shown, or for a level start the next level of its run.
            const auto& battle = event.battle();
            if (e.type() == CardBattleEvent::COPY_LEVEL_START) {
                if (battle_ && battle && battle->instanceID == battle_->instanceID && !isReplay_) battle_ = battle;
            } else if (e.type() == CardBattleEvent::BATTLE_END) {
                if (!battle || battle != battle_) return;
                auto result = CardBattleDataCache::getInstance()->getLastBattleResult();
                battleEndWin()->setBattleResult(result);
                addChild(battleEndWin());
            } else if (e.type() == CardBattleEvent::COPY_LEVEL_END) {
                if (battle && battle == battle_ && battle->army)
                    controller::CardBattleController::getInstance()->readyForNextLevel(battle->army->index());
            } else if (battle != battle_) {
                return;
            }
            refresh();
        });
    }
}

void CardBattleWin::playBattle(std::shared_ptr<model::cardBattle::BattleVo> battle, bool isReplay,
                               bool isLocalSimulate) {
    battle_ = std::move(battle);
    isReplay_ = isReplay;
    isLocalSimulate_ = isLocalSimulate;
    ++battlesPlayed_;
    if (battleEndWin_ && battleEndWin_->parent() == this) removeChild(battleEndWin_.get());
    refresh();
}

void CardBattleWin::setCopyTerrain(int32_t copyID) {
    auto copy = managers::ConfigDataCache::getInstance()->getCopyByID(copyID);
    terrain_ = copy ? copy->terrain : 0;
}

const std::shared_ptr<BattleEndWin>& CardBattleWin::battleEndWin() {
    if (!battleEndWin_) battleEndWin_ = std::make_shared<BattleEndWin>();
    return battleEndWin_;
}

std::string CardBattleWin::text() const { return txBattle_->text(); }

void CardBattleWin::refresh() {
    if (!battle_) {
        txBattle_->setText("");
        return;
    }
    const auto& b = *battle_;
    std::string s = "battle " + std::to_string(b.id) + " level " + std::to_string(b.level) + "\nmine:";
    for (size_t i = 0; i < b.myCards().size(); ++i) s += "\n  " + cardLine(b.myCards()[i].get(), i);
    s += "\nenemy:";
    for (size_t i = 0; i < b.enemyCards().size(); ++i) s += "\n  " + cardLine(b.enemyCards()[i].get(), i);
    for (const auto& round : b.roundList) {
        s += "\nround " + std::to_string(round->index) + ": [" + lines(round->attackerPlayedList) + "] v [" +
             lines(round->defenserPlayedList) + "] skills " + std::to_string(round->skillResults.size());
        for (const auto& fight : round->fightResults)
            s += "  " + std::to_string(fight.attackerIndex) + ">" + std::to_string(fight.attackerDamage) + "/" +
                 std::to_string(fight.defenserIndex) + ">" + std::to_string(fight.defenserDamage);
    }
    txBattle_->setText(s);
}

void CardBattleWin::onFight() {
    if (!battle_ || isReplay_) return;
    std::vector<int32_t> played(5, -1);
    const auto& cards = battle_->myCards();
    for (size_t i = 0; i < played.size() && i < cards.size(); ++i)
        if (cards[i] && cards[i]->life() > 0) played[i] = static_cast<int32_t>(i);
    auto* controller = controller::CardBattleController::getInstance();
    if (isLocalSimulate_) {
        std::vector<int32_t> enemy(5, -1);
        const auto& theirs = battle_->enemyCards();
        for (size_t i = 0; i < enemy.size() && i < theirs.size(); ++i)
            if (theirs[i] && theirs[i]->life() > 0) enemy[i] = static_cast<int32_t>(i);
        controller->calcNextRound(battle_, played, enemy);
        refresh();
        return;
    }
    controller->playTheCard(battle_->army ? battle_->army->index() : 0, &played);
}

}  // namespace view::cardBattle
