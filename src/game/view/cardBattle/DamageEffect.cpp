/*
 * Builds a short-lived sprite with one bitmap per character and leaves the rest to tweens. Nothing
 * is kept after the call: the container holds the sprite until the last tween removes it.
 */
#include "view/cardBattle/DamageEffect.h"

#include <cmath>
#include <memory>
#include <string>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "model/global/GameConst.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tweener.h"

namespace view::cardBattle {

void DamageEffect::showDamage(int32_t value, rt::DisplayObjectContainer& container, double x, double y) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setName("DamageEffect");
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    holder->setX(x);
    holder->setY(y);
    container.addChild(holder);
    // A value of 35 gives "-35", so n is 3 and includes the minus sign.
    const std::string text = "-" + std::to_string(value);
    const int n = static_cast<int>(text.size());
    double position = FIRST_X;
    for (int i = 0; i < n; ++i) {
        auto glyph = std::make_shared<rt::Bitmap>(com::mirastel::utils::BitmapNumeric::generatePlus(text.substr(i, 1), true));
        glyph->setName(text.substr(i, 1));
        glyph->setScaleX(GLYPH_SCALE);
        glyph->setScaleY(GLYPH_SCALE);
        glyph->setColorTransform(model::global::GameConst::RED_COLOR);
        glyph->setX(position);
        glyph->setY(0);
        // Each glyph starts where the previous one ends, measured at the reduced scale and rounded
        // down to whole pixels.
        position = std::floor(position + glyph->width());
        holder->addChild(glyph);
        // The callback must not own the glyph it belongs to, and the glyph may be gone when it
        // runs.
        std::weak_ptr<rt::Bitmap> weak = glyph;
        rt::Tweener::to(glyph, BOUNCE_TIME,
                        rt::TweenOptions()
                            .set("y", BOUNCE_Y)
                            .set("scaleX", BOUNCE_SCALE)
                            .set("scaleY", BOUNCE_SCALE)
                            .delay(BOUNCE_STEP * i)
                            .onComplete(rt::Callback::anonymous([weak] {
                                if (auto g = weak.lock())
                                    rt::Tweener::to(g, BOUNCE_TIME,
                                                    rt::TweenOptions().set("y", 0).set("scaleX", 1).set("scaleY", 1));
                            })));
    }
    std::weak_ptr<rt::Sprite> weakHolder = holder;
    // The fade is counted from the start of the last bounce: for three glyphs it waits 2 * 0.06 +
    // 1.1 = 1.22 seconds and ends at 1.52.
    rt::Tweener::to(holder, FADE_TIME,
                    rt::TweenOptions()
                        .set("alpha", 0)
                        .delay((n - 1) * BOUNCE_STEP + FADE_AFTER)
                        .onComplete(rt::Callback::anonymous([weakHolder] {
                            // The container may have dropped the number earlier, hence the check
                            // for a parent.
                            if (auto h = weakHolder.lock(); h && h->parent()) h->parent()->removeChild(h.get());
                        })));
}

}  // namespace view::cardBattle
