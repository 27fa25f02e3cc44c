#pragma once
// CMD_S2C_REFESH_ACHIEVEMENT_DATA: u8 n, then n 8-byte entries (AchievementDetailMessage). As the
// request CMD_C2S_SET_FACEBOOK it writes clientAchievement as one byte.
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/achievement/AchievementDetailMessage.h"

namespace protocol::achievement {

class AchievementMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        const size_t n = input.readUnsignedByte();
        if (n * AchievementDetailMessage::ENTRY_SIZE > input.bytesAvailable()) throw rt::EofError();
        achievementList.clear();
        achievementList.resize(n);
        for (auto& entry : achievementList) entry.read(input);
    }
    void write(rt::ByteArray& output) const override { output.writeByte(clientAchievement); }
    int size() const override { return 1; }

    std::vector<AchievementDetailMessage> achievementList;
    int32_t clientAchievement = 0;
};

}  // namespace protocol::achievement
