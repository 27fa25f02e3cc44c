#pragma once
// The battle replies of the game server, encoded from the layout tables:
//   23 round             u8 instance, u32 battle, u8 index, 5 x s8 attacker cards, 5 x s8 defender
//                        cards, u8 n skills (u8 skill, u8 caster, bool attacker caster, u8 n
//                        targets (u32 damage, u8 target, bool attacker, bool dead)), u8 n fights
//                        (u8 attacker, u32 its damage, u8 defender, u32 its damage)
//   25, 33 level start   u8 instance, u8 army, u8 level, u8 copy, u32 battle, u32 time, bool attacker
//   32 level end         u8 army, u32 battle
//   27 enemy cards       u8 instance, u8 army, u32 battle, u8 level, u8 n, n x hero record
//   29 copy end          bool isLogin, u8 copy, u8 instance, u32 battle, u8 result, 5 x s8 hero id,
//                        5 x u32 exp, u32 stone, u32 gold, u32 food, u32 diamond, u8 n, n x u32
//                        drop, 5 x u32 lost count, 5 x u32 lost unit id
//   38 arena start       u8 army, u32 battle, u32 time, bool attacker
//   75 arena end         u32 battle, u8 result, 5 x s8 hero id, s32 arena score
//   34 / 50 / 73 report lists, 35 replays (u8 n, then records), 80 battle wait (u32 battle)
#include <cstdint>
#include <vector>

#include "codec/Bytes.h"
#include "world/Battles.h"

namespace localserver::codec {

struct RoundHead {
    int64_t instanceID = 0, battleID = 0, index = 0;
    world::Five attacker{}, defender{};
};
void round(Writer& w, const RoundHead& head, const world::Round& round);
Writer roundReply(const RoundHead& head, const world::Round& round);

struct LevelStart {
    int64_t instanceID = 0, armyIndex = 0, level = 0, copyID = 0, battleID = 0, time = 0;
    bool isAttacker = true;
};
Writer levelStart(const LevelStart& start);
Writer levelEnd(int64_t armyIndex, int64_t battleID);
Writer enemyCards(int64_t instanceID, int64_t armyIndex, int64_t battleID, int64_t level,
                  const std::vector<world::Hero>& cards);

struct CopyEnd {
    int64_t copyID = 0, instanceID = 0, battleID = 0;
    world::Five heroes{};  // hero ids, 0xFF for an empty slot
    world::BattleEnd end;
};
Writer copyEnd(const CopyEnd& end);

Writer arenaStart(int64_t armyIndex, int64_t battleID, int64_t time);
Writer arenaEnd(int64_t battleID, int64_t result, const world::Five& heroes, int64_t arenaScore);

Writer copyReports(const std::vector<world::CopyReport>& reports);
Writer arenaReports(const std::vector<world::ArenaReport>& reports);
Writer worldMapReports(const std::vector<world::WorldMapReport>& reports);
Writer replays(const std::vector<const world::Replay*>& replays);

}  // namespace localserver::codec
