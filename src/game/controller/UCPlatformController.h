#pragma once
// The UC channel: its SDK on Android in the UC build.
#include "controller/ChannelController.h"
#include "utils/Singleton.h"

namespace controller {

class UCPlatformController : public utils::Singleton<UCPlatformController>, public ChannelController {
    friend class utils::Singleton<UCPlatformController>;

public:
    // Opens the SDK login; nothing before the SDK reported its initialisation.
    void login();
    // The SDK's exit dialog (UC build on Android only); confirming it ends the application.
    void exitSDK();

private:
    UCPlatformController();
};

}  // namespace controller
