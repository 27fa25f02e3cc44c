#pragma once
// A troop's picture with its level marks 8 pixels above it, centred over the 77-pixel picture.
// Takes no mouse input.
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "view/utils/LevelIcon.h"

namespace view::unit {

class UnitIcon : public rt::Sprite {
public:
    static constexpr int PICTURE_WIDTH = 77;
    static constexpr int MARK_WIDTH = 19;

    UnitIcon();

    int32_t icon() const { return icon_; }
    void setIcon(int32_t value);
    int32_t level() const { return levelIcon->level(); }
    void setLevel(int32_t value);

    std::shared_ptr<rt::Bitmap> picture;
    std::shared_ptr<view::utils::LevelIcon> levelIcon;

private:
    int32_t icon_ = 0;
};

}  // namespace view::unit
