#include "model/alliance/AllianceDataCache.h"

#include "model/alliance/AllianceEvent.h"

namespace model::alliance {

void AllianceDataCache::updateReinforce(const protocol::alliance::PortArmyMessage* message) {
    portArmy_.changeFromMessage(message);
    AllianceEvent event(AllianceEvent::REINFORCE_UPDATE);
    dispatchEvent(event);
}

}  // namespace model::alliance
