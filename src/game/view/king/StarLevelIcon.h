#pragma once
// A row of star slots: `level` full stars followed by empty ones up to `maxLevel` slots.
#include <cstdint>

#include "platform/display/Bitmap.h"

namespace view::king {

class StarLevelIcon : public rt::Bitmap {
public:
    static constexpr const char* FULL_STAR = "FullStar";
    static constexpr const char* EMPTY_STAR = "EmptyStar";

    // Slots past the level are empty; a level above maxLevel fills every slot.
    void setLevel(int32_t level, int32_t maxLevel);
    int32_t level() const { return level_; }
    int32_t maxLevel() const { return maxLevel_; }

private:
    int32_t level_ = 0;
    int32_t maxLevel_ = 0;
};

}  // namespace view::king
