#pragma once
// The world map's requests and replies: cells and their details, attacks and resource marches,
// calling a march back and hurrying it, relocating the own city, the port's boat resources, the
// incoming-attack warnings and the tips that end a world-map battle. Orders are checked against
// the own city, armies, protection and diamonds before they go out.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/worldMap/GridNode.h"
#include "utils/Singleton.h"

namespace protocol::cardBattle {
class BattleEndMessage;
}
namespace protocol::worldMap {
class AttackWarningListMessage;
}

namespace controller {

class WorldMapController : public utils::Singleton<WorldMapController> {
    friend class utils::Singleton<WorldMapController>;

public:
    using NodePtr = std::shared_ptr<model::worldMap::GridNode>;

    // Return reasons of CMD_S2C_BIGMAP_SET_RETURN that have a tip.
    static constexpr int RETURN_TARGET_JOIN_MY_ALLIANCE = 122;
    static constexpr int RETURN_TARGET_RELOCATED = 136;
    static constexpr int RETURN_PLAYER_IN_PROTECT = 137;
    static constexpr uint32_t GREEN_TIP = 0x00FF00;

    // Asks for the listed cells (CMD_C2S_GET_BIGMAP_GRIDNODE_ONE, x, y and whether held), in
    // order, at most 255 per request; an empty list goes out as one request with a count of 0. True
    // when every request was sent.
    bool requestNodes(const std::vector<NodePtr>& nodes);
    // A resource cell's detail (CMD_C2S_GET_DETAIL_RES_POS) or any other cell's
    // (CMD_C2S_GET_ONE_GRIDNODE with playerID); false, sending nothing, outside the grid.
    bool requestDetail(int x, int y, int playerID = 0);
    // Attacks the city on `node` with an army, after the opening level, the target's level and the
    // own protection (which asks first). True only when sent at once.
    bool attackPlayer(const NodePtr& node, int armyIndex);
    // Sends an army to a resource cell; nothing for no node or another kind of cell.
    void attackResourceMineral(const NodePtr& node, int armyIndex);
    // Asks WORLD_MAP_RETREAT_CONFIRM; on yes sends CMD_C2S_ATTACK_BIGMAP_POS_CANCEL.
    void retreat(int32_t armyIndex);
    // Asks FAST_ARRIVE; on yes sends CMD_C2S_ACCELERATED_MARCH. The server charges for it.
    void fastArrive(int32_t armyIndex);
    // Moves the own city to the cell, after the marching armies, the cell, the cool-down and the
    // cost in diamonds (which asks first).
    void relocateCity(int x, int y);
    // Collects the boat's resources (CMD_C2S_COLLECT_MINERAL_RESOURCE, no body); false when not
    // connected.
    bool collectBoatResource();

    // Empties the warnings and the port flags when another role than the last has entered.
    void ensureRole();
    // A new entry into the game begins (the enter-game request went out): its warning list replaces
    // the held warnings, and a warning list of the earlier line still waiting for names is dropped.
    void beginEntry();

private:
    WorldMapController();
    void onWarningList(const protocol::worldMap::AttackWarningListMessage& message);
    void showBattleResult(const protocol::cardBattle::BattleEndMessage& message);
    void showReturnReason(const protocol::cardBattle::BattleEndMessage& message);

    int32_t roleID_ = 0;
    // Counts the entries into the game; a warning list applies only within its own.
    uint64_t entries_ = 0;
};

}  // namespace controller
