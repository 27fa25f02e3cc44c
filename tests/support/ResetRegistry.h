#pragma once
// Each subsystem registers the test-only resets of its singletons and static managers here, from a
// file of its own under tests/support/ (one static ResetRegistrar per file):
//
//   static testsupport::ResetRegistrar reset([] { managers::SocketManager::resetForTests(); });
//
// RuntimeTest runs every registered reset before and after each test.
#include <functional>

namespace testsupport {

struct ResetRegistrar {
    explicit ResetRegistrar(std::function<void()> reset);
};
void runRegisteredResets();

}  // namespace testsupport
