#pragma once
// The attributes that heroes, equipment, stones and equipment sets name, 1 to 11.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/BitmapData.h"

namespace enums {

class AttributeEnum {
public:
    static constexpr int32_t SKILL_PHYSICAL_ATTACK = 1;
    static constexpr int32_t SKILL_MAGIC_ATTACK = 2;
    static constexpr int32_t PHYSICAL_DEFENSE = 3;
    static constexpr int32_t MAGIC_DEFENSE = 4;
    static constexpr int32_t MOVE_SPEED = 5;
    static constexpr int32_t INFANTRY_LEADERSHIP = 6;
    static constexpr int32_t CAVALRY_LEADERSHIP = 7;
    static constexpr int32_t ARCHER_LEADERSHIP = 8;
    static constexpr int32_t SKILL_PHYSICAL_MAGIC_ATTACK = 9;
    static constexpr int32_t PHYSICAL_ATTACK = 10;
    static constexpr int32_t LIFE = 11;
    static constexpr int32_t COUNT = 11;

    static constexpr const char* ICON_PACKAGE = "com.mirastel.ui.hero.";
    static constexpr const char* DESC_FILE = "Attribute";
    // The attribute's name: its line of "Attribute.txt"; none when the pack has no such line.
    static std::optional<std::string> getDescByAttribute(int32_t id);
    // The attribute's icon, one shared bitmap per attribute built on first use; null outside 1..11.
    static rt::BitmapDataPtr getIconByAttribute(int32_t id);
    // The icon's class name (without package); null outside 1..11.
    static const char* getIconClass(int32_t id);
};

}  // namespace enums
