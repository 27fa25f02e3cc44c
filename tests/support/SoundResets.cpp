// Test-only resets of the audio layer and the sound, effect and movie managers.
#include "managers/SoundManager.h"
#include "platform/audio/Audio.h"
#include "support/ResetRegistry.h"
#include "utils/loader/SwfLoaderManager.h"

namespace {
testsupport::ResetRegistrar soundResets([] {
    managers::SoundManager::resetForTests();
    rt::audio::Audio::resetForTests();
    utils::loader::SwfLoaderManager::resetForTests();
});
}  // namespace
