/*
 * setLevel stores the level and redraws the shape as a single rectangle filled with a repeating
 * star, moon or sun bitmap.
 */
#include "view/utils/LevelIcon.h"

#include "platform/assets/AssetLibrary.h"

namespace view::utils {

rt::BitmapDataPtr LevelIcon::STAR() {
    // The lookup runs once and its result is kept, even a null one, so the asset has to be
    // available before the first call.
    static rt::BitmapDataPtr b = rt::AssetLibrary::getBitmap(STAR_CLASS);
    return b;
}
rt::BitmapDataPtr LevelIcon::MOON() {
    static rt::BitmapDataPtr b = rt::AssetLibrary::getBitmap(MOON_CLASS);
    return b;
}
rt::BitmapDataPtr LevelIcon::SUN() {
    static rt::BitmapDataPtr b = rt::AssetLibrary::getBitmap(SUN_CLASS);
    return b;
}

void LevelIcon::setLevel(int v) {
    if (v < 0) v = 0;
    if (v == _level) return;
    _level = v;
    updateLevel();
}

void LevelIcon::updateLevel() {
    auto& g = graphics();
    g.clear();
    if (_level <= 0) return;
    rt::BitmapDataPtr star = STAR();
    rt::BitmapDataPtr icon;
    int count;
    // Level 6 gives 2 moons and level 11 gives 3 suns; the number of suns has no upper limit.
    if (_level <= 4) icon = star, count = _level;
    else if (_level <= 8) icon = MOON(), count = _level - 4;
    else icon = SUN(), count = _level - 8;
    if (!icon || !star) return;
    g.beginBitmapFill(icon, rt::Matrix{}, true);
    // The star's height is used for each kind of icon, which keeps the row equally tall at all
    // levels.
    g.drawRect(0, 0, double(count) * icon->width(), star->height());
    g.endFill();
}

}  // namespace view::utils
