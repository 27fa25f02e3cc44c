#pragma once
// What the client knows of alliances. So far the heroes that allies stationed at the own port;
// they belong to the role in the game and are dropped when another role enters.
#include "model/alliance/PortArmyVo.h"
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::alliance {

class AllianceDataCache : public utils::Singleton<AllianceDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<AllianceDataCache>;

public:
    const PortArmyVo& portArmy() const { return portArmy_; }
    // Fills the port list from the message and dispatches REINFORCE_UPDATE.
    void updateReinforce(const protocol::alliance::PortArmyMessage* message);

    void resetRoleData() { portArmy_ = PortArmyVo{}; }

private:
    AllianceDataCache() = default;

    PortArmyVo portArmy_;
};

}  // namespace model::alliance
