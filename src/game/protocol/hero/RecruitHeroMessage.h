#pragma once
// The tavern's messages: the visit request CMS_C2S_VISIT_HERO (u8 hero id, bool pay with
// diamonds, bool ten visits; 3 bytes) and the ten-visit reply CMD_S2C_FRESH_MAN_TEN_VISIT_HERO
// (10 x u32 equipment id; 40 bytes). Any other command has an empty body.
#include <array>
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace protocol::hero {

class RecruitHeroMessage : public EmptyMessage {
public:
    static constexpr int TEN_VISIT_COUNT = 10;

    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (_command != ReplyCommand::CMD_S2C_FRESH_MAN_TEN_VISIT_HERO) return;
        for (auto& id : equipList) id = input.readInt();
    }
    void write(rt::ByteArray& output) const override {
        if (_command != RequestCommand::CMS_C2S_VISIT_HERO) return;
        output.writeByte(heroID);
        output.writeBoolean(isDimond);
        output.writeBoolean(isTen);
    }
    int size() const override { return _command == RequestCommand::CMS_C2S_VISIT_HERO ? 3 : 0; }

    int32_t heroID = 0;
    bool isDimond = false;
    bool isTen = false;
    std::array<int32_t, TEN_VISIT_COUNT> equipList{};
};

}  // namespace protocol::hero
