// The local servers' world-file reader on random text: it refuses or accepts, never crashes or
// throws.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "world/World.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto world = localserver::world::World::parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (world) {
        (void)world->accountByName("ann");
        (void)world->section("map");
    }
    return 0;
}
