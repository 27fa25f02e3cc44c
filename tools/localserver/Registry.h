#pragma once
// Which handler answers which request: one handler per (server, request command). A feature's
// handler file registers itself with a static Registrar, so that a new feature adds a file and
// touches nothing else.
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Context.h"
#include "codec/Bytes.h"

namespace localserver {

using Handler = std::function<void(Context&, codec::Reader&)>;
// Sends what a feature gives a role at the game entry, after the role data.
using EntryHook = std::function<void(Context&)>;
// Finishes what is due at the clock's time (timed actions) and pushes their replies; runs after
// every turn of the event loop and after each "time" line.
using TickHook = std::function<void(Pusher&)>;
// Ends what a role left open on the game server when its last game connection goes away (closed
// by the client, cut, or closed by a "close" line).
using LeaveHook = std::function<void(Pusher&, int64_t roleID)>;
// A feature's control line on standard input: "<verb> <args...>"; false for a malformed line.
using ControlHook = std::function<bool(Pusher&, std::istream& args)>;

class Registry {
public:
    static Registry& instance();
    void add(ServerKind server, int command, Handler handler);
    const Handler* find(ServerKind server, int command) const;

    // Entry hooks run in ascending order (ties in registration order).
    void addEntry(int order, EntryHook hook) { entries_.emplace(order, std::move(hook)); }
    const std::multimap<int, EntryHook>& entries() const { return entries_; }
    void addTick(TickHook hook) { ticks_.push_back(std::move(hook)); }
    const std::vector<TickHook>& ticks() const { return ticks_; }
    void addLeave(LeaveHook hook) { leaves_.push_back(std::move(hook)); }
    const std::vector<LeaveHook>& leaves() const { return leaves_; }
    void addControl(const std::string& verb, ControlHook hook) { controls_[verb] = std::move(hook); }
    const ControlHook* findControl(const std::string& verb) const;

private:
    std::map<std::pair<ServerKind, int>, Handler> handlers_;
    std::multimap<int, EntryHook> entries_;
    std::vector<TickHook> ticks_;
    std::vector<LeaveHook> leaves_;
    std::map<std::string, ControlHook> controls_;
};

struct Registrar {
    Registrar(ServerKind server, int command, Handler handler) {
        Registry::instance().add(server, command, std::move(handler));
    }
};
struct EntryRegistrar {
    EntryRegistrar(int order, EntryHook hook) { Registry::instance().addEntry(order, std::move(hook)); }
};
struct TickRegistrar {
    explicit TickRegistrar(TickHook hook) { Registry::instance().addTick(std::move(hook)); }
};
struct LeaveRegistrar {
    explicit LeaveRegistrar(LeaveHook hook) { Registry::instance().addLeave(std::move(hook)); }
};
struct ControlRegistrar {
    ControlRegistrar(const std::string& verb, ControlHook hook) { Registry::instance().addControl(verb, std::move(hook)); }
};

}  // namespace localserver
