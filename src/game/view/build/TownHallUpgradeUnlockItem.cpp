/*
 * Draws one config row as a small building with its level by handing a building record made up on
 * the spot to the city's own MapBuilding. setUnlockBuilding may be called again on the same tile,
 * and null empties it; setSelected works apart from it and touches only the effect and the tile's
 * presses.
 */
#include "view/build/TownHallUpgradeUnlockItem.h"

#include "com/mirastel/utils/BitmapNumeric.h"
#include "effect/EffectPlayer.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "platform/assets/AssetLibrary.h"
#include "view/city/MapBuilding.h"

namespace view::build {

TownHallUpgradeUnlockItem::TownHallUpgradeUnlockItem() {
    background_ = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(BACKGROUND));
    addChild(background_);
    mapBuilding_ = std::make_shared<city::MapBuilding>();
    mapBuilding_->setIsInWindow(true);
    mapBuilding_->setMouseEnabled(false);
    mapBuilding_->setMouseChildren(false);
    mapBuilding_->setScaleX(BUILDING_SCALE);
    mapBuilding_->setScaleY(BUILDING_SCALE);
    mapBuilding_->setX(20);
    mapBuilding_->setY(25);
    addChild(mapBuilding_);
    levelImage_ = std::make_shared<rt::Bitmap>();
    levelImage_->setScaleX(LEVEL_SCALE);
    levelImage_->setScaleY(LEVEL_SCALE);
    levelImage_->setX(25);
    levelImage_->setY(80);
    addChild(levelImage_);
}

TownHallUpgradeUnlockItem::~TownHallUpgradeUnlockItem() = default;

void TownHallUpgradeUnlockItem::setUnlockBuilding(std::shared_ptr<model::config::building::BuildingBase> row) {
    unlockBuilding_ = std::move(row);
    if (!unlockBuilding_) {
        levelImage_->setBitmapData(nullptr);
        mapBuilding_->setBuilding(nullptr);
        return;
    }
    levelImage_->setBitmapData(com::mirastel::utils::BitmapNumeric::generate("Lv" + std::to_string(unlockBuilding_->level)));
    // The building need not exist in the city: the record is filled here with an id, a level and
    // an idle status.
    auto record = std::make_shared<protocol::city::BuildingMessage>();
    record->id = unlockBuilding_->buildingID();
    record->level = unlockBuilding_->level;
    record->status = enums::BuildingStatusEnum::IDLE;
    // Set on each call, because a reused tile may have shown a wall before and must lose the flag
    // for another building.
    mapBuilding_->setFlag(record->id == enums::BuildingEnum::WALL ? enums::BuildingEnum::PART_WALL_VIEW : "");
    mapBuilding_->setBuilding(record);
}

void TownHallUpgradeUnlockItem::setSelected(bool selected) {
    if (selected) {
        // The effect is created on the first selection and then kept, so a tile never selected has
        // none.
        if (!effect_) {
            effect_ = std::make_shared<effect::EffectPlayer>();
            effect_->setFrameRate(EFFECT_FRAME_RATE);
            effect_->setEffectFile(SELECTED_EFFECT);
        }
        effect_->play(true);
        // Index 0 puts the effect beneath the background and the building.
        addChildAt(effect_, 0);
    } else if (effect_ && effect_->parent() == this) {
        effect_->stop();
        removeChild(effect_.get());
    }
    setMouseEnabled(!selected);
}

}  // namespace view::build
