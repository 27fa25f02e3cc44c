/*
 * Builds a pop-up from a skin and fills it from one hero type. The constructor binds the text
 * fields and stacks two picture layers at the same depth of the layout: the effect player that
 * owns the frames, and a bitmap for a faded copy. setHero stores the hero, then writes the texts
 * and calls showPicture, which selects the player's frame and shows just one of the two layers.
 * Passing a null hero empties the window instead.
 */
#include "view/hero/HeroDetailWin.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/hero/SkillText.h"
#include "view/layers/TipLayer.h"
#include "view/utils/SkinText.h"

namespace view::hero {

// For a 400 x 600 frame, left is 260 and top is 358, and the width is cut from 180 to 140, so
// columns 260 to 399 of rows 358 to 599 are changed. Working on a clone leaves the player's own
// frame intact for the next time it is shown.
rt::BitmapDataPtr HeroDetailWin::fadeCopy(const rt::BitmapData& frame) {
    auto copy = frame.clone();
    const int w = frame.width(), h = frame.height();
    const int left = 60 + w / 2;
    int top = h - 242, height = 242;
    // A frame lower than 242 rows is treated over its full height: h = 200 would give top = -42,
    // so the rectangle becomes rows 0 to 199.
    if (top < 0) {
        top = 0;
        height = h;
    }
    const int width = std::min(180, w - left);
    // A narrow frame has nothing to the right of left: w = 100 gives left = 110 and width = -10,
    // and the plain copy is returned.
    if (width <= 0 || height <= 0) return copy;
    for (int y = top; y < top + height && y < h; ++y)
        for (int c = 0; c < width; ++c) {
            const uint32_t pixel = copy->getPixel32(left + c, y);
            const uint32_t alpha = pixel >> 24;
            // Alpha 200 in column 3 becomes 200 * 7 / 10 = 140. The test on c also keeps 10 - c
            // from going negative, which the unsigned cast would turn into a huge factor.
            const uint32_t kept = c < 10 ? alpha * static_cast<uint32_t>(10 - c) / 10 : 0;
            copy->setPixel32(left + c, y, (kept << 24) | (pixel & 0xFFFFFF));
        }
    return copy;
}

HeroDetailWin::HeroDetailWin() {
    setName("HeroDetailWin");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    using view::utils::skinText;
    txLife = skinText(*skin, "txLife");
    txPhysicalDefense = skinText(*skin, "txPhysicalDefense");
    txPhysicalDamage = skinText(*skin, "txPhysicalDamage");
    txMagicDamage = skinText(*skin, "txMagicDamage");
    txMagicDefense = skinText(*skin, "txMagicDefense");
    txMoveSpeed = skinText(*skin, "txMoveSpeed");
    txInfantryLeadership = skinText(*skin, "txInfantryLeadership");
    txArcherLeadership = skinText(*skin, "txArcherLeadership");
    txCavalryLeadership = skinText(*skin, "txCavalryLeadership");
    txJob = skinText(*skin, "txJob");
    txSkillDesc = skinText(*skin, "txSkillDesc");
    pbClose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClose");
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "onClose",
                              [](rt::Event&) { managers::StageManager::tipLayer()->removeWin(); });

    player = std::make_shared<effect::EffectPlayer>();
    player->setEffectFile(PICTURE_FILE);
    picture = std::make_shared<rt::Bitmap>();
    picture->setMouseEnabled(false);
    player->setMouseEnabled(false);
    player->setX(170);
    player->setY(230);
    // Just above the layout's lowest layer: the player until its frames have loaded, then the
    // faded copy in its place.
    skin->addChildAt(player, std::min(1, skin->numChildren()));
    skin->addChildAt(picture, std::min(2, skin->numChildren()));
    skillIcon = std::make_shared<rt::Bitmap>();
    skillIcon->setX(430);
    skillIcon->setY(330);
    skin->addChild(skillIcon);
}

void HeroDetailWin::setHero(HeroPtr value) {
    hero_ = std::move(value);
    const std::initializer_list<rt::TextField*> texts{
        txLife.get(),        txPhysicalDefense.get(),    txPhysicalDamage.get(),   txMagicDamage.get(),
        txMagicDefense.get(), txMoveSpeed.get(),         txInfantryLeadership.get(), txArcherLeadership.get(),
        txCavalryLeadership.get(), txJob.get(),          txSkillDesc.get()};
    // Without a hero both layers are hidden and all texts blanked, so nothing of the previous hero
    // stays. Returning here also guarantees showPicture a non-null hero_.
    if (!hero_) {
        picture->setVisible(false);
        player->setVisible(false);
        skillIcon->setBitmapData(nullptr);
        for (auto* t : texts) t->setText("");
        return;
    }
    const auto& h = *hero_;
    showPicture();
    skillIcon->setBitmapData(::utils::GameResource::getResourceByID(::utils::GameResource::SKILL_ICON_CLASS, h.skill1));
    txLife->setText(std::to_string(h.baseHeroLife));
    txPhysicalDefense->setText(std::to_string(h.basePhysicalDefense));
    txPhysicalDamage->setText(std::to_string(h.basePhysicalAttack));
    txMagicDamage->setText(std::to_string(h.baseMagicAttack));
    txMagicDefense->setText(std::to_string(h.baseMagicDefense));
    txMoveSpeed->setText(std::to_string(h.moveSpeed));
    // One step of growth is added to the base, so base 100 with growth 8 shows 108.
    txInfantryLeadership->setText(std::to_string(h.baseInfantryLeadership + h.infantryLeadershipGrowth));
    txArcherLeadership->setText(std::to_string(h.baseArcherLeadership + h.archerLeadershipGrowth));
    txCavalryLeadership->setText(std::to_string(h.baseCavalryLeadership + h.cavalryLeadershipGrowth));
    txJob->setText(h.nickname);
    // The description gets the same base attacks as the damage fields above, so the numbers in
    // both places agree.
    if (auto skill = managers::ConfigDataCache::getInstance()->getSkillByID(h.skill1))
        txSkillDesc->setText(SkillText::describe(*skill, h.basePhysicalAttack, h.baseMagicAttack));
}

void HeroDetailWin::showPicture() {
    // The hero's id is the frame number. It has to be set before bitmapData is read, or the copy
    // would be made from the frame of the hero shown before.
    player->setCurrentFrame(hero_->id);
    // Before the file has loaded there is no frame to fade: the player shows the frame as it is
    // once it arrives.
    const auto& frame = player->bitmapData();
    picture->setBitmapData(frame ? fadeCopy(*frame) : nullptr);
    // The copy stands where the player draws the frame.
    const auto& shown = static_cast<const rt::DisplayObject&>(*player);
    picture->setX(shown.x());
    picture->setY(shown.y());
    picture->setVisible(frame != nullptr);
    player->setVisible(frame == nullptr);
}

}  // namespace view::hero
