#pragma once
// A loaded effect file: its root holds the frames as children in frame order. A child is a bitmap
// placed at (x, y) from the effect's origin, or an empty child (no picture).
#include <memory>
#include <vector>

#include "platform/image/RgbaImage.h"

namespace model::swf {

struct MovieChild {
    std::shared_ptr<const rt::RgbaImage> bitmap;  // null: not a bitmap
    double x = 0;
    double y = 0;
    bool isBitmap() const { return static_cast<bool>(bitmap); }
};

struct EffectMovie {
    std::vector<MovieChild> children;
    int numChildren() const { return static_cast<int>(children.size()); }
};

}  // namespace model::swf
