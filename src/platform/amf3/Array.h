#pragma once
// An AMF3 array: a dense part (index 0..n-1) and an associative part (name -> value, in order).
#include <string>
#include <utility>
#include <vector>

#include "platform/amf3/Value.h"

namespace rt::amf3 {

struct Array {
    std::vector<Value> dense;
    std::vector<std::pair<std::string, Value>> associative;

    static ArrayPtr make(std::vector<Value> dense = {}) {
        auto a = std::make_shared<Array>();
        a->dense = std::move(dense);
        return a;
    }
    // The associative entry `key`, or null.
    const Value* find(std::string_view key) const;
};

}  // namespace rt::amf3
