#pragma once
// An AMF3 array: a dense part (index 0..n-1) and an associative part (name -> value, in order).
// With `vectorOf` set it is a typed vector of objects instead: dense elements only, of the class
// alias `vectorOf` ("*" for any type), `fixed` when its length cannot change.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/amf3/Value.h"

namespace rt::amf3 {

struct Array {
    std::vector<Value> dense;
    std::vector<std::pair<std::string, Value>> associative;
    std::optional<std::string> vectorOf;
    bool fixed = false;

    static ArrayPtr make(std::vector<Value> dense = {}) {
        auto a = std::make_shared<Array>();
        a->dense = std::move(dense);
        return a;
    }
    static ArrayPtr makeVector(std::string elementAlias, std::vector<Value> elements = {}) {
        auto a = make(std::move(elements));
        a->vectorOf = std::move(elementAlias);
        return a;
    }
    // The associative entry `key`, or null.
    const Value* find(std::string_view key) const;
};

}  // namespace rt::amf3
