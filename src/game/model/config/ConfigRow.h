#pragma once
// Base of every configuration row: a plain record that names its columns in a FieldTable.
#include <memory>

#include "model/config/FieldTable.h"

namespace model::config {

// Each subclass also offers `static const FieldTable& fields()` (what the table reader uses) and
// returns the same table from fieldTable().
class ConfigRow {
public:
    virtual ~ConfigRow() = default;
    virtual const FieldTable& fieldTable() const = 0;
};

// A row for a table whose row class is not written yet: it takes no column, so the table keeps
// only the positions (and keys) of its accepted lines.
class UntypedRow : public ConfigRow {
public:
    static const FieldTable& fields();
    const FieldTable& fieldTable() const override { return fields(); }
};

}  // namespace model::config
