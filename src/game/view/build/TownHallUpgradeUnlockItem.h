#pragma once
// A tile with a building as the city map draws it at a level and that level beneath; a selected
// tile plays a round border behind it and takes no presses. The panel that fills a tile may
// attach a city position to it.
#include <cstdint>
#include <memory>

#include "model/config/building/BuildingBase.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace effect {
class EffectPlayer;
}
namespace view::city {
class MapBuilding;
}

namespace view::build {

class TownHallUpgradeUnlockItem : public rt::Sprite {
public:
    static constexpr const char* BACKGROUND = "buildingBg";
    static constexpr const char* SELECTED_EFFECT = "app:/effect/roundBorderEffect.eff";
    static constexpr double EFFECT_FRAME_RATE = 8;
    static constexpr double BUILDING_SCALE = 0.3;
    static constexpr double LEVEL_SCALE = 0.8;

    TownHallUpgradeUnlockItem();
    ~TownHallUpgradeUnlockItem() override;

    const std::shared_ptr<model::config::building::BuildingBase>& unlockBuilding() const { return unlockBuilding_; }
    void setUnlockBuilding(std::shared_ptr<model::config::building::BuildingBase> row);
    void setSelected(bool selected);
    int32_t position() const { return position_; }
    void setPosition(int32_t p) { position_ = p; }

    const std::shared_ptr<city::MapBuilding>& mapBuilding() const { return mapBuilding_; }
    const std::shared_ptr<rt::Bitmap>& levelImage() const { return levelImage_; }
    const std::shared_ptr<effect::EffectPlayer>& effect() const { return effect_; }

private:
    std::shared_ptr<model::config::building::BuildingBase> unlockBuilding_;
    std::shared_ptr<rt::Bitmap> background_;
    std::shared_ptr<city::MapBuilding> mapBuilding_;
    std::shared_ptr<rt::Bitmap> levelImage_;
    std::shared_ptr<effect::EffectPlayer> effect_;
    int32_t position_ = 0;
};

}  // namespace view::build
