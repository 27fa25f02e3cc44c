/*
 * Gives all untyped rows one empty column table, built once.
 */
#include "model/config/ConfigRow.h"

namespace model::config {

const FieldTable& UntypedRow::fields() {
    static const FieldTable table{};
    return table;
}

}  // namespace model::config
