/*
 * Binds the columns of the building type table to their members, naming each one explicitly.
 */
#include "model/config/building/BuildingVo.h"

namespace model::config::building {

const FieldTable& BuildingVo::fields() {
    static const FieldTable table{
        field("id", &BuildingVo::id),
        field("name", &BuildingVo::name),
        field("buildLimit", &BuildingVo::buildLimit),
        field("canBuild", &BuildingVo::canBuild),
        field("canDel", &BuildingVo::canDel),
        field("fixedPosition", &BuildingVo::fixedPosition),
        field("icon", &BuildingVo::icon),
        field("description", &BuildingVo::description),
        field("mission", &BuildingVo::mission),
    };
    return table;
}

}  // namespace model::config::building
