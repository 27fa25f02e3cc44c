#pragma once
// Training, research, cancelling and finishing research at once, and the troop replies, which it
// hands to UnitDataCache. It checks what the client can check, asks the player where resources
// are missing, sends the request and leaves the outcome to the server.
#include <cstdint>
#include <functional>

#include "utils/Singleton.h"

namespace protocol::unit {
class UnitMessage;
}

namespace controller {

class UnitController : public utils::Singleton<UnitController> {
    friend class utils::Singleton<UnitController>;

public:
    // Trains `count` soldiers of `unitID` in the barracks at `position`; short of gold or food it
    // offers the shop instead. Nothing for id 0, a count of 0 or less, or an id without a row.
    void trainUnit(int32_t position, int32_t unitID, int32_t count);
    // Researches the next level of the owned troop `unitID`; `done` runs once the request is sent.
    // False when refused at once (top level, science centre too low).
    bool requestResearch(int32_t unitID, std::function<void()> done = {});
    bool cancelResearch();
    // Offers to finish the running research for diamonds; false when nothing is left to finish.
    bool quickFinishResearch();
    bool cancelTrain(int32_t position);

    void onUnitNotify(protocol::unit::UnitMessage& message);
    void onUnitDetailNotify(protocol::unit::UnitMessage& message);

private:
    UnitController();
    void sendTrain(int32_t position, int32_t unitID, int32_t count);
    void sendResearch(int32_t unitID, bool autoBuy, const std::function<void()>& done);
    static void openShop();
};

}  // namespace controller
