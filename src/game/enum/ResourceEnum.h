#pragma once
// Resource kinds: the values of shop products, gift packages and costs.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/BitmapData.h"

namespace enums {

class ResourceEnum {
public:
    static constexpr int32_t DIAMOND = 1;
    static constexpr int32_t FOOD = 2;
    static constexpr int32_t STONE = 3;
    static constexpr int32_t GOLDCOIN = 4;
    static constexpr int32_t TIME = 5;
    static constexpr int32_t PHYSICAL_POWER = 6;

    static constexpr const char* ICON_PACKAGE = "com.mirastel.ui.resource.";
    // The kind's icon, one bitmap per kind shared by every view; none for any other kind.
    static rt::BitmapDataPtr getResourceIcon(int32_t kind);
    // The interface text of the kind's name; none for TIME and any other kind.
    static std::optional<std::string> getName(int32_t kind);
    // The cost text of confirmations: in the order food, stone, gold, diamond, every amount above 0
    // followed directly by its name, joined by the text AND; empty when no amount is above 0.
    static std::string getResourceDesc(int32_t food = 0, int32_t stone = 0, int32_t gold = 0, int32_t diamond = 0);
};

}  // namespace enums
