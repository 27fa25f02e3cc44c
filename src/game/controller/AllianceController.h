#pragma once
// The alliance requests. So far only calling a reinforcement back, after the player's confirmation.
#include <cstdint>

#include "utils/Singleton.h"

namespace controller {

class AllianceController : public utils::Singleton<AllianceController> {
    friend class utils::Singleton<AllianceController>;

public:
    // Asks CANCEL_REINFORCE_CONFIRM; on yes sends CMD_C2S_CANCEL_HELP (u8 army index).
    void cancelReinforcement(int32_t armyIndex);

private:
    AllianceController() = default;
};

}  // namespace controller
