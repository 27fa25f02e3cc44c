/*
 * Looks up an attribute's name, icon class and icon bitmap by id; the icon lookups turn ids 1 to
 * 11 into array indexes 0 to 10, while the name lookup passes the id on without a range check.
 */
#include "enum/AttributeEnum.h"

#include <array>

#include "managers/LanguageManager.h"
#include "utils/GameResource.h"

namespace enums {
namespace {
// An entry's position is its id minus 1, so the order matters: id 5 reads entry 4, AttrMoveSpeed.
constexpr std::array<const char*, AttributeEnum::COUNT> kIcons = {
    "AttrSkillPhysicalAttack", "AttrSkillMagicAttack",  "AttrDefenseLeadership",
    "AttrResistant",           "AttrMoveSpeed",         "AttrInfantryLeadership",
    "AttrCavalryLeadership",   "AttrArcherLeadership",  "AttrSkillPhysicalMagicAttack",
    "AttrPhysicalAttack",      "AttrLife",
};
}  // namespace

std::optional<std::string> AttributeEnum::getDescByAttribute(int32_t id) {
    return managers::LanguageManager::getStringFromFile(DESC_FILE, id);
}

const char* AttributeEnum::getIconClass(int32_t id) {
    if (id < 1 || id > COUNT) return nullptr;
    return kIcons[static_cast<size_t>(id - 1)];
}

rt::BitmapDataPtr AttributeEnum::getIconByAttribute(int32_t id) {
    if (id < 1 || id > COUNT) return nullptr;
    // The first valid id loads all 11 icons; later calls reuse them.
    static const std::array<rt::BitmapDataPtr, COUNT> icons = [] {
        std::array<rt::BitmapDataPtr, COUNT> built;
        for (size_t i = 0; i < built.size(); ++i)
            built[i] = utils::GameResource::getBitmapResource(std::string(ICON_PACKAGE) + kIcons[i]);
        return built;
    }();
    return icons[static_cast<size_t>(id - 1)];
}

}  // namespace enums
