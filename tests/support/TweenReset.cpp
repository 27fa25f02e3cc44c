// Drops every tween and delayed call of the shared scheduler between tests.
#include "platform/tween/Tweener.h"
#include "support/ResetRegistry.h"

static testsupport::ResetRegistrar tweenReset([] { rt::Tweener::resetForTests(); });
