/*
 * Composes the whole star row into one bitmap and replaces it when the level or the maximum
 * changes.
 */
#include "view/king/StarLevelIcon.h"

#include <algorithm>

#include "platform/assets/AssetLibrary.h"

namespace view::king {

void StarLevelIcon::setLevel(int32_t level, int32_t maxLevel) {
    // Both values start at 0, so a first call with 0, 0 returns here without counting as a draw.
    if (level == level_ && maxLevel == maxLevel_) return;
    level_ = level;
    maxLevel_ = maxLevel;
    ++draws_;
    // A count from outside is bounded, so a wrong row never asks for a huge picture.
    const int slots = std::clamp(maxLevel, 0, 100);
    if (slots == 0) {
        setBitmapData(nullptr);
        return;
    }
    const rt::BitmapDataPtr full = rt::AssetLibrary::getBitmap(FULL_STAR);
    const rt::BitmapDataPtr empty = rt::AssetLibrary::getBitmap(EMPTY_STAR);
    auto image = rt::BitmapData::create(SLOT_WIDTH * slots, full->height(), true, 0x00000000);
    for (int i = 0; i < slots; ++i) {
        // A level above the slot count fills every slot; a negative one leaves all empty. Three
        // slots start at x 7, 62 and 117 in a 180 px image.
        const auto& star = i < level ? full : empty;
        image->copyPixels(*star, rt::Rect{0, 0, SLOT_WIDTH, static_cast<double>(star->height())},
                          rt::Point{static_cast<double>(FIRST_SLOT_X + SLOT_STEP * i), 0}, true);
    }
    setBitmapData(image);
}

}  // namespace view::king
