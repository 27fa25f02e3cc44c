/*
 * Shows a hero's gain as a line under the card and tweens its number up from +0. If the gain
 * crossed a level, an animation plays as well, and its completion starts the attribute gains, each
 * delayed a little more than the one before. The functions are static, and the cached label bitmap
 * is the one thing kept between calls. Later stages hold the container weakly, so once it has been
 * released the remaining steps do nothing.
 */
#include "view/cardBattle/LevelupEffect.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "effect/EffectPlayer.h"
#include "enum/AttributeEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tweener.h"
#include "view/hero/AttributeItem.h"
#include "view/hero/HeroCard.h"
#include "view/cardBattle/TweenCount.h"
#include "view/utils/BitmapLabel.h"

namespace view::cardBattle {

using com::mirastel::utils::BitmapNumeric;
using model::global::GameConst;
using view::hero::HeroCard;

namespace {
constexpr int LABEL_SIZE = 30;
constexpr double NUMBER_Y = 6;
constexpr double LINE_BELOW = 2;
constexpr int EFFECT_FPS = 18;
constexpr uint32_t GROWTH_COLOR = 0x00FF00;
// Null until expLabelTxt() first runs. Each line's bitmap is then made from this same object, so
// drawing into it would change every line on screen.
rt::BitmapDataPtr label;

// Does nothing when the object is already gone or has been taken off its parent, so a container
// emptied during the tween causes no trouble here.
void removeAtComplete(const std::weak_ptr<rt::DisplayObject>& weak) {
    if (auto obj = weak.lock(); obj && obj->parent()) obj->parent()->removeChild(obj.get());
}
}  // namespace

const rt::BitmapDataPtr& LevelupEffect::expLabelTxt() {
    // The text is looked up on the first call only; a different string from the language manager
    // is not picked up until the cache is reset.
    if (!label) {
        view::utils::BitmapLabel painter(LABEL_SIZE);
        painter.setFilters({GameConst::TEXT_STROKE});
        painter.setText(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::EXPERIENCE).value_or(""));
        label = painter.bitmapData();
    }
    return label;
}

void LevelupEffect::resetForTests() { label.reset(); }

