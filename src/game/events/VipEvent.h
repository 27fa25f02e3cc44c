#pragma once
// The event of VipDataCache. No payload.
#include "platform/Event.h"

namespace events {

class VipEvent : public rt::Event {
public:
    static constexpr const char* VIP_GIFT_UPDATE = "vip_gift_update";

    explicit VipEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace events
