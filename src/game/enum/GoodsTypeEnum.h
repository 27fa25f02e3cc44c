#pragma once
// Item id ranges: equipment below 500, stones 501 to 530, then goods, chests, gift packages, hero
// cards and potions.
#include <cstdint>
#include <optional>
#include <string>

namespace enums {

class GoodsTypeEnum {
public:
    static constexpr int32_t STONE_START = 500;
    static constexpr int32_t LUCKY_STONE = 1001;
    static constexpr int32_t SILVER_HUMMER = 1002;
    static constexpr int32_t GOLD_HUMMER = 1003;
    static constexpr int32_t BOX_START = 1004;
    static constexpr int32_t BOX_GOLD_START = 1004;
    static constexpr int32_t BOX_STONE_START = 1009;
    static constexpr int32_t BOX_FOOD_START = 1014;
    static constexpr int32_t BOX_DIAMOND_START = 1019;
    static constexpr int32_t BOX_FINISH = 1023;
    static constexpr int32_t KEY_START = 1044;
    static constexpr int32_t KEY_FINISH = 1051;
    static constexpr int32_t GIFT_START = 1300;
    static constexpr int32_t CARD_START = 1400;
    static constexpr int32_t POTION_PHYSICAL_POWER = 1450;

    static constexpr bool isGift(int32_t id) { return id >= GIFT_START && id < CARD_START; }
    // The first id of the chest kind of `id`; an id below the chests comes back unchanged.
    static constexpr int32_t getBoxType(int32_t id) {
        if (id >= BOX_DIAMOND_START) return BOX_DIAMOND_START;
        if (id >= BOX_FOOD_START) return BOX_FOOD_START;
        if (id >= BOX_STONE_START) return BOX_STONE_START;
        if (id >= BOX_GOLD_START) return BOX_GOLD_START;
        return id;
    }
    // The name of the resource a chest of that id gives; none below the chests.
    static std::optional<std::string> getBoxTypeString(int32_t id);
};

}  // namespace enums
