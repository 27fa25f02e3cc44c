/*
 * Keeps one process-wide table of handlers and hooks, which registrars fill and request dispatch
 * queries; a lookup that finds nothing gives nullptr.
 */
#include "Registry.h"

namespace localserver {

Registry& Registry::instance() {
    // Built on first call, so a static Registrar in another file can run first.
    static Registry registry;
    return registry;
}

void Registry::add(ServerKind server, int command, Handler handler) {
    handlers_[{server, command}] = std::move(handler);
}

const Handler* Registry::find(ServerKind server, int command) const {
    auto it = handlers_.find({server, command});
    return it == handlers_.end() ? nullptr : &it->second;
}

const ControlHook* Registry::findControl(const std::string& verb) const {
    auto it = controls_.find(verb);
    return it == controls_.end() ? nullptr : &it->second;
}

}  // namespace localserver
