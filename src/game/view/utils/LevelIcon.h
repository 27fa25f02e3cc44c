#pragma once
// A level shown as a row of icons: 1-4 stars, then 1-4 moons, then suns from level 9 on.
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

namespace view::utils {

class LevelIcon : public rt::Shape {
public:
    static constexpr const char* STAR_CLASS = "com.mirastel.ui.icon.StarIcon";
    static constexpr const char* MOON_CLASS = "com.mirastel.ui.icon.MoonIcon";
    static constexpr const char* SUN_CLASS = "com.mirastel.ui.icon.SunIcon";
    static rt::BitmapDataPtr STAR();
    static rt::BitmapDataPtr MOON();
    static rt::BitmapDataPtr SUN();

    int level() const { return _level; }
    void setLevel(int v);

private:
    void updateLevel();
    int _level = 0;
};

}  // namespace view::utils
