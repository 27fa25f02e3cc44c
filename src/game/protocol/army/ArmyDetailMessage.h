#pragma once
// One army record: u8 status, 5 x u8 hero id (0xFF for an empty slot; held here as -1), then for
// a status with a target (4, 7, 8, 10, 11) u32 leaveTime, s16 targetX, s16 targetY, s32 targetID.
#include <array>
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::army {

class ArmyDetailMessage : public EmptyMessage {
public:
    static constexpr int HERO_SLOTS = 5;
    static constexpr int EMPTY_SLOT = -1;
    static constexpr int BASE_SIZE = 1 + HERO_SLOTS;
    static constexpr int TARGET_SIZE = 12;

    static bool hasTarget(int32_t status);

    void read(rt::ByteArray& input) override;
    int size() const override { return BASE_SIZE + (hasTarget(status) ? TARGET_SIZE : 0); }
    // A record whose first slot is empty marks its index empty.
    bool isValid() const { return heroIDs[0] != EMPTY_SLOT; }

    int32_t status = 0;
    std::array<int32_t, HERO_SLOTS> heroIDs{EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT};
    int32_t leaveTime = 0;
    int32_t targetX = 0;
    int32_t targetY = 0;
    int32_t targetID = 0;
};

}  // namespace protocol::army
