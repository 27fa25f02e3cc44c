#pragma once
// An attribute icon with a number in digit bitmaps, 7 pixels down and centred in a 160-pixel box
// from the icon's left edge; "+" in front with showAdd, tinted unless the colour is white. Takes no
// taps. Each setter redraws only when the value changes.
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::hero {

class AttributeItem : public rt::Sprite {
public:
    static constexpr int NUMBER_BOX = 160;
    static constexpr double NUMBER_Y = 7;

    AttributeItem();

    int32_t attribute() const { return attribute_; }
    void setAttribute(int32_t value);
    int32_t value() const { return value_; }
    void setValue(int32_t value);
    bool showAdd() const { return showAdd_; }
    void setShowAdd(bool value);
    uint32_t textColor() const { return textColor_; }
    void setTextColor(uint32_t value);

    std::shared_ptr<rt::Bitmap> icon;
    std::shared_ptr<rt::Bitmap> number;

private:
    void draw();

    int32_t attribute_ = 0;
    int32_t value_ = 0;
    bool showAdd_ = false;
    uint32_t textColor_ = 0xFFFFFF;
};

}  // namespace view::hero
