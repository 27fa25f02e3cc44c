#pragma once
// A row of star slots: `level` full stars out of `maxLevel` slots, 60 px each, the slots 55 px apart
// from x 7 (they overlap by 5 px; the image clips what passes its right edge). Used by the king
// window, the king banner and the town hall panel.
#include <cstdint>

#include "platform/display/Bitmap.h"

namespace view::king {

class StarLevelIcon : public rt::Bitmap {
public:
    static constexpr const char* FULL_STAR = "com.mirastel.ui.king.FullStar";
    static constexpr const char* EMPTY_STAR = "com.mirastel.ui.king.EmptyStar";
    static constexpr int SLOT_WIDTH = 60, SLOT_STEP = 55, FIRST_SLOT_X = 7;

    // Redraws only when either value changes; a maxLevel of 0 shows nothing.
    void setLevel(int32_t level, int32_t maxLevel);
    int32_t level() const { return level_; }
    int32_t maxLevel() const { return maxLevel_; }
    // Redraws so far (tests read it).
    int drawCount() const { return draws_; }

private:
    int32_t level_ = 0, maxLevel_ = 0;
    int draws_ = 0;
};

}  // namespace view::king
