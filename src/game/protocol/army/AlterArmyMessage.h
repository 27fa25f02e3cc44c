#pragma once
// Army requests: CMD_C2S_CREATE_JUNTUAN (u8 n, n x u8 hero id; n + 1 bytes), CMD_C2S_MODIFY_JUNTUAN
// (u8 army index, u8 n, n x u8 hero id; n + 2) and CMD_C2S_DEL_JUNTUAN (u8 army index; 1).
// Other commands: empty body.
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::army {

class AlterArmyMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void write(rt::ByteArray& output) const override {
        switch (_command) {
            case RequestCommand::CMD_C2S_CREATE_JUNTUAN: writeHeros(output); break;
            case RequestCommand::CMD_C2S_MODIFY_JUNTUAN:
                output.writeByte(armyIndex);
                writeHeros(output);
                break;
            case RequestCommand::CMD_C2S_DEL_JUNTUAN: output.writeByte(armyIndex); break;
            default: break;
        }
    }
    int size() const override {
        int n = static_cast<int>(heroCount());
        switch (_command) {
            case RequestCommand::CMD_C2S_CREATE_JUNTUAN: return n + 1;
            case RequestCommand::CMD_C2S_MODIFY_JUNTUAN: return n + 2;
            case RequestCommand::CMD_C2S_DEL_JUNTUAN: return 1;
            default: return 0;
        }
    }

    int32_t armyIndex = 0;
    std::vector<int32_t> heroIDs;

private:
    // The count is one byte: a longer list goes out cut to 255 ids.
    size_t heroCount() const { return heroIDs.size() > 255 ? 255 : heroIDs.size(); }
    void writeHeros(rt::ByteArray& output) const {
        size_t n = heroCount();
        output.writeByte(static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) output.writeByte(heroIDs[i]);
    }
};

}  // namespace protocol::army
