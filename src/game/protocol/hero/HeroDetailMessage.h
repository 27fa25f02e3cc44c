#pragma once
// The hero record: 127 bytes, then, for a hero in a story copy or the arena, its buff list.
// Hero lists, enemy cards, replays and port armies read it. A record made in the client (the
// scripted battles' virtual heroes) may carry no equipment list.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/cardBattle/BuffMessage.h"
#include "protocol/item/EquipMessage.h"

namespace protocol::hero {

class HeroDetailMessage : public EmptyMessage {
public:
    static constexpr int FIXED_SIZE = 127;
    static constexpr int EQUIP_COUNT = 4;

    // Only statuses IN_COPYSCENE and IN_ARENA carry a buff list.
    static bool hasBuffList(int32_t status);

    // A buff count past the bytes left throws rt::EofError before anything of the list is read.
    void read(rt::ByteArray& input) override;

    int32_t id = 0;
    int32_t unitID = 0;
    int32_t level = 0;
    int32_t power = 0;
    int32_t status = 0;
    int32_t exp = 0;
    int32_t heroLife = 0;
    int32_t visitTime = 0;
    bool recruit = false;
    int32_t unitCount = 0;
    std::optional<std::array<protocol::item::EquipMessage, EQUIP_COUNT>> equipList;
    std::optional<std::vector<protocol::cardBattle::BuffMessage>> buffList;
};

}  // namespace protocol::hero
