#include "view/cardBattle/BattleCard.h"

#include "managers/HeartbeatManager.h"
#include "view/cardBattle/DamageEffect.h"
#include "view/cardBattle/HeroSlot.h"

namespace view::cardBattle {

namespace {
constexpr const char* kActionEnd = "BattleCard.endAction";
constexpr double DAMAGE_Y = -10;
constexpr double SLOT_DAMAGE_X = 60;
}  // namespace

BattleCard::BattleCard() {
    setName("BattleCard");
    setMouseEnabled(false);
    setMouseChildren(false);
    heroCard = std::make_shared<view::hero::HeroCard>();
    addChild(heroCard);
}

BattleCard::~BattleCard() { managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kActionEnd}); }

void BattleCard::setHero(HeroPtr value) {
    hero_ = std::move(value);
    heroCard->setCacheAsBitmap(false);
    heroCard->setHero(hero_);
    heroCard->setCacheAsBitmap(true);
}

void BattleCard::setIsMirror(bool value) {
    _isMirror = value;
    heroCard->setIsMirror(value);
}

void BattleCard::setIsMyHero(bool value) { heroCard->setIsMyHero(value); }

void BattleCard::summon(rt::DisplayObjectContainer& container) { container.addChild(shared_from_this()); }

void BattleCard::recall() {
    if (auto* p = parent()) p->removeChild(this);
}

void BattleCard::attackNow(int32_t attackType, const std::vector<CardPtr>& targets,
                           const std::vector<SlotPtr>& targetSlots, const std::vector<int32_t>& damages,
                           std::optional<std::vector<bool>> dead, int32_t attackCount) {
    startAction(attackType, targets, targetSlots, damages, std::move(dead), attackCount);
}

void BattleCard::moveToAttack(int32_t attackType, const std::vector<CardPtr>& targets,
                              const std::vector<int32_t>& damages, std::optional<std::vector<bool>> dead,
                              const std::vector<SlotPtr>& targetSlots) {
    startAction(attackType, targets, targetSlots, damages, std::move(dead), 2);
}

void BattleCard::startAction(int32_t attackType, const std::vector<CardPtr>& targets,
                             const std::vector<SlotPtr>& targetSlots, const std::vector<int32_t>& damages,
                             std::optional<std::vector<bool>> dead, int32_t attackCount) {
    isPlayingAnimation = true;
    isDead = false;
    attackType_ = attackType;
    attackCount_ = attackCount;
    targets_ = targets;
    targetSlots_ = targetSlots;
    targetDamages_ = damages;
    targetDead_ = std::move(dead);
    for (size_t i = 0; i < targets_.size(); ++i) targetHurt(i);
    managers::HeartbeatManager::addTimeCall(ACTION_TIME, rt::Callback::of(this, kActionEnd, [this] { endAction(); }), 0);
}

void BattleCard::targetHurt(size_t index) {
    const CardPtr card = index < targets_.size() ? targets_[index] : nullptr;
    const SlotPtr slot = index < targetSlots_.size() ? targetSlots_[index] : nullptr;
    if (card && targetDead_ && index < targetDead_->size()) card->isDead = (*targetDead_)[index];
    if (!card || !slot) return;
    const int32_t damage = index < targetDamages_.size() ? targetDamages_[index] : 0;
    if (card->stage())
        card->underHurt(damage, 4, true, attackType_);
    else if (effectContainer)
        DamageEffect::showDamage(damage, *effectContainer, slot->x() + SLOT_DAMAGE_X, slot->y() + DAMAGE_Y);
    if (card->isDead)
        slot->setHero(slot->hero());
    else if (damage > 0)
        slot->setLifeCount(slot->lifeCount() - damage);
}

void BattleCard::underHurt(int32_t damage, int32_t, bool, int32_t) {
    if (effectContainer) DamageEffect::showDamage(damage, *effectContainer, x() + HALF_WIDTH, y() + DAMAGE_Y);
}

void BattleCard::endAction() {
    isPlayingAnimation = false;
    targets_.clear();
    targetSlots_.clear();
    rt::Callback done = std::move(onAttackComplete);
    onAttackComplete = {};
    auto params = std::move(onAttackCompleteParams);
    onAttackCompleteParams.reset();
    if (done) done(params.value_or(rt::Args{}));
}

}  // namespace view::cardBattle
