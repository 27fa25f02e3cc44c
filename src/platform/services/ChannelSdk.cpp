#include "platform/services/ChannelSdk.h"

namespace rt::services {

ChannelCredentials ChannelCredentials::fromSettings(const Settings& s, const std::string& channel) {
    const std::string prefix = "channel." + channel + ".";
    return {s.get(prefix + "appId"), s.get(prefix + "appKey"), s.get(prefix + "cpId")};
}

}  // namespace rt::services
