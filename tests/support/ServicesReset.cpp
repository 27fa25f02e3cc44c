/*
 * Puts the platform services back to their initial state between tests.
 */
#include "platform/services/Services.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar servicesReset([] { rt::services::Services::resetForTests(); });
}  // namespace
