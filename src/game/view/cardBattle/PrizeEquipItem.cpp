/*
 * Stacks an equipment icon on a square and adds or removes the mark as the selection changes.
 */
#include "view/cardBattle/PrizeEquipItem.h"

#include <string>

#include "utils/GameResource.h"
#include "view/item/EquipIcon.h"

namespace view::cardBattle {

PrizeEquipItem::PrizeEquipItem() {
    setName("PrizeEquipItem");
    setMouseChildren(false);
    addChild(std::make_shared<rt::Bitmap>(utils::GameResource::getBitmapResource(std::string(SQUARE))));
    icon_ = std::make_shared<view::item::EquipIcon>();
    addChild(icon_);
}

void PrizeEquipItem::setEquip(EquipPtr value) {
    equip_ = std::move(value);
    icon_->setEquip(equip_);
}

void PrizeEquipItem::setSelected(bool value) {
    selected_ = value;
    if (value) {
        // The mark is created on first selection and kept for reuse, so mark() is null until then.
        if (!mark_) {
            mark_ = std::make_shared<rt::Bitmap>(utils::GameResource::getBitmapResource(std::string(ABANDON_ICON)));
            mark_->setX(MARK_X);
            mark_->setY(MARK_Y);
        }
        addChild(mark_);
    } else if (mark_ && mark_->parent() == this) {
        // The parent check makes clearing an unmarked item harmless.
        removeChild(mark_.get());
    }
}

}  // namespace view::cardBattle
