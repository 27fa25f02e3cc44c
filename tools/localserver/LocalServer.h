#pragma once
// The local login and game servers in one process, for tests and for playing against sample data.
// Both listen on 127.0.0.1 only. Login mode frames packets with 6-byte heads, game mode with 4-byte
// heads; each answers its keep-alive with the server clock.
//
// Control lines on standard input (each answered with "ok <line>" on standard output, errors with
// "error <reason>"):
//   send <login|game> <hex bytes>   raw bytes to every client of that server
//   cut <login|game> <command> <n>  the next reply of that command to a client of that server
//                                   is cut after its first n bytes (0: not sent at all) and that
//                                   client's connection closed, as a line lost mid-reply; what
//                                   the server would send it after that is dropped
//   close <login|game>              closes the clients of that server now
//   silent <login|game> <on|off>    stops or resumes answering keep-alives
//   stop <login|game>               stops listening (new connections are refused)
//   start <login|game>              listens again on the same port
//   time <seconds>                  answers keep-alives with this time (0: the real clock)
//   sync                            answered once what was written to every client has reached
//                                   it (its system took the bytes in), or after a second
//   quit
//   <verb> <args...>                a feature's own control line (Registry.h: ControlRegistrar)
// Reports on standard output: "login <port>" and "game <port>" at start, then "ready";
// "accept <server>", "recv <server> <command> <size>", "closed <server>" (a client went away),
// "cut <server> <command> <n>" (a cut happened),
// and what the handlers report ("logged in <user id>", "entered game <role id>" ...; never a
// password or a session id).
//
// Requests other than the keep-alives go to the handler registered for their server and command
// (Registry.h; one file per feature under login/ and game/), which reads the world (--world). Each
// server serves any number of clients at once, each with its own session.
#include <cstdint>
#include <string>
#include <vector>

#include "Context.h"
#include "world/World.h"

namespace localserver {

class LocalServer {
public:
    LocalServer(int loginPort, int gamePort, world::World world = {});
    ~LocalServer();
    // Runs until "quit" or the end of standard input; returns the exit code.
    int run();

private:
    struct Client {
        int fd = -1;
        std::vector<uint8_t> in;
        Session session;
        bool closing = false;
        // Cut by a "cut" line: nothing more is sent, and the connection goes at the next sweep.
        bool cut = false;
    };
    struct Cut {
        int command = -1;  // -1: none armed
        size_t bytes = 0;
    };
    struct Server {
        std::string name;
        bool login = false;
        int port = 0;
        int listenFd = -1;
        bool silent = false;
        Cut cut;
        std::vector<Client> clients;
    };

    bool listen(Server& s);
    void accept(Server& s);
    // False when the client must go (closed by the peer or a broken stream).
    bool readClient(Server& s, Client& c);
    void handlePacket(Server& s, Client& c, int command, const uint8_t* body, size_t size);
    void sendTo(Client& c, const std::vector<uint8_t>& bytes);
    void closeClients(Server& s);
    // Closes a client that is going away; a game client that entered ends its role's session.
    void dropClient(Server& s, Client& c);
    // Closes the clients that a "cut" line cut.
    void sweepCutClients();
    bool control(const std::string& line);
    // Waits up to a second until the bytes written to the clients have all been taken in.
    void drainClients();
    Server* serverNamed(const std::string& name);
    uint32_t now() const;
    static void say(const std::string& line);
    // Sends to the game connections that entered as `roleID` (0: every one that entered).
    void sendToRoles(int64_t roleID, int command, const codec::Writer& body);
    Pusher pusher();
    void runTicks();

    world::World world_;
    Server login_;
    Server game_;
    uint32_t fixedTime_ = 0;
    bool quit_ = false;
    std::string stdinBuf_;
};

}  // namespace localserver
