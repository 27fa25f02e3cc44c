#pragma once
// The card battle feature: the battle replies into CardBattleDataCache, the player's battle
// requests, the story-stage analytics, the drop pick-up callback and the report lists' wait for
// the enemy players' names. It also holds the local round simulation of scripted battles
// (calcNextRound), which draws its random numbers from an injectable uniform source.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controller/PlayerRequestHolder.h"
#include "platform/Callback.h"
#include "protocol/cardBattle/ArenaBattleReportMessage.h"
#include "protocol/cardBattle/RoundMessage.h"
#include "protocol/cardBattle/WorldMapBattleReportMessage.h"
#include "utils/Singleton.h"

namespace protocol {
class EmptyMessage;
}
namespace protocol::cardBattle {
class ArenaBattleHistoryMessage;
class BattleEndMessage;
class BattleReplayListMessage;
class CopyMessage;
class EnemyHeroMessage;
class PVEBattleHistoryMessage;
class WorldMapBattleHistoryMessage;
class WorldMapBattleMessage;
}  // namespace protocol::cardBattle
namespace model::cardBattle {
class BattleVo;
}
namespace model::config::hero {
class SkillVo;
}
namespace model::hero {
class HeroVo;
}

namespace controller {

class CardBattleController : public utils::Singleton<CardBattleController> {
    friend class utils::Singleton<CardBattleController>;

public:
    static constexpr int32_t PHYSICAL_DEFENSE_FACTOR = 40;
    static constexpr int32_t MAGIC_DEFENSE_FACTOR = 40;
    // Uniform numbers in [0, 1).
    using RandomSource = std::function<double()>;
    using RoundPtr = std::shared_ptr<protocol::cardBattle::RoundMessage>;
    using BattlePtr = std::shared_ptr<model::cardBattle::BattleVo>;
    using ArenaList = std::vector<protocol::cardBattle::ArenaBattleReportMessage>;
    using WorldMapList = std::vector<protocol::cardBattle::WorldMapBattleReportMessage>;

    // Requests; each returns whether it went out (false when not connected).
    bool buyPhysicalPower();
    bool startCopy(int32_t armyIndex, int32_t copyID, bool buyPhysicalPower = false);
    // Refused unless `played` holds exactly five lines.
    bool playTheCard(int32_t armyIndex, const std::vector<int32_t>* played);
    // Refused without `drops`; otherwise `onSuccess` becomes the one pending callback.
    bool getReward(int32_t instanceID, int32_t battleID, const std::vector<int32_t>* drops,
                   rt::Callback onSuccess = {});
    bool surrender(int32_t armyIndex);
    bool trustee(int32_t armyIndex);
    bool readyForNextLevel(int32_t armyIndex);
    // Answered from the replay cache when it holds the battle, else asked of the server.
    void requestPVEBattleReplay(int32_t instanceID);
    void requestPVPBattleReplay(int32_t battleID);

    // A new game connection is about to enter the game. The server settles, as a retreat, every
    // battle that an earlier session left open: the running battles are forgotten and a battle
    // still played in the battle window ends there, back on the main game layer with a tip.
    void onGameConnection();

    // Reply handlers.
    void onCopyStart(protocol::cardBattle::CopyMessage& message);
    void onLastLevelEnd(protocol::cardBattle::CopyMessage& message);
    void onNewLevelNotify(protocol::cardBattle::CopyMessage& message);
    void onRoundResult(protocol::cardBattle::RoundMessage& message);
    void onEnemyUpdate(protocol::cardBattle::EnemyHeroMessage& message);
    void onCopyEnd(protocol::cardBattle::BattleEndMessage& message);
    void onDropItemGet(protocol::EmptyMessage& message);
    void onPVEBattleHistoryNotify(protocol::cardBattle::PVEBattleHistoryMessage& message);
    void onArenaBattleHistoryNotify(protocol::cardBattle::ArenaBattleHistoryMessage& message);
    void onWorldMapBattleHistoryNotify(protocol::cardBattle::WorldMapBattleHistoryMessage& message);
    void onBattleReplayNotify(protocol::cardBattle::BattleReplayListMessage& message);
    void onBattleWait(protocol::cardBattle::WorldMapBattleMessage& message);

    // Countdowns of the report lists waiting for names; 0 is free.
    const std::vector<int32_t>& numPlayerRequests() const { return playerRequests_.numPlayerRequests(); }
    bool hasPendingReward() const { return static_cast<bool>(onGetRewardSuccess_); }

    // One round of a battle fought on the client: skills, then fights, on each manned line;
    // appended to the battle's rounds and returned. Entries naming no card count as -1.
    RoundPtr calcNextRound(const BattlePtr& battle, const std::vector<int32_t>& myPlayed,
                           const std::vector<int32_t>& enemyPlayed);
    void setRandomSource(RandomSource source);

private:
    using HeroPtr = std::shared_ptr<model::hero::HeroVo>;
    using Cards = std::vector<HeroPtr>;
    using SkillPtr = std::shared_ptr<model::config::hero::SkillVo>;

    CardBattleController();

    template <class List>
    void waitForNames(const std::shared_ptr<const List>& list, void (CardBattleController::*apply)(const List&));
    void applyArenaList(const ArenaList& list);
    void applyWorldMapList(const WorldMapList& list);

    // The simulation's steps.
    struct Side {
        const Cards* cards;
        bool isAttacker;
    };
    void calcSkillResult(protocol::cardBattle::RoundMessage& round, const Side& mine, const Side& enemy,
                         size_t myIndex, size_t enemyIndex);
    // Whether the own card casts first when both skills are usable.
    bool getSkillPriority(const model::hero::HeroVo& my, const model::config::hero::SkillVo& mySkill,
                          const model::hero::HeroVo& enemy, const model::config::hero::SkillVo& enemySkill);
    protocol::cardBattle::SkillResultMessage calcOneSkill(const model::config::hero::SkillVo& skill, const Side& own,
                                                         size_t caster, const Side& opposing, size_t partner,
                                                         int32_t roundIndex);
    std::vector<size_t> getTargetsInMyCards(const Cards& cards, size_t current, int32_t rule);
    std::vector<size_t> getTargetsInEnemyCards(const Cards& cards, size_t current, int32_t rule);
    std::vector<size_t> getRandomTargets(const Cards& cards, size_t count, std::optional<size_t> excluded);
    static protocol::cardBattle::TargetMessage createTarget(model::hero::HeroVo& card, size_t index, bool isAttacker,
                                                            int32_t damage);
    static std::optional<protocol::cardBattle::FightResultMessage> calcFightResult(model::hero::HeroVo& my,
                                                                                  size_t myIndex,
                                                                                  model::hero::HeroVo& enemy,
                                                                                  size_t enemyIndex, bool isAttacker);
    static int32_t calcDamage(model::hero::HeroVo& striker, model::hero::HeroVo& struck, bool apply = true);
    static void startNewRound(const Cards& cards, int32_t round);
    static void updateBuff(model::hero::HeroVo& card, int32_t round);
    static void clearBattleBuffs(const Cards& cards);
    double random();

    rt::Callback onGetRewardSuccess_;
    PlayerRequestHolder playerRequests_;
    RandomSource random_;
};

}  // namespace controller
