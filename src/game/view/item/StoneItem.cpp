/*
 * Stacks three bitmaps for one gem and fills or empties them together in setEquip, so a slot does
 * not mix layers of two gems.
 */
#include "view/item/StoneItem.h"

#include <string>

#include "enum/EquipQualityEnum.h"
#include "utils/GameResource.h"

namespace view::item {

StoneItem::StoneItem()
    : background(std::make_shared<rt::Bitmap>()), picture(std::make_shared<rt::Bitmap>()), border(std::make_shared<rt::Bitmap>()) {
    setName("StoneItem");
    // The order of adding is the drawing order, so the border must stay last.
    for (const auto& layer : {background, picture, border}) addChild(layer);
}

void StoneItem::setEquip(std::shared_ptr<model::config::item::EquipTypeVo> value) {
    using ::utils::GameResource;
    // The row is kept as given: equip() still returns a row with id 0 although nothing is drawn
    // for it.
    equip_ = std::move(value);
    if (!equip_ || equip_->id <= 0) {
        for (const auto& layer : {background, picture, border}) layer->setBitmapData(nullptr);
        return;
    }
    background->setBitmapData(GameResource::getBitmapResource(enums::EquipQualityEnum::getIconBackground(equip_->quality)));
    picture->setBitmapData(GameResource::getResourceByName(GameResource::EQUIP_ICON_CLASS, equip_->icon));
    border->setBitmapData(GameResource::getBitmapResource(std::string(BORDER_CLASS)));
}

}  // namespace view::item
