#pragma once
// A bag slot view: the item's icon, "+level" in digit bitmaps right-aligned to the icon's right
// edge once strengthened, and the selection highlight (20 px up and left) while selected.
#include <memory>

#include "model/item/EquipVo.h"
#include "model/item/IEquipItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "view/item/EquipIcon.h"

namespace view::item {

class EquipItem : public rt::Sprite, public model::item::IEquipItem {
public:
    static constexpr const char* SELECTED_CLASS = "com.mirastel.item.equip.SelectedEffect";
    static constexpr double ICON_SIZE = 64;
    static constexpr double SELECTED_OFFSET = 20;

    EquipItem();

    std::shared_ptr<model::item::EquipVo> equip() const override { return equip_; }
    void setEquip(std::shared_ptr<model::item::EquipVo> value) override;
    bool selected() const override { return selected_; }
    void setSelected(bool value) override;

    std::shared_ptr<EquipIcon> icon;
    // The strengthening number ("+n"), shown above level 0.
    std::shared_ptr<rt::Bitmap> level;
    std::shared_ptr<rt::Bitmap> highlight;

private:
    std::shared_ptr<model::item::EquipVo> equip_;
    bool selected_ = false;
};

}  // namespace view::item
