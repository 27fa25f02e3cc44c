#pragma once
// What the client knows of alliances. So far the player's own alliance record (id 0 while the
// player belongs to none) and the heroes that allies stationed at the own port; the port list
// belongs to the role in the game and is dropped when another role enters.
#include <memory>

#include "model/alliance/AllianceVo.h"
#include "model/alliance/PortArmyVo.h"
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::alliance {

class AllianceDataCache : public utils::Singleton<AllianceDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<AllianceDataCache>;

public:
    // Never null: an empty record (id 0) before the server named one.
    const std::shared_ptr<AllianceVo>& myAlliance() const { return myAlliance_; }
    void setMyAlliance(std::shared_ptr<AllianceVo> vo) { myAlliance_ = vo ? std::move(vo) : std::make_shared<AllianceVo>(); }

    const PortArmyVo& portArmy() const { return portArmy_; }
    // Fills the port list from the message and dispatches REINFORCE_UPDATE.
    void updateReinforce(const protocol::alliance::PortArmyMessage* message);

    void resetRoleData() { portArmy_ = PortArmyVo{}; }

private:
    AllianceDataCache() = default;

    std::shared_ptr<AllianceVo> myAlliance_ = std::make_shared<AllianceVo>();
    PortArmyVo portArmy_;
};

}  // namespace model::alliance
