/*
 * Maps the columns of a bag enlargement, its prices, vip value and text, to members of the row.
 */
#include "model/config/item/BagPriceVo.h"

namespace model::config::item {

const FieldTable& BagPriceVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(BagPriceVo, id),
        ROW_COLUMN(BagPriceVo, diamond),
        ROW_COLUMN(BagPriceVo, gold),
        ROW_COLUMN(BagPriceVo, vip),
        ROW_COLUMN(BagPriceVo, descript),
    };
    return table;
}

}  // namespace model::config::item
