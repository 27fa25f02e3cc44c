// The launcher's own loader is a process-wide instance.
#include "BinaryLoaderManager.h"
#include "support/ResetRegistry.h"

static testsupport::ResetRegistrar launcherResets([] { launcher::BinaryLoaderManager::resetForTests(); });
