#pragma once
// The one holder of battle state: the running battles by id, the last end result, the flags of
// chained world-map battles, the arena-open flag, the local simulation's end flag, the three
// report lists (newest first, at most MAX_BATTLE_REPORT each) and the cached replays. Reports,
// replays, held battles and the last result belong to the role that entered the game: when
// another role enters, they are emptied at the next use.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/cardBattle/BattleVo.h"
#include "model/cardBattle/PVEBattleReportVo.h"
#include "platform/Event.h"
#include "protocol/cardBattle/ArenaBattleReportMessage.h"
#include "protocol/cardBattle/BattleEndMessage.h"
#include "protocol/cardBattle/BattleReplayMessage.h"
#include "protocol/cardBattle/CopyMessage.h"
#include "protocol/cardBattle/EnemyHeroMessage.h"
#include "protocol/cardBattle/PVEBattleReportMessage.h"
#include "protocol/cardBattle/PVPBattleMessage.h"
#include "protocol/cardBattle/RoundMessage.h"
#include "protocol/cardBattle/WorldMapBattleReportMessage.h"
#include "utils/Singleton.h"

namespace model::cardBattle {

class CardBattleDataCache : public utils::Singleton<CardBattleDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<CardBattleDataCache>;

public:
    using BattlePtr = std::shared_ptr<BattleVo>;
    using PVEReportPtr = std::shared_ptr<PVEBattleReportVo>;
    using ArenaReportPtr = std::shared_ptr<const protocol::cardBattle::ArenaBattleReportMessage>;
    using WorldMapReportPtr = std::shared_ptr<const protocol::cardBattle::WorldMapBattleReportMessage>;
    using ResultPtr = std::shared_ptr<const protocol::cardBattle::BattleEndMessage>;
    static constexpr size_t MAX_BATTLE_REPORT = 30;

    bool hasNextBattle = false;
    int32_t lastReinforceBattleID = 0;
    bool localSimulateEnd = false;

    bool isArenaTime() const { return isArenaTime_; }
    // Dispatches ARENA_START for true and ARENA_END for false, on every write.
    void setIsArenaTime(bool value);

    // Starts. A start whose army index names no army is dropped: nothing stored, no event.
    void engageCopy(const protocol::cardBattle::CopyMessage& message);
    void engageArena(const protocol::cardBattle::PVPBattleMessage& message);
    void engageWorldMap(const protocol::cardBattle::PVPBattleMessage& message, bool isReinforce);
    void endLastLevel(int32_t battleID);
    void startNewLevel(const protocol::cardBattle::CopyMessage& message);

    void updateRound(const protocol::cardBattle::RoundMessage& round);
    void updateEnemyHeros(const protocol::cardBattle::EnemyHeroMessage& message);
    void saveBattleResult(const protocol::cardBattle::BattleEndMessage& message);
    ResultPtr getLastBattleResult();
    // The running battle of that id, or none.
    BattlePtr getBattleByID(int32_t battleID);
    // The line these battles ran on is gone, and the server settled them: the running battles are
    // forgotten, and so is the wait for a chained world-map battle. Reports, replays and the last
    // result stay.
    void forgetRunningBattles();
    // Whether the battle was one of those forgotten.
    bool isForgotten(const BattlePtr& battle) const;

    void updatePVEReportList(const std::vector<protocol::cardBattle::PVEBattleReportMessage>& reports);
    void updateArenaReportList(const std::vector<protocol::cardBattle::ArenaBattleReportMessage>& reports);
    void updateWorldMapReportList(const std::vector<protocol::cardBattle::WorldMapBattleReportMessage>& reports);
    const std::vector<PVEReportPtr>& pveBattleReportList();
    const std::vector<ArenaReportPtr>& arenaBattleReportList();
    const std::vector<WorldMapReportPtr>& worldMapBattleReportList();

    void saveBattleReplay(const std::vector<protocol::cardBattle::BattleReplayMessage>& replays);
    BattlePtr getPVEReplayByIDAndLevel(int32_t instanceID, int32_t level);
    BattlePtr getPVPReplayByID(int32_t battleID);

private:
    CardBattleDataCache() = default;

    void ensureRole();
    void dispatch(const char* type, BattlePtr battle = nullptr);
    BattlePtr createCopyBattle(const protocol::cardBattle::CopyMessage& message) const;
    BattlePtr createPVPBattle(const protocol::cardBattle::PVPBattleMessage& message) const;
    BattlePtr convertReplay(const protocol::cardBattle::BattleReplayMessage& record, bool monster) const;
    template <class Ptr>
    void sortNewestFirst(std::vector<Ptr>& list, const std::unordered_map<const void*, uint64_t>& arrival);

    bool isArenaTime_ = false;
    int32_t roleID_ = 0;
    uint64_t arrivals_ = 0;
    ResultPtr lastBattleResult_;
    std::map<int32_t, BattlePtr> battleList_;
    std::vector<std::weak_ptr<BattleVo>> forgotten_;
    std::map<int32_t, PVEReportPtr> _pveBattleReportDic;
    std::vector<PVEReportPtr> _pveBattleReportList;
    std::map<int32_t, ArenaReportPtr> _arenaBattleReportDic;
    std::vector<ArenaReportPtr> _arenaBattleReportList;
    std::map<int32_t, WorldMapReportPtr> _worldMapBattleReportDic;
    std::vector<WorldMapReportPtr> _worldMapBattleReportList;
    // Arrival order of the listed records, which orders records of equal time.
    std::unordered_map<const void*, uint64_t> arrival_;
    std::map<int32_t, std::vector<BattlePtr>> pveReplayList_;
    std::map<int32_t, BattlePtr> pvpReplayList_;
};

}  // namespace model::cardBattle
