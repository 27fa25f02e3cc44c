#pragma once
// Stand-in of the hero book's strengthen page until the equipment views exist: it keeps the item it was given
// (none allowed) and shows its name.
#include <memory>

#include "model/item/EquipVo.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::item {

class EquipStrengthenWin : public rt::Sprite {
public:
    EquipStrengthenWin();

    const std::shared_ptr<model::item::EquipVo>& equip() const { return equip_; }
    void setEquip(std::shared_ptr<model::item::EquipVo> value);

    std::shared_ptr<rt::TextField> txName;

private:
    std::shared_ptr<model::item::EquipVo> equip_;
};

}  // namespace view::item
