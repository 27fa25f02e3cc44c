#pragma once
// JSON from outside (notice board, channel SDK results): parsed without exceptions, within a size
// cap, with an error text a person can read.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/ByteArray.h"

namespace rt {

struct JsonResult {
    // Null (a discarded value) when parsing failed; `error` then says why.
    nlohmann::json value;
    std::string error;
    bool ok() const { return error.empty(); }
};

class Json {
public:
    static constexpr size_t DEFAULT_MAX_BYTES = size_t{16} << 20;
    static JsonResult parse(std::string_view text, size_t maxBytes = DEFAULT_MAX_BYTES);
    static JsonResult parse(const ByteArray& bytes, size_t maxBytes = DEFAULT_MAX_BYTES);
};

}  // namespace rt
