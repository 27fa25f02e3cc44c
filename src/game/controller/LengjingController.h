#pragma once
// The Lengjing channel: its SDK and its login on Android in the Lengjing build; a logout there
// ends the application.
#include "controller/ChannelController.h"
#include "utils/Singleton.h"

namespace controller {

class LengjingController : public utils::Singleton<LengjingController>, public ChannelController {
    friend class utils::Singleton<LengjingController>;

public:

private:
    LengjingController();
    void onSdkLogout() override;
};

}  // namespace controller
