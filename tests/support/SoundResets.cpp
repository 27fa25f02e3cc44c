// Test-only resets of the audio layer and the sound, effect and movie managers.
#include "managers/SoundManager.h"
#include "platform/audio/Audio.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar soundResets([] {
    managers::SoundManager::resetForTests();
    rt::audio::Audio::resetForTests();
});
}  // namespace
