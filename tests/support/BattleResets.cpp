// Test-only resets of the battle, arena and chat features.
#include "controller/ArenaController.h"
#include "controller/CardBattleController.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/social/ChatDataCache.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar battleResets([] {
    controller::CardBattleController::resetForTests();
    controller::ArenaController::resetForTests();
    model::cardBattle::CardBattleDataCache::resetForTests();
    model::social::ChatDataCache::resetForTests();
});
}  // namespace
