#pragma once
// Which handler answers which request: one handler per (server, request command). A feature's
// handler file registers itself with a static Registrar, so that a new feature adds a file and
// touches nothing else.
#include <functional>
#include <map>
#include <utility>

#include "Context.h"
#include "codec/Bytes.h"

namespace localserver {

using Handler = std::function<void(Context&, codec::Reader&)>;

class Registry {
public:
    static Registry& instance();
    void add(ServerKind server, int command, Handler handler);
    const Handler* find(ServerKind server, int command) const;

private:
    std::map<std::pair<ServerKind, int>, Handler> handlers_;
};

struct Registrar {
    Registrar(ServerKind server, int command, Handler handler) {
        Registry::instance().add(server, command, std::move(handler));
    }
};

}  // namespace localserver
