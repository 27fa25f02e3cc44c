#include "view/king/StarLevelIcon.h"

#include <algorithm>

#include "platform/assets/AssetLibrary.h"

namespace view::king {

void StarLevelIcon::setLevel(int32_t level, int32_t maxLevel) {
    level_ = level;
    maxLevel_ = maxLevel;
    static const auto full = rt::AssetLibrary::getBitmap(FULL_STAR);
    static const auto empty = rt::AssetLibrary::getBitmap(EMPTY_STAR);
    // A slot count from the tables, kept to a row that fits any window.
    const int slots = std::clamp(maxLevel, 0, 20);
    if (slots == 0 || !full || !empty) {
        setBitmapData(nullptr);
        return;
    }
    const int w = full->width(), h = full->height();
    auto row = rt::BitmapData::create(w * slots, h, true, 0);
    for (int i = 0; i < slots; ++i) {
        const auto& star = i < level ? full : empty;
        row->copyPixels(*star, rt::Rect{0, 0, static_cast<double>(star->width()), static_cast<double>(star->height())},
                        rt::Point{static_cast<double>(i * w), 0}, true);
    }
    setBitmapData(row);
}

}  // namespace view::king
