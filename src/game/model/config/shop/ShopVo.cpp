/*
 * Pairs a product's columns with its members, and derives the whole-fen price and the filled-in
 * name afresh from the row on each call.
 */
#include "model/config/shop/ShopVo.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace model::config::shop {

const FieldTable& ShopVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(ShopVo, id),
        ROW_COLUMN(ShopVo, product),
        ROW_COLUMN(ShopVo, price),
        ROW_COLUMN(ShopVo, resourceType),
        ROW_COLUMN(ShopVo, amount),
        ROW_COLUMN(ShopVo, saleType),
        ROW_COLUMN(ShopVo, description),
        ROW_COLUMN(ShopVo, platform),
        ROW_COLUMN(ShopVo, icon),
        ROW_COLUMN(ShopVo, mmPayCode),
        ROW_COLUMN(ShopVo, name),
    };
    return table;
}

int32_t ShopVo::getPriceInFen() const {
    // Rounding comes before the cast, which only cuts: 0.29 * 100 gives 28.999999999999996, which
    // would become 28.
    double fen = std::round(price * 100.0);
    if (!std::isfinite(fen) || fen < 0 || fen > static_cast<double>(std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(fen);
}

std::string ShopVo::displayName() const {
    static constexpr std::string_view placeholder = "{amount}";
    const std::string value = std::to_string(amount);
    std::string shown = name;
    // The search goes on behind the inserted digits, so it ends even though the text changes
    // length.
    for (size_t at = shown.find(placeholder); at != std::string::npos; at = shown.find(placeholder, at + value.size()))
        shown.replace(at, placeholder.size(), value);
    return shown;
}

}  // namespace model::config::shop
