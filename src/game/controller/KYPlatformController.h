#pragma once
// The Kuaiyong channel: its SDK on iOS in the Kuaiyong build, which shows its account view at
// start and again after a logout.
#include "controller/ChannelController.h"
#include "utils/Singleton.h"

namespace controller {

class KYPlatformController : public utils::Singleton<KYPlatformController>, public ChannelController {
    friend class utils::Singleton<KYPlatformController>;

public:

private:
    KYPlatformController();
    void onSdkLogout() override;
};

}  // namespace controller
