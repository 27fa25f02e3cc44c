#pragma once
// One skill cast inside a round: skillID u8, caster u8, isAttackerCaster bool, u8 count, targets.
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/cardBattle/RecordList.h"
#include "protocol/cardBattle/TargetMessage.h"

namespace protocol::cardBattle {

class SkillResultMessage : public EmptyMessage {
public:
    static constexpr int MIN_SIZE = 4;

    void read(rt::ByteArray& input) override {
        skillID = input.readUnsignedByte();
        caster = input.readUnsignedByte();
        isAttackerCaster = input.readBoolean();
        readRecords(input, input.readUnsignedByte(), TargetMessage::SIZE, targets);
    }
    void write(rt::ByteArray& output) const override {
        output.writeByte(skillID);
        output.writeByte(caster);
        output.writeBoolean(isAttackerCaster);
        output.writeByte(static_cast<int>(targets.size()));
        for (const auto& t : targets) t.write(output);
    }
    int size() const override { return MIN_SIZE + static_cast<int>(targets.size()) * TargetMessage::SIZE; }

    int32_t skillID = 0;
    int32_t caster = 0;  // card index on the caster's side
    bool isAttackerCaster = false;
    // Always present; a skill without targets has an empty list.
    std::vector<TargetMessage> targets;
};

}  // namespace protocol::cardBattle
