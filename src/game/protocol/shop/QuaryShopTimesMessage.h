#pragma once
// A purchase counter of the shop as the server sends it (118 physical power, 119 star levels):
// s8 times. The client never sends it.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::shop {

class QuaryShopTimesMessage : public EmptyMessage {
public:
    QuaryShopTimesMessage() = default;
    explicit QuaryShopTimesMessage(int command) : EmptyMessage(command) {}

    int32_t times = 0;

    void read(rt::ByteArray& input) override { times = input.readByte(); }
};

}  // namespace protocol::shop
