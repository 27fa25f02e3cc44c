#pragma once
// The game server's pay result (95): bool success; on success the bill's three parts and goods id
// follow as in a bill (no zone). On failure nothing more is read and goodsID and bill stay unset.
#include <cstdint>
#include <string>

#include "protocol/shop/BillMessage.h"

namespace protocol::shop {

class PayResultMessage : public EmptyMessage {
public:
    PayResultMessage() = default;
    explicit PayResultMessage(int command) : EmptyMessage(command) {}

    bool success = false;
    int32_t goodsID = 0;
    std::string bill;

    void read(rt::ByteArray& input) override {
        success = input.readBoolean();
        if (!success) return;
        BillMessage parts;
        parts.readBill(input);
        goodsID = parts.goodsID;
        bill = parts.bill;
    }
};

}  // namespace protocol::shop
