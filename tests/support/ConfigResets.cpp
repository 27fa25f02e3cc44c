// Test-only resets of the language pack, the configuration cache and their loading seam.
#include "managers/AssetAccess.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/config/StaticConfig.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar configResets([] {
    managers::ConfigDataCache::resetForTests();
    managers::LanguageManager::resetForTests();
    managers::AssetAccess::resetForTests();
    model::config::StaticConfig::resetRegistryForTests();
});
}  // namespace
