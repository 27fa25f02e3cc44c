/*
 * Draws one list entry from two stored values, a hero and an in-army flag. Both setters store
 * their value and call draw, which rebuilds label, icon, level and mark from that state, so they
 * may be called in either order.
 */
#include "view/hero/HeroItem.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "model/global/GameConst.h"
#include "utils/GameResource.h"
#include "view/utils/BitmapTextPainter.h"

namespace view::hero {

HeroItem::HeroItem() {
    setName("HeroItem");
    setMouseEnabled(false);
    button = com::mirastel::components::core::create<com::mirastel::components::button::PushButton>(BUTTON_SKIN);
    button->setCooldownTime(500);
    button->setHighLightTextColor(HIGHLIGHT_COLOR);
    addChild(button);
    icon = std::make_shared<rt::Bitmap>(nullptr, true);
    icon->setScaleX(0.8);
    icon->setScaleY(0.8);
    icon->setX(8);
    icon->setY(4);
    // The level above the in-army mark at the entry's right, clear of the name.
    level = std::make_shared<rt::Bitmap>();
    level->setX(200);
    level->setY(2);
    mark = std::make_shared<rt::Bitmap>();
    mark->setX(200);
    mark->setY(31);
    // Added after the button so that they lie on top of it, and with the mouse off so that they do
    // not take the clicks meant for it.
    for (const auto& part : {icon, level, mark}) {
        part->setMouseEnabled(false);
        addChild(part);
    }
}

void HeroItem::setHero(std::shared_ptr<model::hero::HeroVo> value) {
    hero_ = std::move(value);
    draw();
}

void HeroItem::setInArmy(bool value) {
    inArmy_ = value;
    draw();
}

// Can be called directly when the same hero object has changed its values. A null hero gives an
// empty label and no icon or level; level 12 is painted as "Lv12".
void HeroItem::draw() {
    button->setLabel(hero_ ? hero_->nickname : std::string());
    icon->setBitmapData(hero_ ? ::utils::GameResource::getResourceByID(::utils::GameResource::SKILL_ICON_CLASS, hero_->skill1)
                              : nullptr);
    level->setBitmapData(hero_ ? com::mirastel::utils::BitmapNumeric::generate("Lv" + std::to_string(hero_->level()))
                               : nullptr);
    // The mark follows the flag alone, not the hero, so whoever assigns another hero to the entry
    // also has to set the flag.
    if (inArmy_) {
        auto format = view::utils::BitmapTextPainter::defaultFormat();
        format.font = model::global::GameConst::DEFAULT_FONT;
        format.size = 20;
        format.color = IN_ARMY_COLOR;
        const rt::FilterList filters{model::global::GameConst::TEXT_STROKE};
        mark->setBitmapData(view::utils::BitmapTextPainter::paintText(IN_ARMY_TEXT, &format, &filters));
    } else {
        mark->setBitmapData(nullptr);
    }
}

}  // namespace view::hero
