/*
 * Fills the two text fields of a row from one warning and runs its count-down. setWarning() leads
 * to draw(), which picks one of four states: empty, turned back, over or coming. Only the last
 * starts the heartbeat timer, and only on the stage; the stage listeners stop it and start it
 * again. The server clock is read in draw() alone, and tick() then counts remainTime_ down by
 * itself.
 */
#include "view/worldMap/EarlyWarningItem.h"

#include "com/mirastel/utils/DateTool.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "model/global/ServerTimeData.h"
#include "platform/skin/SkinLibrary.h"
#include "view/utils/TextColour.h"

namespace view::worldMap {
namespace {
using enums::InternalLanguageEnum;
using managers::LanguageManager;
std::string text(int32_t id) { return LanguageManager::getInternalString(id).value_or(""); }
}  // namespace

EarlyWarningItem::EarlyWarningItem() {
    setName("EarlyWarningItem");
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txAttacker = rt::SkinLibrary::child<rt::TextField>(*skin_, "txAttacker");
    txTime = rt::SkinLibrary::child<rt::TextField>(*skin_, "txTime");
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "EarlyWarningItem.added", [this](rt::Event& e) {
        // draw() leaves remainTime_ at its old value for a missing or retreated warning, so a
        // positive time alone is not enough to start the timer.
        if (e.target() == static_cast<rt::EventDispatcher*>(this) && remainTime_ > 0 && warning_ && !warning_->enemyIsRetreated)
            startCountDown();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "EarlyWarningItem.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) stopCountDown();
    });
}

// The timer's callback captures this, so it has to be removed before the row is gone.
EarlyWarningItem::~EarlyWarningItem() { stopCountDown(); }

void EarlyWarningItem::setWarning(std::shared_ptr<protocol::worldMap::AttackWarningMessage> value) {
    warning_ = std::move(value);
    draw();
}

void EarlyWarningItem::draw() {
    // Stopping first means that whichever state is drawn, a timer of the previous warning does not
    // write over it.
    stopCountDown();
    if (!warning_) {
        txAttacker->setText("");
        txTime->setText("");
        return;
    }
    const auto& w = *warning_;
    txAttacker->setText(LanguageManager::fill(text(InternalLanguageEnum::ATTACK_WARNING_INFO),
                                              {{"name", w.attackerName},
                                               {"position", "(" + std::to_string(w.attackerX) + "," + std::to_string(w.attackerY) + ")"}}));
    if (w.enemyIsRetreated) {
        view::utils::TextColour::set(*txAttacker, OVER_COLOR);
        txTime->setText(text(InternalLanguageEnum::ENEMY_IS_RETREATED));
        return;
    }
    remainTime_ = w.reachTime - model::global::ServerTimeData::currentSeverSeconds();
    if (remainTime_ > 0) {
        writeTime();
        view::utils::TextColour::set(*txAttacker, COMING_COLOR);
        if (stage()) startCountDown();
    } else {
        txTime->setText(text(InternalLanguageEnum::BATTLE_IS_OVER));
        view::utils::TextColour::set(*txAttacker, OVER_COLOR);
    }
}

void EarlyWarningItem::writeTime() {
    txTime->setText(LanguageManager::fill(text(InternalLanguageEnum::WARNING_REACH_TIME),
                                          {{"time", com::mirastel::utils::DateTool::secondToDateString(remainTime_, false)}}));
}

void EarlyWarningItem::tick() {
    --remainTime_;
    // 0 is still written; below that the text stays as it is until the next draw().
    if (remainTime_ >= 0) writeTime();
}

void EarlyWarningItem::startCountDown() {
    managers::HeartbeatManager::addTimeCall(TICK_MS, rt::Callback::of(this, "EarlyWarningItem.tick", [this] { tick(); }));
}

void EarlyWarningItem::stopCountDown() {
    // The key must match the owner and name given in startCountDown(), or the timer is not found.
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, "EarlyWarningItem.tick"});
}

}  // namespace view::worldMap