void LevelupEffect::playAddExpAndLevelupEffect(const std::shared_ptr<rt::DisplayObjectContainer>& container, double x,
                                               double y, int32_t exp, const model::hero::HeroVo& hero) {
    // A hero already at level 60 when this is called gets neither the line nor the animation, and
    // the same goes for a zero or negative gain.
    if (!container || exp <= 0 || hero.level() == MAX_LEVEL) return;
    const double centreX = x + HeroCard::HALF_WIDTH, centreY = y + HeroCard::HALF_HEIGHT;
    auto line = std::make_shared<rt::Sprite>();
    line->setName(LINE_NAME);
    line->setMouseEnabled(false);
    line->setMouseChildren(false);
    auto labelBmp = std::make_shared<rt::Bitmap>(expLabelTxt());
    line->addChild(labelBmp);
    // Built with the final text first, because the line is centred by its width below. A gain of
    // 250 is laid out as "+250" and only then switched to "+0", so the line does not shift
    // sideways as digits are added.
    auto number = std::make_shared<rt::Bitmap>(BitmapNumeric::generate("+" + std::to_string(exp)));
    number->setName("number");
    number->setX(labelBmp->width());
    number->setY(NUMBER_Y);
    line->addChild(number);
    line->setX(std::floor(centreX - line->width() / 2));
    // The line starts 2 pixels above the card's lower edge, slightly overlapping it.
    line->setY(y + HeroCard::CARD_HEIGHT - LINE_BELOW);
    line->setColorTransform(GameConst::GREEN_COLOR);
    container->addChild(line);

    auto counter = std::make_shared<TweenCount>();
    std::weak_ptr<rt::Bitmap> weakNumber = number;
    number->setBitmapData(BitmapNumeric::generate("+0"));
    // The closure keeps the counter alive but holds the number weakly, so a removed line is not
    // kept in memory by its own tween. The count is fractional between frames and is cut to a
    // whole number: 41.9 shows as "+41".
    rt::Tweener::to(counter, COUNT_TIME,
                    rt::TweenOptions().set("count", exp).onUpdate(rt::Callback::anonymous([counter, weakNumber] {
                        if (auto n = weakNumber.lock())
                            n->setBitmapData(BitmapNumeric::generate(
                                "+" + std::to_string(static_cast<int64_t>(std::trunc(counter->count)))));
                    })));

    // The hero's experience already includes the gain and counts from the start of the current
    // level. With 150 now and a gain of 100, the hero had 50 in this same level, so nothing more
    // plays. With 30 now, 30 - 100 is negative, so a level was crossed.
    if (hero.experience - exp >= 0) return;
    const std::array<std::pair<int32_t, int32_t>, 5> growth{{
        {enums::AttributeEnum::SKILL_PHYSICAL_ATTACK, hero.physicalAttackGrowth},
        {enums::AttributeEnum::SKILL_MAGIC_ATTACK, hero.magicAttackGrowth},
        {enums::AttributeEnum::INFANTRY_LEADERSHIP, hero.infantryLeadershipGrowth},
        {enums::AttributeEnum::ARCHER_LEADERSHIP, hero.archerLeadershipGrowth},
        {enums::AttributeEnum::CAVALRY_LEADERSHIP, hero.cavalryLeadershipGrowth},
    }};
    auto effect = std::make_shared<effect::EffectPlayer>(1);
    effect->setName("levelup");
    effect->setEffectFile(LEVELUP_EFFECT);
    effect->setFrameRate(EFFECT_FPS);
    effect->setAutoRemoveOnComplete(true);
    effect->setX(x);
    effect->setY(y);
    std::weak_ptr<rt::DisplayObjectContainer> weakContainer = container;
    // The growth values are captured by copy, so the hero reference need not outlive this call.
    effect->onComplete = rt::Callback::anonymous([growth, centreX, centreY, weakContainer] {
        auto target = weakContainer.lock();
        if (!target) return;
        double delay = 0;
        for (const auto& [attribute, value] : growth) {
            // An attribute without growth is skipped before the delay advances, so it leaves no
            // gap. Growths of 3, 0, 2, 0, 1 start at 0, 0.4 and 0.8 seconds.
            if (value <= 0) continue;
            showAttributeGrowth(attribute, value, centreX, centreY, target, delay);
            delay += ATTRIBUTE_STEP;
        }
    });
    container->addChild(effect);
    effect->play(true);
}

// Here (x, y) is the centre of the card, not its corner. The item stays outside the container
// until its delay has passed, so waiting gains do not pile up over the card; the start callback
// holds it strongly for that time.
void LevelupEffect::showAttributeGrowth(int32_t attribute, int32_t value, double x, double y,
                                        const std::shared_ptr<rt::DisplayObjectContainer>& container, double delay) {
    auto item = std::make_shared<view::hero::AttributeItem>();
    item->setName("attributeGrowth");
    item->setAttribute(attribute);
    item->setShowAdd(true);
    item->setTextColor(GROWTH_COLOR);
    item->setValue(value);
    // Measured after the attribute and value are set, since both can affect the width being
    // centred.
    item->setX(std::floor(x - item->width() / 2));
    item->setY(y);
    std::weak_ptr<rt::DisplayObjectContainer> weakContainer = container;
    std::weak_ptr<rt::DisplayObject> weakItem = item;
    rt::Tweener::to(item, RISE_TIME,
                    rt::TweenOptions()
                        .set("y", y - RISE)
                        .delay(delay)
                        .onStart(rt::Callback::anonymous([weakContainer, item] {
                            if (auto c = weakContainer.lock()) c->addChild(item);
                        }))
                        .onComplete(rt::Callback::anonymous([weakItem] { removeAtComplete(weakItem); })));
}

}  // namespace view::cardBattle
