/*
 * Reads one channel's credentials from the settings, building each key from the channel name and a
 * fixed field name.
 */
#include "platform/services/ChannelSdk.h"

namespace rt::services {

ChannelCredentials ChannelCredentials::fromSettings(const Settings& s, const std::string& channel) {
    // Both dots belong to the prefix: channel "demo" reads "channel.demo.appId". Of the fields
    // filled here, complete() tests just appId and appKey.
    const std::string prefix = "channel." + channel + ".";
    ChannelCredentials c;
    c.appId = s.get(prefix + "appId");
    c.appKey = s.get(prefix + "appKey");
    c.cpId = s.get(prefix + "cpId");
    c.appSecret = s.get(prefix + "appSecret");
    c.productId = s.get(prefix + "productId");
    c.gameName = s.get(prefix + "gameName");
    c.urlScheme = s.get(prefix + "urlScheme");
    c.payNotifyUrl = s.get(prefix + "payNotifyUrl");
    return c;
}

}  // namespace rt::services
