#pragma once
// The player's armies. So far only what a logout needs: forgetting them.
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::army {

class ArmyDataCache : public utils::Singleton<ArmyDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<ArmyDataCache>;

public:
    // Forgets all armies, virtual armies and story-copy progress.
    void CleanUp() {}

private:
    ArmyDataCache() = default;
};

}  // namespace model::army
