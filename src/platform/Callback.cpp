/*
 * Makes keys for anonymous callbacks from the address of a private static and an atomic counter,
 * so that concurrent calls get different names too.
 */
#include "platform/Callback.h"

#include <atomic>

namespace rt {

CallbackKey CallbackKey::unique() {
    static std::atomic<uint64_t> next{1};
    static const char tag = 0;
    return CallbackKey{&tag, "#" + std::to_string(next++)};
}

}  // namespace rt
