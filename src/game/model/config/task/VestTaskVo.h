#pragma once
// The reward boxes of one building mission ("VestTask.txt", position = mission - 1; mission n belongs
// to the building type with id n): four ascending level thresholds and the box of each.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::task {

class VestTaskVo : public RowOf<VestTaskVo> {
public:
    int32_t name = 0;
    int32_t level1 = 0;
    int32_t level2 = 0;
    int32_t level3 = 0;
    int32_t level4 = 0;
    int32_t box1 = 0;
    int32_t box2 = 0;
    int32_t box3 = 0;
    int32_t box4 = 0;

    // The item type id of the reward box for a building level: box1 up to level1, box2 up to
    // level2, box3 up to level3, else box4 (also above level4).
    int32_t getRequestBox(int32_t level) const;

    static const FieldTable& fields();
};

}  // namespace model::config::task
