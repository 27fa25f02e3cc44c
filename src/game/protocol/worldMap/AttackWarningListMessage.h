#pragma once
// The warnings held for the own city, sent after the game entry (CMD_S2C_WARNING_LIST): u8 count,
// then that many 21-byte entries read by AttackWarningMessage under the list's command. A count
// past the body fails the whole message.
#include <memory>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/worldMap/AttackWarningMessage.h"

namespace protocol::worldMap {

class AttackWarningListMessage : public EmptyMessage {
public:
    using WarningPtr = std::shared_ptr<AttackWarningMessage>;
    static constexpr size_t ENTRY_SIZE = 21;

    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        const size_t count = input.readUnsignedByte();
        if (count * ENTRY_SIZE > input.bytesAvailable()) throw rt::EofError();
        std::vector<WarningPtr> list;
        list.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            auto w = std::make_shared<AttackWarningMessage>(_command);
            w->read(input);
            list.push_back(std::move(w));
        }
        warningList = std::move(list);
    }

    std::vector<WarningPtr> warningList;
};

}  // namespace protocol::worldMap
