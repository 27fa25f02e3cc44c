/*
 * Shows one hero of a line-up: head, unit, skill icon and life bar. Setting the hero, or the
 * side's colour, redraws the slot from the hero's present values, and a hero without life and
 * units leads to clear(), which may fade the card out first. The skill pulse, the death fade and
 * the running life count are tweens that have to be stopped when the state they belong to ends.
 */
#include "view/cardBattle/HeroSlot.h"

#include <cmath>

#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "enum/UnitTypeEnum.h"
#include "model/global/GameConst.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"

namespace view::cardBattle {

using utils::GameResource;

namespace {
constexpr double HEAD_X = 8, HEAD_Y = 6;
constexpr double UNIT_X = 2, UNIT_Y = 52;
constexpr double BAR_X = -7, BAR_Y = 76;
constexpr int SUMMON_FPS = 18;
}  // namespace

HeroSlot::HeroSlot() : tweenObj_(std::make_shared<TweenCount>()) {
    setName("HeroSlot");
    setMouseChildren(false);
    // The parts sit in this inner sprite, so fading it leaves the summon effect, a child of the
    // slot itself, fully visible.
    container_ = std::make_shared<rt::Sprite>();
    container_->setName("container");
    addChild(container_);
    background_ = std::make_shared<rt::Bitmap>();
    container_->addChild(background_);
    heroImg_ = std::make_shared<rt::Bitmap>();
    heroImg_->setX(HEAD_X);
    heroImg_->setY(HEAD_Y);
    container_->addChild(heroImg_);
    icoSkill_ = std::make_shared<rt::Bitmap>();
    icoSkill_->setScaleX(SKILL_SCALE);
    icoSkill_->setScaleY(SKILL_SCALE);
    container_->addChild(icoSkill_);
    unitIcon_ = std::make_shared<rt::Bitmap>();
    unitIcon_->setX(UNIT_X);
    unitIcon_->setY(UNIT_Y);
    container_->addChild(unitIcon_);
    lifeProgress_ = com::mirastel::components::core::create<com::mirastel::components::progressBar::MaskHProgressBar>(
        LIFE_PROGRESS);
    lifeProgress_->setShowCurrent(false);
    lifeProgress_->setX(BAR_X);
    lifeProgress_->setY(BAR_Y);
    // Hidden until the first life count runs; updateUnitCount() shows it.
    lifeProgress_->setVisible(false);
    container_->addChild(lifeProgress_);
}

HeroSlot::~HeroSlot() {
    // The death fade and the life count call back into this slot, and the pulse repeats without
    // end, so none of them may outlive it.
    if (skillTween_) skillTween_->kill();
    if (dieTween_) dieTween_->kill();
    rt::Tweener::killTweensOf(tweenObj_.get());
}

void HeroSlot::setHero(HeroPtr value) {
    _hero = std::move(value);
    updateView();
}

void HeroSlot::setIsBlue(bool value) {
    _isBlue = value;
    updateView();
}

void HeroSlot::setIsEmptySlot(bool value) {
    _isEmptySlot = value;
    // A living hero keeps its background; the flag is just stored for the time when the hero
    // falls.
    if (_hero && _hero->life() > 0) return;
    if (value) {
        background_->setBitmapData(nullptr);
    } else {
        background_->setBitmapData(GameResource::getBitmapResource(std::string(DEAD_BACKGROUND)));
        clearSkillTween();
    }
}

void HeroSlot::updateView() {
    // Both values must be used up: a hero with no current life but with units left is still drawn.
    if (!_hero || (_hero->heroCurrentLife() <= 0 && _hero->unitCount() == 0)) {
        clear();
        return;
    }
    // A hero shown again stops its death fade; a summon's fade-in goes on.
    if (dieTween_) {
        dieTween_->kill();
        dieTween_.reset();
        container_->setAlpha(1);
    }
    // The own side's blue comes before the boss colour, so green appears only on slots that are
    // not blue.
    const char* back = _isBlue ? BLUE_BACKGROUND : (_hero->isBoss ? GREEN_BACKGROUND : RED_BACKGROUND);
    background_->setBitmapData(GameResource::getBitmapResource(std::string(back)));
    background_->setX(0);
    background_->setY(0);
    heroImg_->setBitmapData(GameResource::getResourceByName(GameResource::HERO_BATTLE_HEAD_CLASS, _hero->headResource));
    icoSkill_->setBitmapData(GameResource::getResourceByID(GameResource::SKILL_ICON_CLASS, _hero->skill1));
    // Aligns the icon with the right edge, so it has to follow the new bitmap, whose width it
    // uses.
    icoSkill_->setX(WIDTH - std::floor(icoSkill_->width()));
    icoSkill_->setY(0);
    unitIcon_->setBitmapData(_hero->unit() ? enums::UnitTypeEnum::getTypeIcon(_hero->unit()->type) : nullptr);
    setLifeCount(_hero->life());
    const auto& skill = _hero->skillVo1();
    // Power equal to the cost is enough for the icon to pulse.
    if (skill && _hero->power >= skill->costPower)
        startSkillTween();
    else
        clearSkillTween();
}

void HeroSlot::clear() {
    if (_isEmptySlot) {
        // The fade needs a dead hero whose head is still shown. clearParts() removes the head
        // afterwards, so a later redraw of the same dead hero does not start the fade again.
        if (!dieTween_ && heroImg_->bitmapData() && _hero && _hero->life() <= 0) {
            auto effect = getSummonEffect();
            addChild(effect);
            effect->play(true);
            dieTween_ = rt::Tweener::to(container_, FADE_TIME,
                                        rt::TweenOptions().set("alpha", 0).ease(rt::ease::linear).onComplete(
                                            rt::Callback::of(this, "HeroSlot.onCardDie", [this] { onCardDie(); })));
            // The parts stay visible during the fade; onCardDie() clears them at its end.
            return;
        }
        background_->setBitmapData(nullptr);
    } else {
        background_->setBitmapData(GameResource::getBitmapResource(std::string(DEAD_BACKGROUND)));
        clearSkillTween();
    }
    clearParts();
}

void HeroSlot::clearParts() {
    // A life count still running would show the bar again.
    rt::Tweener::killTweensOf(tweenObj_.get());
    icoSkill_->setBitmapData(nullptr);
    unitIcon_->setBitmapData(nullptr);
    heroImg_->setBitmapData(nullptr);
    lifeProgress_->setVisible(false);
}

void HeroSlot::onCardDie() {
    dieTween_.reset();
    // The fade ended at 0; without this the next hero in the slot would be invisible.
    container_->setAlpha(1);
    // Read again here, because relayout() may have changed the flag during the fade.
    if (_isEmptySlot) {
        background_->setBitmapData(nullptr);
    } else {
        background_->setBitmapData(GameResource::getBitmapResource(std::string(DEAD_BACKGROUND)));
        clearSkillTween();
    }
    clearParts();
}

void HeroSlot::startSkillTween() {
    // A pulse already running goes on, so repeated redraws do not set it back to its beginning.
    if (skillTween_) return;
    skillTween_ = rt::Tweener::to(icoSkill_, PULSE_TIME,
                                  rt::TweenOptions().brightness(PULSE_BRIGHTNESS).ease(rt::ease::linear).yoyo().repeat(-1));
}

void HeroSlot::clearSkillTween() {
    if (skillTween_) {
        skillTween_->kill();
        skillTween_.reset();
    }
    // Stopping the tween leaves the icon at whatever brightness it had reached, so the colour is
    // put back by hand.
    icoSkill_->setColorTransform(model::global::GameConst::NORMAL_COLOR);
}

void HeroSlot::setLifeCount(int32_t value) {
    if (value < 0) value = 0;
    // The count starts from the last value set, so a change from 100 to 60 lets the bar run down
    // from 100. Negative life has been raised to 0 above.
    tweenObj_->count = _lifeCount;
    _lifeCount = value;
    rt::Tweener::to(tweenObj_, LIFE_TIME,
                    rt::TweenOptions().set("count", value).onUpdate(
                        rt::Callback::of(this, "HeroSlot.updateUnitCount", [this] { updateUnitCount(); })));
}

void HeroSlot::updateUnitCount() {
    if (_hero) lifeProgress_->setMax(_hero->maxLife());
    lifeProgress_->setVisible(true);
    // The tween yields fractions, which are cut off: 72.8 is shown as 72.
    lifeProgress_->setCurrent(static_cast<int>(std::trunc(tweenObj_->count)));
}

// One player is made on first use and shared by summon and death. It leaves the slot by itself
// when finished, which is why callers add it again before each play.
const std::shared_ptr<effect::EffectPlayer>& HeroSlot::getSummonEffect() {
    if (!summonEffect_) {
        summonEffect_ = std::make_shared<effect::EffectPlayer>(1);
        summonEffect_->setEffectFile(SUMMON_EFFECT);
        summonEffect_->setFrameRate(SUMMON_FPS);
        summonEffect_->setAutoRemoveOnComplete(true);
        summonEffect_->setX(WIDTH / 2.0);
        summonEffect_->setY(HEIGHT / 2.0);
    }
    return summonEffect_;
}

void HeroSlot::playSummonEffect() {
    // Hidden at once and then faded in, so the hero set just before does not flash up ahead of the
    // effect.
    container_->setAlpha(0);
    rt::Tweener::to(container_, FADE_TIME, rt::TweenOptions().set("alpha", 1).ease(rt::ease::linear));
    auto effect = getSummonEffect();
    addChild(effect);
    effect->play(true);
}

}  // namespace view::cardBattle
