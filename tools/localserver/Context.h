#pragma once
// What a handler sees of one request: the world, the client's session, the server clock and the
// ways to answer (a reply, a result notice, closing the connection).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "codec/Bytes.h"
#include "world/World.h"

namespace localserver {

enum class ServerKind { Login, Game };

// Per connection.
struct Session {
    // The role that entered the game on this connection (0: none yet).
    int64_t roleID = 0;
};

class Context {
public:
    world::World& world;
    Session& session;
    // The game server's port (login replies name it) and the keep-alive clock in seconds.
    int gamePort = 0;
    uint32_t now = 0;

    std::function<void(const std::vector<uint8_t>& packet)> sendRaw;
    bool loginMode = false;
    bool closeAfter = false;

    void reply(int command, const codec::Writer& body) { sendRaw(codec::packet(loginMode, command, body.bytes())); }
    void reply(int command) { sendRaw(codec::packet(loginMode, command, {})); }
    // A bare result code (command 0, the code in the head's result byte).
    void notice(int code) { sendRaw(codec::packet(loginMode, 0, {}, code)); }
    void close() { closeAfter = true; }
    // A line on standard output for tests and the log; never a password or a session id.
    std::function<void(const std::string&)> report;
    // Replies to other game connections: those that entered the game as `roleID` (none: nothing
    // sent), or every connection that entered the game.
    std::function<void(int64_t roleID, int command, const codec::Writer& body)> toRole;
    std::function<void(int command, const codec::Writer& body)> toAll;
};

// What a feature sees outside a request (a clock turn, a control line): the world, the clock and
// the game connections by role.
struct Pusher {
    world::World& world;
    uint32_t now = 0;
    std::function<void(int64_t roleID, int command, const codec::Writer& body)> toRole;
    std::function<void(int command, const codec::Writer& body)> toAll;
    std::function<void(const std::string&)> report;
};

}  // namespace localserver
