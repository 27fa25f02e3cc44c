/*
 * Pairs the columns of a server row with its members in one table, built on the first call and
 * returned by reference ever after.
 */
#include "model/config/server/ServerNameVo.h"

namespace model::config::server {

const FieldTable& ServerNameVo::fields() {
    static const FieldTable table{
        field("id", &ServerNameVo::id),
        field("ip", &ServerNameVo::ip),
        field("port", &ServerNameVo::port),
        field("platform", &ServerNameVo::platform),
        field("server", &ServerNameVo::server),
        field("status", &ServerNameVo::status),
    };
    return table;
}

}  // namespace model::config::server
