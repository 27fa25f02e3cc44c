#include "platform/assets/AssetLibrary.h"
#include "platform/skin/SkinLibrary.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar textResets([] {
    rt::AssetLibrary::resetForTests();
    rt::SkinLibrary::resetForTests();
});
}  // namespace
