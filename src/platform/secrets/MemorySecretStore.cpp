/*
 * Keeps secrets in a map keyed by the service and account pair, and overwrites a stored value
 * before its buffer is released.
 */
#include "platform/secrets/MemorySecretStore.h"

#include <sodium.h>

namespace rt {
namespace {
void wipe(std::string& s) {
    // Unlike a plain memset, sodium_memzero is not optimised away when the buffer is never read
    // again.
    if (!s.empty()) sodium_memzero(s.data(), s.size());
    s.clear();
}
}  // namespace

MemorySecretStore::~MemorySecretStore() {
    for (auto& [key, secret] : secrets_) wipe(secret);
}

bool MemorySecretStore::put(const std::string& service, const std::string& account, const std::string& secret) {
    auto& slot = secrets_[{service, account}];
    // Wiped first, since the assignment may free the old buffer.
    wipe(slot);
    slot = secret;
    return true;
}

std::optional<std::string> MemorySecretStore::get(const std::string& service, const std::string& account) {
    auto it = secrets_.find({service, account});
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
}

bool MemorySecretStore::erase(const std::string& service, const std::string& account) {
    auto it = secrets_.find({service, account});
    if (it != secrets_.end()) {
        wipe(it->second);
        secrets_.erase(it);
    }
    // Also true for an unknown key.
    return true;
}

}  // namespace rt
