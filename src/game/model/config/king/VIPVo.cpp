/*
 * Maps the VIP level's columns to the row's members, in a table built once on first use.
 */
#include "model/config/king/VIPVo.h"

namespace model::config::king {

const FieldTable& VIPVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(VIPVo, level),
        ROW_COLUMN(VIPVo, goldProbability),
        ROW_COLUMN(VIPVo, icon),
        ROW_COLUMN(VIPVo, equipID),
    };
    return table;
}

}  // namespace model::config::king
