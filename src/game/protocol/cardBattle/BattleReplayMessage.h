#pragma once
// The full record of one battle: battleID u32, instanceID u8, isAttacker bool, the attacker's and
// the defender's hero records (each u8 count + records), u8 count + rounds in the round reply's
// layout, and for each side u8 count + that many recorded rounds of five card states each.
#include <array>
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/cardBattle/CardChangeMessage.h"
#include "protocol/cardBattle/RoundMessage.h"
#include "protocol/hero/HeroDetailMessage.h"

namespace protocol::cardBattle {

class BattleReplayMessage : public EmptyMessage {
public:
    static constexpr int STATES_PER_ROUND = 5;
    static constexpr int MIN_SIZE = 10;
    // The five card states of one side for one round.
    struct RoundStates : EmptyMessage {
        void read(rt::ByteArray& input) override {
            for (auto& state : states) state.read(input);
        }
        std::array<CardChangeMessage, STATES_PER_ROUND> states;
    };

    void read(rt::ByteArray& input) override;

    int32_t battleID = 0;
    int32_t instanceID = 0;
    bool isAttacker = false;
    std::vector<protocol::hero::HeroDetailMessage> attackerHeroList;
    std::vector<protocol::hero::HeroDetailMessage> defenserHeroList;
    std::vector<RoundMessage> roundList;
    std::vector<RoundStates> attackerCardChangeList;
    std::vector<RoundStates> defenserCardChangeList;
};

}  // namespace protocol::cardBattle
