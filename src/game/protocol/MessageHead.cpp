/*
 * Reads and writes the packet head; isLogin must be set before either call, as it decides whether
 * the size field takes four bytes or two.
 */
#include "protocol/MessageHead.h"

namespace protocol {

void MessageHead::read(rt::ByteArray& input) {
    _command = input.readUnsignedByte();
    _result = input.readUnsignedByte();
    packSize = isLogin ? static_cast<int64_t>(input.readUnsignedInt()) : input.readUnsignedShort();
}

void MessageHead::write(rt::ByteArray& output) const {
    output.writeByte(_command);
    output.writeByte(0);
    if (isLogin) {
        output.writeUnsignedInt(static_cast<uint32_t>(packSize));
    } else {
        output.writeShort(static_cast<int>(packSize));
    }
}

}  // namespace protocol
