#pragma once
// The copy-progress notice CMD_S2C_REFESH_COPYSCENEFINISH: u8 count, then count progress records.
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/army/CopyProgressMessage.h"

namespace protocol::army {

class CopyInfoMessage : public EmptyMessage {
public:
    // A count past the body drops the notice before any record is read.
    void read(rt::ByteArray& input) override {
        size_t n = input.readUnsignedByte();
        if (n * CopyProgressMessage::SIZE > input.bytesAvailable()) throw rt::EofError();
        copyList.resize(n);
        for (auto& record : copyList) record.read(input);
    }

    std::vector<CopyProgressMessage> copyList;
};

}  // namespace protocol::army
