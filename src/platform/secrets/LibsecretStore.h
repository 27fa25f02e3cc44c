#pragma once
// Secrets in the desktop's Secret Service (GNOME Keyring, KWallet ...) through libsecret. Each
// secret is an item of the default collection with the attributes "service" and "account".
#include <memory>

#include "platform/secrets/SecretStore.h"

namespace rt {

class LibsecretStore : public SecretStore {
public:
    // The store when a Secret Service runs on the session bus; null otherwise (no session bus, no
    // service, or the build has no libsecret). Never starts a bus or waits long for one.
    static std::shared_ptr<LibsecretStore> open();

    bool put(const std::string& service, const std::string& account, const std::string& secret) override;
    std::optional<std::string> get(const std::string& service, const std::string& account) override;
    bool erase(const std::string& service, const std::string& account) override;
    bool persistent() const override { return true; }
    std::string name() const override { return "secret-service"; }

private:
    LibsecretStore() = default;
};

}  // namespace rt
