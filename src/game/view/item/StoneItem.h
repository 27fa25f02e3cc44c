#pragma once
// One gem in a hole of the inlay page: the quality background, the gem's picture and the common
// border, bottom to top. Nothing shows for no row or a row whose id is not above 0.
#include <memory>

#include "model/config/item/EquipTypeVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::item {

class StoneItem : public rt::Sprite {
public:
    static constexpr const char* BORDER_CLASS = "EquipIconBorder";

    StoneItem();

    const std::shared_ptr<model::config::item::EquipTypeVo>& equip() const { return equip_; }
    void setEquip(std::shared_ptr<model::config::item::EquipTypeVo> value);

    std::shared_ptr<rt::Bitmap> background, picture, border;

private:
    std::shared_ptr<model::config::item::EquipTypeVo> equip_;
};

}  // namespace view::item
