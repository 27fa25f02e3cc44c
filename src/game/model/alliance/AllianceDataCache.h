#pragma once
// What the client knows of alliances: the own alliance with its members and applicants (id 0 while
// the player belongs to none), the last page of the alliance list, the last search result, the
// heroes that allies stationed at the own port, the recharge totals and reward tiers, and the
// alliance limits of the static configuration. Everything but the limits belongs to the role in
// the game and is dropped when another role enters (resetRoleData).
//
// At an entry into the game the own-alliance refresh with the base info names the alliance and,
// for a leader or senator, every applicant; the member list follows only when the role is in an
// alliance. So after beginEntry that refresh replaces the applicants (none when it lists none) and,
// naming no alliance, drops the member list. Later refreshes change record by record.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/alliance/PortArmyVo.h"
#include "platform/Event.h"
#include "protocol/alliance/AllianceMessage.h"
#include "utils/Singleton.h"

namespace model::alliance {

class AllianceDataCache : public utils::Singleton<AllianceDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<AllianceDataCache>;

public:
    using Alliance = std::shared_ptr<protocol::alliance::AllianceMessage>;
    using Member = std::shared_ptr<protocol::alliance::AllianceMemberMessage>;

    // Never null: an empty record (id 0, no member list, no applicants) before the server named one.
    const Alliance& myAlliance() const { return myAlliance_; }
    void setMyAlliance(Alliance alliance);
    // The logged-in role's member record; none outside an alliance, without a member list or when
    // the role is not in it.
    Member myself() const;

    const std::optional<std::vector<Alliance>>& allianceList() const { return allianceList_; }
    int32_t allianceCount() const { return allianceCount_; }
    const Alliance& findResult() const { return findResult_; }
    // Stores the record (or none) and dispatches ALLIANCE_FIND_RESULT_UPDATE.
    void setFindResult(Alliance result);

    const PortArmyVo& portArmy() const { return portArmy_; }
    int32_t weekRecharge() const { return weekRecharge_; }
    int32_t totalRecharge() const { return totalRecharge_; }
    int32_t rewardLevel() const { return rewardLevel_; }
    const std::vector<int32_t>& rewardList() const { return rewardList_; }
    const std::vector<bool>& rewardHasGet() const { return rewardHasGet_; }

    // Limits of the static configuration, read on first use.
    int32_t allianceMaxMemberCount();
    int32_t minNameSize();
    int32_t maxNameSize();
    int32_t iconCount();
    int32_t maxAnnounceSize();

    // Applies an own-alliance refresh section by section; dispatches MY_ALLIANCE_UPDATE.
    void updateMyAlliance(const protocol::alliance::AllianceMessage& message);
    // A new entry into the game begins: its refresh with the base info is the whole own alliance.
    void beginEntry() { entryPending_ = true; }
    // The whole member list, in wire order; dispatches MY_ALLIANCE_UPDATE.
    void updateMemberList(const std::vector<Member>& list);
    // Dispatches ALLIANCE_LIST_UPDATE.
    void updateAllianceList(const std::vector<Alliance>& list, int32_t allCount);
    // Fills the port list from the message and dispatches REINFORCE_UPDATE.
    void updateReinforce(const protocol::alliance::PortArmyMessage* message);
    // Dispatches RECHARGE_UPDATE.
    void updateRecharge(int32_t week, int32_t total);
    // Dispatches RECHARGE_REWARD_UPDATE.
    void updateRechargeReward(int32_t level, const std::vector<int32_t>& rewardList, const std::vector<bool>& hasGet);

    // Another role entered: the own alliance, list page, find result, port list and recharge data
    // go back to their start; nothing is dispatched.
    void resetRoleData();

private:
    AllianceDataCache() = default;
    void dispatch(const char* type);
    static int32_t limit(std::optional<int32_t>& cached, const char* key);

    Alliance myAlliance_ = std::make_shared<protocol::alliance::AllianceMessage>();
    std::optional<std::vector<Alliance>> allianceList_;
    int32_t allianceCount_ = 0;
    Alliance findResult_;
    PortArmyVo portArmy_;
    int32_t weekRecharge_ = 0;
    int32_t totalRecharge_ = 0;
    int32_t rewardLevel_ = 0;
    std::vector<int32_t> rewardList_;
    std::vector<bool> rewardHasGet_;
    std::optional<int32_t> maxMemberCount_, minNameSize_, maxNameSize_, iconCount_, maxAnnounceSize_;
    bool entryPending_ = false;
};

}  // namespace model::alliance
