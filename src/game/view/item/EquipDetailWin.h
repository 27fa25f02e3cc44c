#pragma once
// Stand-in of the item detail pop-up until the equipment views exist: it keeps the item shown.
#include <memory>

#include "model/item/EquipVo.h"
#include "platform/display/Sprite.h"

namespace view::item {

class EquipDetailWin : public rt::Sprite {
public:
    EquipDetailWin() { setName("EquipDetailWin"); }

    const std::shared_ptr<model::item::EquipVo>& equip() const { return equip_; }
    void setEquip(std::shared_ptr<model::item::EquipVo> value) { equip_ = std::move(value); }

private:
    std::shared_ptr<model::item::EquipVo> equip_;
};

}  // namespace view::item
