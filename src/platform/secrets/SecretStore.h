#pragma once
// Protected storage for secrets (the saved account's password): put, get and erase of one secret
// under a service + account key. A secret is never written to a log, a save file or a message dump.
#include <memory>
#include <optional>
#include <string>

namespace rt {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // Stores (or replaces) the secret; false when the store refused it.
    virtual bool put(const std::string& service, const std::string& account, const std::string& secret) = 0;
    // The secret, or none when nothing is stored under the key (or the store cannot be reached).
    virtual std::optional<std::string> get(const std::string& service, const std::string& account) = 0;
    // Removes the secret; true when none is stored afterwards.
    virtual bool erase(const std::string& service, const std::string& account) = 0;
    // Whether secrets outlive the process.
    virtual bool persistent() const = 0;
    virtual std::string name() const = 0;

    // The desktop's Secret Service (through libsecret) when one answers; else a store in memory,
    // with a warning in the log that secrets will not be remembered after the game closes.
    static std::shared_ptr<SecretStore> platformDefault();

    static constexpr const char* NOT_REMEMBERED_WARNING =
        "no Secret Service answers: the saved password is kept in memory only and will not be remembered "
        "after the game closes";
};

}  // namespace rt
