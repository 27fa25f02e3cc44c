#pragma once
// One frame of a frame table: its picture and where its top-left corner lies from the origin.
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/image/RgbaImage.h"

namespace model::swf {

struct BitAndPos {
    BitAndPos() = default;
    BitAndPos(std::shared_ptr<const rt::RgbaImage> bmp, double x_, double y_) : bmpData(std::move(bmp)), x(x_), y(y_) {}

    std::shared_ptr<const rt::RgbaImage> bmpData;
    double x = 0;
    double y = 0;

    // The picture as display pixels, converted on first use and then shared by every player of
    // the table (players only show it, never change it). Null without a picture.
    const rt::BitmapDataPtr& bitmap() const;

private:
    mutable rt::BitmapDataPtr bitmapCache;
};

}  // namespace model::swf
