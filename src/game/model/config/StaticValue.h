#pragma once
// One named value of "StaticConfig.xml": none, int, unsigned, real, text, a sparse list of values
// or an object of a registered row class.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/config/ConfigRow.h"

namespace model::config {

class StaticValue {
public:
    using List = std::vector<StaticValue>;  // an empty position holds a none value
    using Data = std::variant<std::monostate, int32_t, uint32_t, double, std::string, std::shared_ptr<List>,
                              std::shared_ptr<ConfigRow>>;

    StaticValue() = default;
    explicit StaticValue(Data d) : data_(std::move(d)) {}

    const Data& data() const { return data_; }
    bool isNone() const { return std::holds_alternative<std::monostate>(data_); }
    // The value as an int reader sees it: whole numbers (int, unsigned, or a real without fraction)
    // give their value, everything else 0.
    int32_t asInt() const;
    // Text values only.
    std::optional<std::string> asString() const;
    // List values only (null otherwise).
    const List* asList() const;
    std::shared_ptr<ConfigRow> asObject() const;

private:
    Data data_;
};

}  // namespace model::config
