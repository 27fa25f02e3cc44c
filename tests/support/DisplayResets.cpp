// Test-only resets of the display runtime and the object pool.
#include "platform/display/Stage.h"
#include "support/ResetRegistry.h"
#include "utils/ObjectPool.h"

namespace {
testsupport::ResetRegistrar displayResets([] {
    rt::Stage::resetForTests();
    utils::ObjectPool::clear();
});
}  // namespace
