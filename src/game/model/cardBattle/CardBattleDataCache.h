#pragma once
// The battle data. So far only whether the arena runs, as the server's open and close notices
// report it.
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::cardBattle {

class CardBattleDataCache : public utils::Singleton<CardBattleDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<CardBattleDataCache>;

public:
    bool isArenaTime = false;

private:
    CardBattleDataCache() = default;
};

}  // namespace model::cardBattle
