/*
 * Shows an army in a small row. setArmy writes the name and the coloured status, then walks the
 * hero places once to set the head pictures and add up the fighting value. It takes a snapshot and
 * listens to nothing, so a later change in the army shows after the next setArmy.
 */
#include "view/army/ArmyHeroItem.h"

#include "enum/HeroStatusEnum.h"
#include "model/hero/HeroDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"

namespace view::army {

ArmyHeroItem::ArmyHeroItem() {
    setName("ArmyHeroItem");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txIndex = rt::SkinLibrary::child<rt::TextField>(*skin, "txIndex");
    txStatus = rt::SkinLibrary::child<rt::TextField>(*skin, "txStatus");
    txFight = rt::SkinLibrary::child<rt::TextField>(*skin, "txFight");
    for (size_t i = 0; i < heads.size(); ++i) {
        auto head = std::make_shared<rt::Bitmap>(nullptr, true);
        const double scale = i == 0 ? 0.8 : 0.6;
        head->setScaleX(scale);
        // Place 1 lands at 80, place 2 at 130 and place 4 at 230.
        head->setScaleY(scale);
        // The first head large; the others beside it, 50 pixels apart.
        head->setX(i == 0 ? 10 : 80 + 50.0 * static_cast<double>(i - 1));
        head->setY(i == 0 ? 30 : 38);
        addChild(head);
        heads[i] = head;
    }
    // Added last so that it covers the skin and the heads. Its visibility is itself the enabled
    // state that enabled() reads back.
    mask = std::make_shared<rt::Bitmap>(::utils::GameResource::getBitmapResource(DISABLED_MASK));
    mask->setVisible(false);
    addChild(mask);
}

void ArmyHeroItem::setArmy(std::shared_ptr<model::army::ArmyVo> value) {
    army_ = std::move(value);
    if (!army_) {
        for (const auto& t : {txIndex, txStatus, txFight}) t->setText("");
        for (const auto& h : heads) h->setBitmapData(nullptr);
        return;
    }
    txIndex->setText(army_->name());
    auto format = txStatus->defaultTextFormat();
    // The colour goes into the default format before setText, since that format applies to text
    // set afterwards.
    format.color = army_->status == enums::HeroStatusEnum::IN_ARMY ? 0x00FF00u : 0xFF0000u;
    txStatus->setDefaultTextFormat(format);
    txStatus->setText(enums::HeroStatusEnum::getStatus(army_->status));
    int64_t fight = 0;
    auto* roster = model::hero::HeroDataCache::getInstance();
    for (size_t i = 0; i < heads.size(); ++i) {
        const auto& hero = army_->heroList[i];
        // A hero the roster does not hold is left out.
        const bool known = hero && roster->getHeroByID(hero->id) == hero;
        heads[i]->setBitmapData(known ? ::utils::GameResource::getResourceByName(::utils::GameResource::HERO_HEADIMG_CLASS,
                                                                                 hero->headResource)
                                      : nullptr);
        if (known) fight += hero->cardAttack();
    }
    txFight->setText(std::to_string(fight));
}

}  // namespace view::army
