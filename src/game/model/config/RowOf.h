#pragma once
// The common frame of a configuration row class: `class KingVo : public RowOf<KingVo>` (or
// `RowOf<TownHallVo, BuildingBase>` below another row) answers fieldTable() with the class's own
// `static const FieldTable& fields()`, so each class only lists its columns.
#include "model/config/ConfigRow.h"
#include "model/config/FieldTable.h"

namespace model::config {

template <class Row, class Base = ConfigRow>
class RowOf : public Base {
public:
    const FieldTable& fieldTable() const override { return Row::fields(); }
};

}  // namespace model::config

// One column stored in the member of the same name.
#define ROW_COLUMN(Row, member) ::model::config::field(#member, &Row::member)
