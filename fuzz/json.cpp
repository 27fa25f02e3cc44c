// Outside JSON (notice board, channel SDK results) through the parsing helper.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::JsonResult r = rt::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size), 1 << 20);
    // Readers look a member up and test its type before they convert it.
    if (r.ok() && r.value.is_object()) {
        auto it = r.value.find("code");
        if (it != r.value.end() && it->is_number_integer()) (void)it->get<int64_t>();
    }
    return 0;
}
