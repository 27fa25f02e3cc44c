#pragma once
// One offer of the diamond shop ("ShopItem.txt", positional). `type` is the shop tab; `equip` the
// item type sold (tabs other than 2), `market` the "Market.txt" product bought (tab 2).
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::shop {

class ShopItemVo : public RowOf<ShopItemVo> {
public:
    int32_t id = 0;
    int32_t type = 0;
    int32_t equip = 0;
    int32_t market = 0;
    int32_t price = 0;  // in diamonds

    static const FieldTable& fields();
};

}  // namespace model::config::shop
