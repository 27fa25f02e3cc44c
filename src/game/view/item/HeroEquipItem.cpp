/*
 * Draws one worn slot in a frame of fixed size and refills its icon and level picture from the
 * item that setEquip receives.
 */
#include "view/item/HeroEquipItem.h"

#include "com/mirastel/utils/BitmapNumeric.h"

namespace view::item {

HeroEquipItem::HeroEquipItem() {
    setName("HeroEquipItem");
    // The empty slot's frame is also its tap area.
    graphics().beginFill(0x000000, 0.35);
    graphics().drawRect(0, 0, SIZE, SIZE);
    graphics().endFill();
    setButtonMode(true);
    setMouseChildren(false);
    icon = std::make_shared<EquipIcon>();
    icon->setScaleX(ICON_SCALE);
    icon->setScaleY(ICON_SCALE);
    addChild(icon);
    level = std::make_shared<rt::Bitmap>();
    addChild(level);
}

void HeroEquipItem::setEquip(std::shared_ptr<model::item::EquipVo> value) {
    equip_ = std::move(value);
    const bool filled = equip_ && equip_->serial.has_value();
    icon->setEquip(filled ? equip_ : nullptr);
    const bool strengthened = filled && equip_->strengthLevel > 0;
    level->setBitmapData(strengthened ? com::mirastel::utils::BitmapNumeric::generate("+" + std::to_string(equip_->strengthLevel))
                                      : nullptr);
    // Right-aligns the level picture: the frame is 64 * 1.2 = 76.8 wide, so a picture 30 wide
    // starts at 46.8. The picture must be set first, because its width is read here.
    level->setX(level->bitmapData() ? SIZE - level->bitmapData()->width() : 0);
}

}  // namespace view::item
