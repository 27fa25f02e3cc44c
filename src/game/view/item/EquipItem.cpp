/*
 * Draws one item cell in three layers: highlight, icon and level number. setEquip refills the icon
 * and the number together, while setSelected only toggles the highlight.
 */
#include "view/item/EquipItem.h"

#include "com/mirastel/utils/BitmapNumeric.h"
#include "utils/GameResource.h"

namespace view::item {

EquipItem::EquipItem() {
    setName("EquipItem");
    highlight = std::make_shared<rt::Bitmap>(::utils::GameResource::getBitmapResource(std::string(SELECTED_CLASS)));
    highlight->setX(-SELECTED_OFFSET);
    highlight->setY(-SELECTED_OFFSET);
    highlight->setVisible(false);
    highlight->setMouseEnabled(false);
    // Added first, so it is drawn beneath the icon and the number.
    addChild(highlight);
    icon = std::make_shared<EquipIcon>();
    addChild(icon);
    level = std::make_shared<rt::Bitmap>();
    level->setMouseEnabled(false);
    addChild(level);
    setButtonMode(true);
    // Taps hit the cell itself, not the icon inside it.
    setMouseChildren(false);
}

void EquipItem::setEquip(std::shared_ptr<model::item::EquipVo> value) {
    equip_ = std::move(value);
    icon->setEquip(equip_);
    const bool strengthened = equip_ && equip_->strengthLevel > 0;
    level->setBitmapData(strengthened ? com::mirastel::utils::BitmapNumeric::generate("+" + std::to_string(equip_->strengthLevel))
                                      : nullptr);
    // A number 20 wide starts at 64 - 20 = 44; without one x falls back to 0.
    level->setX(level->bitmapData() ? ICON_SIZE - level->bitmapData()->width() : 0);
    level->setY(0);
}

void EquipItem::setSelected(bool value) {
    selected_ = value;
    highlight->setVisible(value);
}

}  // namespace view::item
