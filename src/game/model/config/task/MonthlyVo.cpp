/*
 * Pairs the two columns of a check-in day with their members, once.
 */
#include "model/config/task/MonthlyVo.h"

namespace model::config::task {

const FieldTable& MonthlyVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(MonthlyVo, icon),
        ROW_COLUMN(MonthlyVo, num),
    };
    return table;
}

}  // namespace model::config::task
