#pragma once
// Stand-in of the item icon until the equipment views exist: the item's picture by its type id
// (GameResource::EQUIP_ICON_CLASS + id), nothing for id 0 or an id without a picture. `blink`
// only keeps its flag here; the star comes with the real icon.
#include <cstdint>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::item {

class EquipIcon : public rt::Sprite {
public:
    EquipIcon();

    int32_t equipID() const { return equipID_; }
    void setEquipID(int32_t id);
    bool blink() const { return blink_; }
    void setBlink(bool on) { blink_ = on; }

private:
    std::shared_ptr<rt::Bitmap> picture_;
    int32_t equipID_ = 0;
    bool blink_ = false;
};

}  // namespace view::item
