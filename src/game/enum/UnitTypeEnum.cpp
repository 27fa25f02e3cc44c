/*
 * Finds the two pictures that stand for a troop class. The background is loaded by a name built
 * here, while the icon is borrowed from the leadership attribute of the same class, so a change to
 * that attribute's icon shows up here too.
 */
#include "enum/UnitTypeEnum.h"

#include <string>

#include "enum/AttributeEnum.h"
#include "utils/GameResource.h"

namespace enums {

rt::BitmapDataPtr UnitTypeEnum::getBackground(int32_t type) {
    const char* name = nullptr;
    switch (type) {
        case INFANTRY: name = "InfantryBackground"; break;
        case CAVALRY: name = "CavalryBackground"; break;
        case ARCHER: name = "ArcherBackground"; break;
        default: return nullptr;
    }
    // INFANTRY, for example, asks for "com.mirastel.ui.unit.InfantryBackground".
    return utils::GameResource::getBitmapResource(std::string(BACKGROUND_PACKAGE) + name);
}

rt::BitmapDataPtr UnitTypeEnum::getTypeIcon(int32_t type) {
    switch (type) {
        case INFANTRY: return AttributeEnum::getIconByAttribute(AttributeEnum::INFANTRY_LEADERSHIP);
        case CAVALRY: return AttributeEnum::getIconByAttribute(AttributeEnum::CAVALRY_LEADERSHIP);
        case ARCHER: return AttributeEnum::getIconByAttribute(AttributeEnum::ARCHER_LEADERSHIP);
        default: return nullptr;
    }
}

}  // namespace enums
