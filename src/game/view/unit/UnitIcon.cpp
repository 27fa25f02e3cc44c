/*
 * Loads a troop picture by id and centres the level marks over it.
 */
#include "view/unit/UnitIcon.h"

#include "utils/GameResource.h"

namespace view::unit {

UnitIcon::UnitIcon() {
    setName("UnitIcon");
    setMouseEnabled(false);
    setMouseChildren(false);
    picture = std::make_shared<rt::Bitmap>();
    addChild(picture);
    levelIcon = std::make_shared<view::utils::LevelIcon>();
    levelIcon->setY(-8);
    addChild(levelIcon);
}

void UnitIcon::setIcon(int32_t value) {
    // Setting the same id again skips the resource lookup; an id of 0 or less leaves the picture
    // empty.
    if (value == icon_) return;
    icon_ = value;
    picture->setBitmapData(value > 0 ? ::utils::GameResource::getResourceByID(::utils::GameResource::UNIT_ICON_CLASS, value)
                                     : nullptr);
}

void UnitIcon::setLevel(int32_t value) {
    levelIcon->setLevel(value);
    // Marks run from 1 to 4 and start over: level 5 has one, at x = (77 - 19) / 2 = 29, and level
    // 8 has four, at x = 0.5.
    int marks = value % 4;
    if (marks == 0) marks = 4;
    levelIcon->setX((PICTURE_WIDTH - marks * MARK_WIDTH) / 2.0);
}

}  // namespace view::unit
