#pragma once
// Stand-in of a worn-item slot until the equipment views exist: the item's icon and its
// strengthening level as "+n"; nothing for an empty slot. The slot is a tap target of its own.
#include <memory>

#include "model/item/EquipVo.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/item/EquipIcon.h"

namespace view::item {

class HeroEquipItem : public rt::Sprite {
public:
    static constexpr int SIZE = 56;
    HeroEquipItem();

    const std::shared_ptr<model::item::EquipVo>& equip() const { return equip_; }
    void setEquip(std::shared_ptr<model::item::EquipVo> value);

    std::shared_ptr<EquipIcon> icon;
    std::shared_ptr<rt::TextField> txLevel;

private:
    std::shared_ptr<model::item::EquipVo> equip_;
};

}  // namespace view::item
