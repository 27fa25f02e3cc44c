/*
 * Picks the secret store at run time: the desktop's if it opens, otherwise a fresh, empty one in
 * memory.
 */
#include "platform/secrets/SecretStore.h"

#include "platform/Log.h"
#include "platform/secrets/LibsecretStore.h"
#include "platform/secrets/MemorySecretStore.h"

namespace rt {

std::shared_ptr<SecretStore> SecretStore::platformDefault() {
    if (auto desktop = LibsecretStore::open()) return desktop;
    log::warn(NOT_REMEMBERED_WARNING);
    return std::make_shared<MemorySecretStore>();
}

}  // namespace rt
