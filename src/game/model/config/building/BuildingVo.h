/*
 * Describes a building type as a whole, apart from the per-level rows derived from BuildingBase.
 */
#pragma once
// One building type ("Build/AllBuild.txt", keyed by id).
#include <cstdint>
#include <string>

#include "model/config/ConfigRow.h"

namespace model::config::building {

class BuildingVo : public ConfigRow {
public:
    int32_t id = 0;
    std::string name;
    int32_t buildLimit = 0;
    bool canBuild = false;
    bool canDel = false;
    bool fixedPosition = false;
    int32_t icon = 0;
    std::string description;
    std::string mission;

    static const FieldTable& fields();
    // Gives code that holds only a ConfigRow the table of the actual class.
    const FieldTable& fieldTable() const override { return fields(); }
};

}  // namespace model::config::building
