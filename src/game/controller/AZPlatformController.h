#pragma once
// The Anzhi channel: its SDK on Android in the Anzhi build.
#include "controller/ChannelController.h"
#include "utils/Singleton.h"

namespace controller {

class AZPlatformController : public utils::Singleton<AZPlatformController>, public ChannelController {
    friend class utils::Singleton<AZPlatformController>;

public:
    void login();
    // The SDK's exit; the application ends when the SDK reports the logout.
    void logout();

private:
    AZPlatformController();
    void onSdkLogout() override;
};

}  // namespace controller
