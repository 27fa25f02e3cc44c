#pragma once
// A worn slot view: the whole view is one tap target; the item's icon at 1.2 scale and "+level"
// once strengthened. It shows its item only while the item has a serial (a cleared worn slot
// shows empty). It has no highlight: it always takes taps.
#include <memory>

#include "model/item/EquipVo.h"
#include "model/item/IEquipItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "view/item/EquipIcon.h"

namespace view::item {

class HeroEquipItem : public rt::Sprite, public model::item::IEquipItem {
public:
    static constexpr double ICON_SCALE = 1.2;
    static constexpr double SIZE = 64 * ICON_SCALE;
    HeroEquipItem();

    std::shared_ptr<model::item::EquipVo> equip() const override { return equip_; }
    void setEquip(std::shared_ptr<model::item::EquipVo> value) override;
    bool selected() const override { return true; }
    void setSelected(bool) override {}

    std::shared_ptr<EquipIcon> icon;
    std::shared_ptr<rt::Bitmap> level;

private:
    std::shared_ptr<model::item::EquipVo> equip_;
};

}  // namespace view::item
