#include "view/item/HeroEquipItem.h"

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
    icon->setX(4);
    icon->setY(4);
    addChild(icon);
    txLevel = rt::TextField::create();
    txLevel->setDefaultTextFormat(rt::TextFormat("黑体", 14, 0x00FF00));
    txLevel->setWidth(SIZE);
    txLevel->setHeight(20);
    txLevel->setY(SIZE - 20);
    addChild(txLevel);
}

void HeroEquipItem::setEquip(std::shared_ptr<model::item::EquipVo> value) {
    equip_ = std::move(value);
    const bool worn = equip_ && equip_->id != 0 && equip_->id != -1;
    icon->setEquip(worn ? equip_ : nullptr);
    txLevel->setText(worn && equip_->strengthLevel > 0 ? "+" + std::to_string(equip_->strengthLevel) : "");
}

}  // namespace view::item
