#pragma once
// Alliances: the players' actions as requests (create, list, join, find, modify, answer applicants,
// promote and demote, hand over the leadership, kick, quit, claim a recharge reward) and the
// server's replies applied to AllianceDataCache. Reinforcements: an army sent to an ally's port,
// withdrawn, an ally's heroes sent home, the outcome of each (a tip) and the list of heroes at the
// own port, held until every owner's name is known. A held list that completes after a newer one
// was applied is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controller/PlayerRequestHolder.h"
#include "utils/Singleton.h"

namespace model::worldMap {
class GridNode;
}
namespace protocol {
class EmptyMessage;
class ResultMessage;
}  // namespace protocol
namespace protocol::alliance {
class AllianceListMessage;
class AllianceMessage;
class AllianceRechargeMessage;
class AllianceRechargeRewardMessage;
class MemberListMessage;
class PortArmyMessage;
}  // namespace protocol::alliance

namespace controller {

class AllianceController : public utils::Singleton<AllianceController> {
    friend class utils::Singleton<AllianceController>;

public:
    static constexpr uint32_t SUCCESS_COLOR = 0x00FF00;
    static constexpr uint32_t FAIL_COLOR = 0xFF0000;

    // Checks the name (allowed characters, byte bounds) and the filtered description, then the
    // cost: with enough resources the request goes out, without them a confirmation offers the
    // shop. False (with a red tip, nothing sent) when the name or description is refused.
    bool createAlliance(const std::string& name, const std::string& description, int32_t icon, int32_t joinType);
    void requestAllianceList(int32_t startIndex, int32_t count);
    void requestJoin(int32_t allianceID);
    // Sends the changed fields; the join type only for the leader. The description is filtered and
    // bounded as at creation. False when the player may not modify (or the description is too long).
    bool modifyAllianceInfo(int32_t icon, const std::string& description, int32_t joinType);
    void replyJoin(int32_t playerID, bool agree);
    void setJob(int32_t playerID, bool promote);
    // These three ask first.
    void transferLeader(int32_t playerID);
    void kickMember(int32_t playerID);
    void quitAlliance();
    // Clears the last result at once, then asks for the alliance of that name.
    void findAlliance(const std::string& name);
    void getAllianceRechargeReward(int32_t index);

    // Nothing without a node, without the army or with an army without heroes.
    void sendReinforcement(const model::worldMap::GridNode* node, int32_t armyIndex);
    // Asks first; yes withdraws the army.
    void cancelReinforcement(int32_t armyIndex);
    void kickReinforcement(int32_t playerID);

    void onMyAllianceNotify(protocol::alliance::AllianceMessage& message);
    void onMemberListNotify(protocol::alliance::MemberListMessage& message);
    void onResultNotify(protocol::ResultMessage& message);
    void onAllianceListNotify(protocol::alliance::AllianceListMessage& message);
    void onFindResultNotify(protocol::alliance::AllianceMessage& message);
    void onRechargeNotify(protocol::alliance::AllianceRechargeMessage& message);
    void onRechargeRewardNotify(protocol::alliance::AllianceRechargeRewardMessage& message);
    void onJoinNeedApprove(protocol::EmptyMessage& message);
    void onReinforceResult(protocol::ResultMessage& message);
    void onPortArmyNotify(protocol::alliance::PortArmyMessage& message);

    const std::vector<int32_t>& numPlayerRequests() const { return playerRequests_.numPlayerRequests(); }

private:
    AllianceController();

    PlayerRequestHolder playerRequests_;
    uint64_t portListsReceived_ = 0;
    uint64_t portListApplied_ = 0;
};

}  // namespace controller
