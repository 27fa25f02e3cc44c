/*
 * Maps the level and the five id fields to configuration columns through one shared table.
 */
#include "model/alliance/PlayerRechargeGuildAwardVo.h"

namespace model::alliance {

const config::FieldTable& PlayerRechargeGuildAwardVo::fields() {
    // A static local is built once, so the returned reference stays valid between calls.
    static const config::FieldTable table{
        ROW_COLUMN(PlayerRechargeGuildAwardVo, level),
        ROW_COLUMN(PlayerRechargeGuildAwardVo, id0),
        ROW_COLUMN(PlayerRechargeGuildAwardVo, id1),
        ROW_COLUMN(PlayerRechargeGuildAwardVo, id2),
        ROW_COLUMN(PlayerRechargeGuildAwardVo, id3),
        ROW_COLUMN(PlayerRechargeGuildAwardVo, id4),
    };
    return table;
}

}  // namespace model::alliance
