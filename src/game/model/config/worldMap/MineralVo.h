#pragma once
// Collection speed at world-map resource cells by town-hall level ("Mineral.txt", position = level - 1).
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::worldMap {

class MineralVo : public RowOf<MineralVo> {
public:
    int32_t level = 0;
    int32_t collectSpeed = 0;

    static const FieldTable& fields();
};

}  // namespace model::config::worldMap
