#pragma once
// A channel's exchange bill (86 UC, 96 Anzhi, 105 Lengjing): u32, u32, u16 parts of the bill
// number, s8 goods id, s8 zone. `bill` joins the three parts and the goods id in decimal, padded
// with "0" to 10, 10, 5 and 3 digits.
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"

namespace protocol::shop {

class BillMessage : public EmptyMessage {
public:
    BillMessage() = default;
    explicit BillMessage(int command) : EmptyMessage(command) {}

    int32_t goodsID = 0;
    int32_t zone = 0;
    std::string bill;

    void read(rt::ByteArray& input) override;

    // The bill text of the parts and the goods id; a number longer than its width is written whole.
    static std::string billOf(uint32_t first, uint32_t second, uint32_t third, int32_t goodsID);
    // Reads the three parts and the goods id into `goodsID` and `bill` (shared with the pay result).
    void readBill(rt::ByteArray& input);
};

}  // namespace protocol::shop
