#pragma once
// Alliances. So far the reinforcements: an army sent to an ally's port, withdrawn, an ally's heroes
// sent home, the outcome of each (a tip) and the list of heroes at the own port, held until every
// owner's name is known. A held list that completes after a newer one was applied is dropped.
#include <cstdint>
#include <memory>
#include <vector>

#include "controller/PlayerRequestHolder.h"
#include "utils/Singleton.h"

namespace model::worldMap {
class GridNode;
}
namespace protocol {
class ResultMessage;
}
namespace protocol::alliance {
class PortArmyMessage;
}

namespace controller {

class AllianceController : public utils::Singleton<AllianceController> {
    friend class utils::Singleton<AllianceController>;

public:
    static constexpr uint32_t SUCCESS_COLOR = 0x00FF00;
    static constexpr uint32_t FAIL_COLOR = 0xFF0000;

    // Nothing without a node, without the army or with an army without heroes.
    void sendReinforcement(const model::worldMap::GridNode* node, int32_t armyIndex);
    // Asks first; yes withdraws the army.
    void cancelReinforcement(int32_t armyIndex);
    void kickReinforcement(int32_t playerID);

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
