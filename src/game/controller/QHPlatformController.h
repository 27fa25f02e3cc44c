#pragma once
// The 360 channel: its SDK on Android in the 360 build, asked for a login once it is ready. It
// never raises LOGIN_SUCCESS.
#include "controller/ChannelController.h"
#include "utils/Singleton.h"

namespace controller {

class QHPlatformController : public utils::Singleton<QHPlatformController>, public ChannelController {
    friend class utils::Singleton<QHPlatformController>;

public:
    void login();

private:
    QHPlatformController();
    void onSdkInit() override { login(); }
};

}  // namespace controller
