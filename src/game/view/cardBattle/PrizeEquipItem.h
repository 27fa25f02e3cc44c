#pragma once
// One dropped item in the end window's prize strip: the item's icon over a translucent square,
// and, while marked to be left behind, the abandon mark. Takes clicks as one object.
#include <memory>

#include "model/config/item/EquipTypeVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::item {
class EquipIcon;
}

namespace view::cardBattle {

class PrizeEquipItem : public rt::Sprite {
public:
    using EquipPtr = std::shared_ptr<model::config::item::EquipTypeVo>;
    static constexpr const char* SQUARE = "com.mirastel.ui.cardBattle.WhiteTransparentSquare";
    static constexpr const char* ABANDON_ICON = "com.mirastel.ui.cardBattle.BattleEndAbandonIcon";
    static constexpr double MARK_X = 7;
    static constexpr double MARK_Y = 3;

    PrizeEquipItem();

    const EquipPtr& equip() const { return equip_; }
    void setEquip(EquipPtr value);
    // true marks the prize to be left behind.
    bool selected() const { return selected_; }
    void setSelected(bool value);

    const std::shared_ptr<view::item::EquipIcon>& icon() const { return icon_; }
    const std::shared_ptr<rt::Bitmap>& mark() const { return mark_; }

private:
    EquipPtr equip_;
    bool selected_ = false;
    std::shared_ptr<view::item::EquipIcon> icon_;
    std::shared_ptr<rt::Bitmap> mark_;
};

}  // namespace view::cardBattle
