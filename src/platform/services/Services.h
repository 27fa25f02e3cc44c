#pragma once
// Where the game reaches the installed platform services. Until a real implementation is
// installed (a channel build's native bridge), each is a recording stand-in.
#include <memory>

#include "platform/services/Analytics.h"
#include "platform/services/AppStore.h"
#include "platform/services/ChannelSdk.h"
#include "platform/services/PushNotifications.h"
#include "platform/services/SocialLogin.h"

namespace rt::services {

class Services {
public:
    static ChannelSdk& channelSdk();
    static Analytics& analytics();
    static PushNotifications& push();
    static AppStore& appStore();
    static SocialLogin& socialLogin();

    // Installs an implementation; null puts the stand-in back.
    static void install(std::shared_ptr<ChannelSdk> s);
    static void install(std::shared_ptr<Analytics> s);
    static void install(std::shared_ptr<PushNotifications> s);
    static void install(std::shared_ptr<AppStore> s);
    static void install(std::shared_ptr<SocialLogin> s);

    // Test-only: fresh stand-ins everywhere.
    static void resetForTests();
};

}  // namespace rt::services
