#pragma once
// The player's heroes. So far only what a logout needs: forgetting them.
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::hero {

class HeroDataCache : public utils::Singleton<HeroDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<HeroDataCache>;

public:
    // Empties the player's hero list.
    void CleanUp() {}

private:
    HeroDataCache() = default;
};

}  // namespace model::hero
