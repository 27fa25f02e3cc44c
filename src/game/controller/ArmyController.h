#pragma once
// The army requests (create, change, disband, soldiers, wall) and the army, copy-progress and wall
// replies. An army notice whose records name target players is held until their names are known:
// one counter per waiting notice, in a list whose free (0) counters are reused.
// The first army notice of an entry into the game lists every army: the armies it leaves out are
// removed with its untargeted batch, and notices still held from before the entry are dropped.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "controller/PlayerRequestHolder.h"
#include "protocol/army/ArmyDetailMessage.h"
#include "utils/Singleton.h"

namespace protocol {
class EmptyMessage;
}
namespace protocol::army {
class ArmyMessage;
class CopyInfoMessage;
}  // namespace protocol::army

namespace controller {

class ArmyController : public utils::Singleton<ArmyController> {
    friend class utils::Singleton<ArmyController>;

public:
    using Batch = std::map<int32_t, protocol::army::ArmyDetailMessage>;

    // Each returns whether the request went out (false when not connected).
    bool createArmy(const std::vector<int32_t>& heroIDs);
    bool alterArmy(int32_t armyIndex, const std::vector<int32_t>& heroIDs);
    bool removeArmy(int32_t armyIndex);
    bool allocateArmy(int32_t armyIndex);
    bool stayIntoWall(int32_t armyIndex);
    bool leaveWall();

    void onArmyNotify(protocol::army::ArmyMessage& message);
    void onCopyProgressNotify(protocol::army::CopyInfoMessage& message);
    void onStayInWall(protocol::EmptyMessage& message);
    void onLeaveWall(protocol::EmptyMessage& message);

    // A new entry into the game begins (the enter-game request went out).
    void beginEntry();

    // Counters of the notices waiting for names; 0 is free.
    const std::vector<int32_t>& numPlayerRequests() const { return playerRequests_.numPlayerRequests(); }

private:
    ArmyController();

    PlayerRequestHolder playerRequests_;
};

}  // namespace controller
