#pragma once
// A potion's card: its name, description and picture, and a GET button that asks for the potion
// on every tap (the server decides whether one is left).
#include <memory>

#include "model/config/item/EquipTypeVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::utils {
class BitmapButton;
}

namespace view::activity {

class PotionCardView : public rt::Sprite {
public:
    using Row = std::shared_ptr<model::config::item::EquipTypeVo>;
    static constexpr const char* SKIN = "PotionCard";

    PotionCardView();

    const Row& equip() const { return equip_; }
    void setEquip(Row row);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txName, txPotionDesc;
    std::shared_ptr<rt::Bitmap> picture;
    std::shared_ptr<view::utils::BitmapButton> pbGet;

private:
    Row equip_;
};

}  // namespace view::activity
