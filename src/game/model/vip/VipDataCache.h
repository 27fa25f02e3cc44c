#pragma once
// The lowest VIP level whose gift is still to be taken, as the server last answered (0 before).
// It lives for the run: a logout keeps it (the shop asks again when it rebuilds).
#include <cstdint>

#include "events/VipEvent.h"
#include "platform/Event.h"
#include "protocol/vip/VipMessage.h"
#include "utils/Singleton.h"

namespace model::vip {

class VipDataCache : public utils::Singleton<VipDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<VipDataCache>;

public:
    int32_t vipGiftCanGet() const { return vipGiftCanGet_; }
    // Stores the reply's level and raises "vip_gift_update".
    void updateVipGiftCanGet(const protocol::vip::VipMessage& msg) {
        vipGiftCanGet_ = msg.level;
        dispatchEvent(events::VipEvent(events::VipEvent::VIP_GIFT_UPDATE));
    }

private:
    VipDataCache() = default;
    int32_t vipGiftCanGet_ = 0;
};

}  // namespace model::vip
