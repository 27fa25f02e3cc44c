/*
 * Reads a variant through typed getters that answer a mismatch with 0, nullopt or null instead of
 * throwing.
 */
#include "model/config/StaticValue.h"

#include <cmath>

#include "model/config/CellConverter.h"

namespace model::config {

int32_t StaticValue::asInt() const {
    if (auto* i = std::get_if<int32_t>(&data_)) return *i;
    if (auto* u = std::get_if<uint32_t>(&data_)) return static_cast<int32_t>(*u);
    if (auto* d = std::get_if<double>(&data_)) {
        // Infinity equals its own trunc, so isfinite must reject it first; 7.0 gives 7, 7.5 gives
        // 0.
        if (std::isfinite(*d) && std::trunc(*d) == *d) return static_cast<int32_t>(CellConverter::wrap32(*d));
    }
    return 0;
}

std::optional<std::string> StaticValue::asString() const {
    if (auto* s = std::get_if<std::string>(&data_)) return *s;
    return std::nullopt;
}

// The pointer is borrowed from the shared list, whereas asObject hands out shared ownership.
const StaticValue::List* StaticValue::asList() const {
    if (auto* l = std::get_if<std::shared_ptr<List>>(&data_)) return l->get();
    return nullptr;
}

std::shared_ptr<ConfigRow> StaticValue::asObject() const {
    if (auto* o = std::get_if<std::shared_ptr<ConfigRow>>(&data_)) return *o;
    return nullptr;
}

}  // namespace model::config
