/*
 * Builds the card's parts once in the constructor; setEquip then fills or empties them and may be
 * called again to swap the potion. The row kept in equip_ joins the two: the button's listener
 * reads it at the moment of the tap, so the request carries the id of the potion last set. With no
 * row set the button stays on the card, but a tap sends nothing.
 */
#include "view/activity/PotionCardView.h"

#include <cmath>

#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/VipController.h"
#include "enum/GoodsTypeEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/utils/BitmapButton.h"

namespace view::activity {

namespace {
using model::global::GameConst;
constexpr double CARD_WIDTH = 250, PICTURE_Y = 52, BUTTON_Y = 212;
}  // namespace

PotionCardView::PotionCardView() {
    setName("PotionCardView");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txName = rt::SkinLibrary::child<rt::TextField>(*skin, "txName");
    txPotionDesc = rt::SkinLibrary::child<rt::TextField>(*skin, "txPotionDesc");
    for (const auto& t : {txName, txPotionDesc}) t->setMouseEnabled(false);
    picture = std::make_shared<rt::Bitmap>();
    picture->setY(PICTURE_Y);
    addChild(picture);

    pbGet = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbGet->setName("pbGet");
    pbGet->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
    pbGet->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    pbGet->setTextSize(16);
    pbGet->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbGet->setLabel(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::GET).value_or(""));
    // Centred by the button's own width and cut to a whole pixel: a width of 121 gives 64.5, so x
    // is 64.
    pbGet->setX(std::trunc((CARD_WIDTH - pbGet->width()) / 2));
    pbGet->setY(BUTTON_Y);
    pbGet->addEventListener(rt::MouseEvent::CLICK, this, "PotionCardView.get", [this](rt::Event&) {
        if (equip_) controller::VipController::getInstance()->getVipPotion(equip_->id);
    });
    addChild(pbGet);
}

void PotionCardView::setEquip(Row row) {
    equip_ = std::move(row);
    // A null row clears all three parts, so nothing of an earlier potion stays on the card.
    if (!equip_) {
        txName->setText("");
        txPotionDesc->setText("");
        picture->setBitmapData(nullptr);
        return;
    }
    txName->setText(equip_->name);
    txPotionDesc->setText(equip_->detail);
    // The icon number counts from 1 at POTION_PHYSICAL_POWER: that id itself gives 1, the next id
    // gives 2.
    picture->setBitmapData(::utils::GameResource::getResourceByID(
        ::utils::GameResource::POTION_ICON_CLASS, equip_->id - enums::GoodsTypeEnum::POTION_PHYSICAL_POWER + 1));
    // A missing picture counts as width 0, so the null bitmap is not read.
    const double w = picture->bitmapData() ? picture->bitmapData()->width() : 0;
    picture->setX(std::trunc((CARD_WIDTH - w) / 2));
}

}  // namespace view::activity
