#pragma once
// One star count ("StarLevel.txt", position = stars - 1). The player's build speed is 100 plus the
// buildSpeed of the current star count's row, and 100 without stars or without a row.
#include <cstdint>
#include <memory>

#include "model/config/RowOf.h"

namespace model::config::king {

class StarLevelVo : public RowOf<StarLevelVo> {
public:
    static constexpr int32_t BASE_BUILD_SPEED = 100;

    int32_t level = 0;
    int32_t buildSpeed = 0;  // percent points

    // The build speed in percent for a star row (none: no stars, or no row for them).
    static int32_t getBuildSpeed(const std::shared_ptr<StarLevelVo>& row) {
        return BASE_BUILD_SPEED + (row ? row->buildSpeed : 0);
    }

    static const FieldTable& fields();
};

}  // namespace model::config::king
