/*
 * Hands the decoder a copied allow-list of the registered aliases, which later registrations leave
 * unchanged, and empties the registry's three maps together.
 */
#include "platform/amf3/ClassRegistry.h"

namespace rt::amf3 {

std::set<std::string, std::less<>> ClassRegistry::aliases() const {
    std::set<std::string, std::less<>> out;
    for (const auto& [alias, type] : byAlias_) out.insert(alias);
    return out;
}

ReaderOptions ClassRegistry::readerOptions() const {
    ReaderOptions o;
    o.allowedAliases = aliases();
    return o;
}

void ClassRegistry::clear() {
    entries_.clear();
    byAlias_.clear();
    byType_.clear();
}

}  // namespace rt::amf3
