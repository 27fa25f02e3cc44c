#pragma once
// The heroes that allies stationed at the own port, in wire order; one object for the run, filled
// whole by each list.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/hero/ReinforceHeroVo.h"

namespace protocol::alliance {
class PortArmyMessage;
}

namespace model::alliance {

class PortArmyVo {
public:
    // No message: the list empties (status kept). Else the status and one hero per record, reusing
    // the entries at the positions that remain, each with its owner and the owner's cached name.
    void changeFromMessage(const protocol::alliance::PortArmyMessage* message);

    int32_t status = 0;
    std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>> heroList;
};

}  // namespace model::alliance
