// Test-only resets of the screen anchoring registry and the registered pulses.
#include "effect/BlinkEffect.h"
#include "managers/WinPosManager.h"
#include "support/ResetRegistry.h"

static testsupport::ResetRegistrar effectResets([] {
    effect::BlinkEffect::resetForTests();
    managers::WinPosManager::resetForTests();
});
