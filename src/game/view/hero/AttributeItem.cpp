/*
 * Keeps an attribute's icon and its number in step: the setters store a field and call draw, which
 * rebuilds both bitmaps from all four fields, so they may be called in any order.
 */
#include "view/hero/AttributeItem.h"

#include <cmath>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/AttributeEnum.h"
#include "model/global/GameConst.h"

namespace view::hero {

AttributeItem::AttributeItem() {
    setName("AttributeItem");
    setMouseEnabled(false);
    setMouseChildren(false);
    icon = std::make_shared<rt::Bitmap>();
    number = std::make_shared<rt::Bitmap>();
    number->setY(NUMBER_Y);
    addChild(icon);
    addChild(number);
}

void AttributeItem::setAttribute(int32_t value) {
    if (value == attribute_) return;
    attribute_ = value;
    draw();
}

void AttributeItem::setValue(int32_t value) {
    if (value == value_) return;
    value_ = value;
    draw();
}

void AttributeItem::setShowAdd(bool value) {
    if (value == showAdd_) return;
    showAdd_ = value;
    draw();
}

void AttributeItem::setTextColor(uint32_t value) {
    if (value == textColor_) return;
    textColor_ = value;
    draw();
}

void AttributeItem::draw() {
    icon->setBitmapData(enums::AttributeEnum::getIconByAttribute(attribute_));
    // Without an icon the number goes too, while the value and colour stay stored for the next
    // attribute that has one.
    if (!icon->bitmapData()) {
        number->setBitmapData(nullptr);
        return;
    }
    number->setBitmapData(
        com::mirastel::utils::BitmapNumeric::generate((showAdd_ ? "+" : "") + std::to_string(value_)));
    if (textColor_ == 0xFFFFFF) {
        number->setColorTransform(model::global::GameConst::NORMAL_COLOR);
    } else {
        rt::ColorTransform tint;
        // Each byte becomes a factor from 0 to 1: 0xFF8000 gives 1.0, about 0.5 and 0.
        tint.redMultiplier = ((textColor_ >> 16) & 0xFF) / 255.0;
        tint.greenMultiplier = ((textColor_ >> 8) & 0xFF) / 255.0;
        tint.blueMultiplier = (textColor_ & 0xFF) / 255.0;
        number->setColorTransform(tint);
    }
    const int width = number->bitmapData() ? number->bitmapData()->width() : 0;
    // Rounding down keeps the digits on a whole pixel: 45 wide gives 57.5, so 57.
    number->setX(std::floor((NUMBER_BOX - width) / 2.0));
}

}  // namespace view::hero
