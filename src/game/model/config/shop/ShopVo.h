#pragma once
// One shop product ("Market.txt", position = id - 1). `platform` is a ShopPlatformEnum mask of the
// store channels offering it; `resourceType` the ResourceEnum kind it gives.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::shop {

class ShopVo : public RowOf<ShopVo> {
public:
    int32_t id = 0;
    std::string product;  // store product identifier
    double price = 0;  // in yuan
    int32_t resourceType = 0;
    int32_t amount = 0;
    int32_t saleType = 0;
    std::string description;
    uint32_t platform = 0;
    int32_t icon = 0;
    std::string mmPayCode;
    std::string name;

    // The price in fen (yuan x 100), rounded to the nearest fen; 0 for a price that is no number
    // or out of range.
    int32_t getPriceInFen() const;
    // The display name with `amount` in place of every "{amount}" ("{amount}钻石" → "60钻石").
    std::string displayName() const;

    static const FieldTable& fields();
};

}  // namespace model::config::shop
