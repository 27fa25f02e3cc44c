/*
 * Maps the row's two fields to configuration columns through one table built on first call.
 */
#include "model/alliance/GuildRechargeAwardVo.h"

namespace model::alliance {

const config::FieldTable& GuildRechargeAwardVo::fields() {
    static const config::FieldTable table{
        ROW_COLUMN(GuildRechargeAwardVo, id),
        ROW_COLUMN(GuildRechargeAwardVo, diamond),
    };
    return table;
}

}  // namespace model::alliance
