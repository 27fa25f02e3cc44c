/*
 * Puts the filters on the source just long enough to measure and draw it, then gives the target
 * the pixels and the position.
 */
#include "com/mirastel/utils/FilterGenerator.h"

#include <cmath>

namespace com::mirastel::utils {

void FilterGenerator::generate(rt::DisplayObject* source, rt::Bitmap* target, const rt::FilterList& filters) {
    if (!source || !target) return;
    source->setFilters(filters);
    rt::Rect bounds = source->getBounds(source);
    int w = static_cast<int>(std::floor(bounds.width)), h = static_cast<int>(std::floor(bounds.height));
    rt::BitmapDataPtr data;
    // Sides are floored first, so a width of 0.8 becomes 0 and skips the drawing, as does a size
    // above either limit.
    if (w > 0 && h > 0 && w <= rt::BitmapData::MAX_SIDE && h <= rt::BitmapData::MAX_SIDE &&
        static_cast<int64_t>(w) * h <= rt::BitmapData::MAX_PIXELS) {
        data = rt::BitmapData::create(w, h, true, 0);
        data->draw(*source, rt::Matrix::translation(-bounds.x, -bounds.y));
    }
    source->setFilters({});
    target->setX(bounds.x);
    target->setY(bounds.y);
    target->setBitmapData(data);
}

}  // namespace com::mirastel::utils
