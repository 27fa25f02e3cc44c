#pragma once
// One king (player) level ("KingPro.txt", position = level - 1).
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::king {

class KingVo : public RowOf<KingVo> {
public:
    int32_t level = 0;
    std::string name;  // title of the level
    int32_t maxExp = 0;
    int32_t maxStarLevel = 0;
    int32_t maxPhysicalPower = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::king
