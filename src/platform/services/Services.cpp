#include "platform/services/Services.h"

#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/AppStoreStandIn.h"
#include "platform/services/ChannelSdkStandIn.h"
#include "platform/services/PushNotificationsStandIn.h"
#include "platform/services/SocialLoginStandIn.h"

namespace rt::services {
namespace {
struct Installed {
    std::shared_ptr<ChannelSdk> channel;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<PushNotifications> push;
    std::shared_ptr<AppStore> store;
    std::shared_ptr<SocialLogin> social;
};
// The local static is built on first use, so it is ready even when called while other globals are
// being initialised.
Installed& installed() {
    static Installed i;
    return i;
}
template <class Stand, class T>
T& orStandIn(std::shared_ptr<T>& slot) {
    if (!slot) slot = std::make_shared<Stand>();
    return *slot;
}
}  // namespace

ChannelSdk& Services::channelSdk() { return orStandIn<ChannelSdkStandIn>(installed().channel); }
Analytics& Services::analytics() { return orStandIn<AnalyticsStandIn>(installed().analytics); }
PushNotifications& Services::push() { return orStandIn<PushNotificationsStandIn>(installed().push); }
AppStore& Services::appStore() { return orStandIn<AppStoreStandIn>(installed().store); }
SocialLogin& Services::socialLogin() { return orStandIn<SocialLoginStandIn>(installed().social); }

void Services::install(std::shared_ptr<ChannelSdk> s) { installed().channel = std::move(s); }
void Services::install(std::shared_ptr<Analytics> s) { installed().analytics = std::move(s); }
void Services::install(std::shared_ptr<PushNotifications> s) { installed().push = std::move(s); }
void Services::install(std::shared_ptr<AppStore> s) { installed().store = std::move(s); }
void Services::install(std::shared_ptr<SocialLogin> s) { installed().social = std::move(s); }

void Services::resetForTests() { installed() = Installed{}; }

}  // namespace rt::services
