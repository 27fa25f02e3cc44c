#include "view/item/EquipIcon.h"

#include "utils/GameResource.h"

namespace view::item {

EquipIcon::EquipIcon() : picture_(std::make_shared<rt::Bitmap>()) { addChild(picture_); }

void EquipIcon::setEquipID(int32_t id) {
    equipID_ = id;
    picture_->setBitmapData(id > 0 ? utils::GameResource::getResourceByID(utils::GameResource::EQUIP_ICON_CLASS, id)
                                   : nullptr);
}

}  // namespace view::item
