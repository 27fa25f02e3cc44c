#include "view/item/EquipStrengthenWin.h"

namespace view::item {

EquipStrengthenWin::EquipStrengthenWin() {
    setName("EquipStrengthenWin");
    txName = rt::TextField::create();
    txName->setDefaultTextFormat(rt::TextFormat("黑体", 24, 0xFFFFFF));
    txName->setWidth(400);
    txName->setHeight(32);
    txName->setX(200);
    txName->setY(120);
    txName->setMouseEnabled(false);
    addChild(txName);
}

void EquipStrengthenWin::setEquip(std::shared_ptr<model::item::EquipVo> value) {
    equip_ = std::move(value);
    txName->setText(equip_ ? equip_->name : "");
}

}  // namespace view::item
