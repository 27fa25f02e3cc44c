#pragma once
// Secrets kept in memory for the life of the process (tests, and desktops without a Secret
// Service). Replaced and erased secrets are wiped before their memory is freed.
#include <map>
#include <utility>

#include "platform/secrets/SecretStore.h"

namespace rt {

class MemorySecretStore : public SecretStore {
public:
    ~MemorySecretStore() override;
    bool put(const std::string& service, const std::string& account, const std::string& secret) override;
    std::optional<std::string> get(const std::string& service, const std::string& account) override;
    bool erase(const std::string& service, const std::string& account) override;
    bool persistent() const override { return false; }
    std::string name() const override { return "memory"; }
    size_t size() const { return secrets_.size(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> secrets_;
};

}  // namespace rt
