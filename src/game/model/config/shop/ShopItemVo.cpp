/*
 * Pairs the columns of a shop offer with its members, in one table built on first use and shared
 * by later calls.
 */
#include "model/config/shop/ShopItemVo.h"

namespace model::config::shop {

const FieldTable& ShopItemVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(ShopItemVo, id),
        ROW_COLUMN(ShopItemVo, type),
        ROW_COLUMN(ShopItemVo, equip),
        ROW_COLUMN(ShopItemVo, market),
        ROW_COLUMN(ShopItemVo, price),
    };
    return table;
}

}  // namespace model::config::shop
