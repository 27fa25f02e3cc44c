// Outside JSON (notice board, channel SDK results) through the parsing helper.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::JsonResult r = rt::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size), 1 << 20);
    if (r.ok() && r.value.is_object()) (void)r.value.value("code", 0);
    return 0;
}
