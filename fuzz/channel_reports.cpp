// Channel SDK report texts: the "*"-joined login record and the JSON login, account-switch and quit
// reports, as the controllers read them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "controller/AZPlatformController.h"
#include "controller/QHPlatformController.h"
#include "controller/UCPlatformController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string uid = controller::AZPlatformController::uidOf(text);
    if (uid.size() > text.size()) __builtin_trap();
    controller::UserInfo info;
    (void)controller::QHPlatformController::readToken(text, info);
    (void)controller::QHPlatformController::quits(text);
    // A role name from outside stays valid JSON in the extended data.
    (void)controller::UCPlatformController::extendData(1, text, 1);
    return 0;
}
