#pragma once
// One frame of a frame table: its picture and where its top-left corner lies from the origin.
#include <memory>

#include "platform/image/RgbaImage.h"

namespace model::swf {

struct BitAndPos {
    std::shared_ptr<const rt::RgbaImage> bmpData;
    double x = 0;
    double y = 0;
};

}  // namespace model::swf
