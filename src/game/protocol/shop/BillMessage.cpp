/*
 * Reads an exchange bill and rebuilds its number as zero-padded decimal text; readBill stops
 * before the zone, which read takes afterwards.
 */
#include "protocol/shop/BillMessage.h"

namespace protocol::shop {
namespace {
std::string padded(const std::string& digits, size_t width) {
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}
}  // namespace

std::string BillMessage::billOf(uint32_t first, uint32_t second, uint32_t third, int32_t goodsID) {
    // Parts 12, 345 and 7 with goods id 3 give 0000000012, 0000000345, 00007 and 003, joined to 28
    // characters.
    return padded(std::to_string(first), 10) + padded(std::to_string(second), 10) + padded(std::to_string(third), 5) +
           padded(std::to_string(goodsID), 3);
}

void BillMessage::readBill(rt::ByteArray& input) {
    // Each part goes into a local first, since C++ does not fix the order in which call arguments
    // are evaluated.
    const uint32_t first = input.readUnsignedInt();
    const uint32_t second = input.readUnsignedInt();
    const uint32_t third = input.readUnsignedShort();
    const int32_t goods = input.readByte();
    goodsID = goods;
    bill = billOf(first, second, third, goods);
}

void BillMessage::read(rt::ByteArray& input) {
    readBill(input);
    zone = input.readByte();
}

}  // namespace protocol::shop
