#pragma once
// The panel beside the end window's prize strip: the name, up to two attributes and the set
// bonuses of the prize under the strip's selection. Ignores the mouse.
#include <array>
#include <memory>

#include "model/config/item/EquipTypeVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/hero/AttributeItem.h"

namespace view::cardBattle {

class PrizeEquipInfo : public rt::Sprite {
public:
    using EquipPtr = std::shared_ptr<model::config::item::EquipTypeVo>;
    static constexpr const char* SKIN = "PrizeEquipInfoSkin";
    static constexpr double ATTRIBUTE_SPACE = 140;

    PrizeEquipInfo();

    const EquipPtr& equip() const { return equip_; }
    void setEquip(EquipPtr value);

    const std::shared_ptr<rt::TextField>& txEquipName() const { return txEquipName_; }
    const std::shared_ptr<rt::TextField>& txSets() const { return txSets_; }
    const std::array<std::shared_ptr<view::hero::AttributeItem>, 3>& attributes() const { return attributes_; }
    const std::array<std::shared_ptr<view::hero::AttributeItem>, 2>& setBonuses() const { return setBonuses_; }

private:
    void showSets(int32_t setsID);

    EquipPtr equip_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txEquipName_, txSets_;
    std::array<std::shared_ptr<view::hero::AttributeItem>, 3> attributes_;
    std::array<std::shared_ptr<view::hero::AttributeItem>, 2> setBonuses_;
};

}  // namespace view::cardBattle
