/*
 * Runs a login and a game server on one thread, around a single poll over standard input, the two
 * listeners and their clients. Received bytes gather in the client's buffer until whole packets
 * can be taken off; keep-alives are answered here and other commands go to the handler found in
 * the registry. Handlers, hooks and control lines send through sendTo, where an armed cut takes
 * effect. Departing clients pass through dropClient, which runs the leave hooks once no other
 * connection holds the role. With one thread the world and the client lists need no locks, but a
 * handler that blocks holds up both servers.
 */
#include "LocalServer.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <thread>

#include "Registry.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver {
namespace {
// This bound matters for login heads, whose size field has 32 bits; a game head's 16-bit size
// cannot exceed 65535.
constexpr size_t MAX_PACKET = 1u << 20;

// Whitespace is dropped first, so "0a ff" and "0aff" both give two bytes. Bytes are appended to
// out, which may hold a partial result when false is returned.
bool parseHex(const std::string& hex, std::vector<uint8_t>& out) {
    std::string digits;
    for (char ch : hex)
        if (!isspace(static_cast<unsigned char>(ch))) digits += ch;
    if (digits.size() % 2) return false;
    for (size_t i = 0; i < digits.size(); i += 2) {
        unsigned v = 0;
        if (std::sscanf(digits.c_str() + i, "%2x", &v) != 1) return false;
        out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}
}  // namespace

LocalServer::LocalServer(int loginPort, int gamePort, world::World world) : world_(std::move(world)) {
    login_.name = "login";
    login_.login = true;
    login_.port = loginPort;
    game_.name = "game";
    game_.port = gamePort;
}

// The hooks run by dropClient still use the world and both servers; that works because members are
// destroyed after this body ends.
LocalServer::~LocalServer() {
    for (Server* s : {&login_, &game_}) {
        closeClients(*s);
        if (s->listenFd >= 0) ::close(s->listenFd);
    }
}

// Flushed line by line, because a program reading this through a pipe waits for single lines such
// as "ready".
void LocalServer::say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

uint32_t LocalServer::now() const {
    return fixedTime_ ? fixedTime_ : static_cast<uint32_t>(std::time(nullptr));
}

bool LocalServer::listen(Server& s) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(s.port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    // Reads back the port actually bound. With port 0 the system picks one, and storing it lets
    // run report it and a later "start" reuse it.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    s.port = ntohs(addr.sin_port);
    s.listenFd = fd;
    return true;
}

// Appending can move the whole client list in memory, so no Client reference may be held across
// this call.
void LocalServer::accept(Server& s) {
    int fd = ::accept4(s.listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    Client client;
    client.fd = fd;
    s.clients.push_back(std::move(client));
    say("accept " + s.name);
}

// Sends synchronously, looping over partial writes. An armed cut matches on the packet's first
// byte, its command, and is used up by the first match: armed with 5 bytes, a 12-byte reply goes
// out as its first 5.
void LocalServer::sendTo(Client& c, const std::vector<uint8_t>& bytes) {
    if (c.cut) return;
    size_t end = bytes.size();
    for (Server* s : {&login_, &game_}) {
        // The owning server is found by address, so c must be an element of a server's client list
        // and not a copy.
        const bool mine = !s->clients.empty() && &c >= s->clients.data() && &c < s->clients.data() + s->clients.size();
        if (!mine || s->cut.command < 0 || bytes.empty() || bytes[0] != s->cut.command) continue;
        end = std::min(end, s->cut.bytes);
        // Only marks the client. Closing it here would change the list that callers such as
        // sendToRoles are walking.
        c.cut = true;
        say("cut " + s->name + " " + std::to_string(s->cut.command) + " " + std::to_string(end));
        s->cut = Cut{};
    }
    size_t off = 0;
    while (off < end) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE
        // and end the process.
        ssize_t n = ::send(c.fd, bytes.data() + off, end - off, MSG_NOSIGNAL);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;
        }
        off += static_cast<size_t>(n);
    }
}

void LocalServer::closeClients(Server& s) {
    // The list is emptied before any client is dropped, so leave hooks that push to roles do not
    // reach connections being closed.
    std::vector<Client> going = std::move(s.clients);
    s.clients.clear();
    for (Client& c : going) dropClient(s, c);
}

// Callers take c out of s.clients first, so the search below sees just the remaining connections.
// Leave hooks run after the socket is closed.
void LocalServer::dropClient(Server& s, Client& c) {
    ::close(c.fd);
    c.fd = -1;
    say("closed " + s.name);
    const int64_t role = c.session.roleID;
    if (s.login || role == 0) return;
    for (const Client& other : s.clients)
        if (other.fd >= 0 && other.session.roleID == role) return;  // the role still plays on another line
    const auto& leaves = Registry::instance().leaves();
    if (leaves.empty()) return;
    Pusher p = pusher();
    for (const LeaveHook& leave : leaves) leave(p, role);
}

void LocalServer::sweepCutClients() {
    for (Server* s : {&login_, &game_}) {
        std::vector<Client> kept, going;
        for (Client& c : s->clients) (c.cut ? going : kept).push_back(std::move(c));
        s->clients = std::move(kept);
        for (Client& c : going) dropClient(*s, c);
    }
}

// One read may bring several packets or part of one. Whole packets are handled in order and the
// rest stays in c.in for the next call. A false return makes run drop the client.
bool LocalServer::readClient(Server& s, Client& c) {
    uint8_t buf[65536];
    ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
    // Zero means the peer closed its side; an interrupted or not-yet-ready read keeps the client.
    if (n <= 0) return n < 0 && (errno == EINTR || errno == EAGAIN);
    c.in.insert(c.in.end(), buf, buf + n);
    const size_t head = s.login ? 6 : 4;
    size_t pos = 0;
    while (c.in.size() - pos >= head) {
        const uint8_t* p = c.in.data() + pos;
        // The size is little-endian, starts at byte 2 and counts the head. In login mode 0A 00 00
        // 00 means 10 bytes: 6 of head and 4 of body.
        size_t size = p[2] | (p[3] << 8);
        if (s.login) size |= (size_t{p[4]} << 16) | (size_t{p[5]} << 24);
        // A size below the head would make the body length wrap around, and a size of 0 would
        // leave pos standing still. The stream has no marker to resume at, so the client is given
        // up.
        if (size < head || size > MAX_PACKET) return false;
        if (c.in.size() - pos < size) break;
        handlePacket(s, c, p[0], p + head, size - head);
        pos += size;
        // Packets still buffered behind this one are discarded with the client.
        if (c.closing || c.cut) return false;
    }
    c.in.erase(c.in.begin(), c.in.begin() + static_cast<std::ptrdiff_t>(pos));
    return true;
}

void LocalServer::handlePacket(Server& s, Client& c, int command, const uint8_t* body, size_t size) {
    say("recv " + s.name + " " + std::to_string(command) + " " + std::to_string(size + (s.login ? 6 : 4)));
    const int keepAlive = s.login ? protocol::RequestCommand::CMD_C2L_TICKCOUNT : protocol::RequestCommand::CMD_C2S_TICKCOUNT;
    if (command != keepAlive) {
        const Handler* handler = Registry::instance().find(s.login ? ServerKind::Login : ServerKind::Game, command);
        // An unregistered command has been logged above and gets no answer; the connection stays
        // open.
        if (!handler) return;
        // The values follow the declaration order of Context's members, so a field added there
        // must be added here in the same place. The context refers to c and lasts for this one
        // call, so a handler must not keep it.
        Context ctx{world_,
                    c.session,
                    game_.port,
                    now(),
                    [this, &c](const std::vector<uint8_t>& p) { sendTo(c, p); },
                    s.login,
                    false,
                    [](const std::string& line) { say(line); },
                    [this](int64_t roleID, int cmd, const codec::Writer& w) {
                        // Role 0 is filtered out because sendToRoles takes 0 to mean everyone who
                        // entered.
                        if (roleID != 0) sendToRoles(roleID, cmd, w);
                    },
                    [this](int cmd, const codec::Writer& w) { sendToRoles(0, cmd, w); }};
        codec::Reader in(body, size);
        (*handler)(ctx, in);
        if (ctx.closeAfter) c.closing = true;
        return;
    }
    if (s.silent) return;
    const uint32_t t = now();
    // The head is built by hand: command, result 0, then the total size, which is 10 for login and
    // 8 for game. Both fit in one byte, so the higher size bytes are 0.
    std::vector<uint8_t> reply{static_cast<uint8_t>(protocol::ReplyCommand::CMD_S2C_TICKCOUNT), 0};
    const size_t total = (s.login ? 6 : 4) + 4;
    reply.push_back(static_cast<uint8_t>(total));
    reply.push_back(0);
    if (s.login) {
        reply.push_back(0);
        reply.push_back(0);
    }
    // The clock goes out low byte first: 0x01020304 is sent as 04 03 02 01.
    for (int i = 0; i < 4; ++i) reply.push_back(static_cast<uint8_t>(t >> (8 * i)));
    sendTo(c, reply);
}

LocalServer::Server* LocalServer::serverNamed(const std::string& name) {
    if (name == "login") return &login_;
    if (name == "game") return &game_;
    return nullptr;
}

void LocalServer::sendToRoles(int64_t roleID, int command, const codec::Writer& body) {
    const auto bytes = codec::packet(false, command, body.bytes());
    for (Client& c : game_.clients)
        if (c.session.roleID != 0 && (roleID == 0 || c.session.roleID == roleID)) sendTo(c, bytes);
}

// The clock is read once here, so all hooks given the same pusher see the same time.
Pusher LocalServer::pusher() {
    return Pusher{world_, now(),
                  [this](int64_t roleID, int cmd, const codec::Writer& w) {
                      if (roleID != 0) sendToRoles(roleID, cmd, w);
                  },
                  [this](int cmd, const codec::Writer& w) { sendToRoles(0, cmd, w); },
                  [](const std::string& line) { say(line); }};
}

// Called once per turn of the loop, which comes after at most about a second of idling but much
// sooner under traffic. Hooks should go by the pusher's clock, not by the number of calls.
void LocalServer::runTicks() {
    const auto& ticks = Registry::instance().ticks();
    if (ticks.empty()) return;
    Pusher p = pusher();
    for (const TickHook& tick : ticks) tick(p);
}

// Verbs are tried in a fixed order: quit, sync and time, then registered hooks, then the verbs
// that name a server. A hook called "send" would thus replace the built-in one, while one called
// "quit" would not be reached.
bool LocalServer::control(const std::string& line) {
    std::istringstream in(line);
    std::string verb, which;
    in >> verb;
    if (verb.empty()) return true;
    if (verb == "quit") {
        quit_ = true;
        return true;
    }
    if (verb == "sync") {
        drainClients();
        return true;
    }
    if (verb == "time") {
        unsigned long t = 0;
        if (!(in >> t)) return false;
        fixedTime_ = static_cast<uint32_t>(t);
        return true;
    }
    if (const ControlHook* hook = Registry::instance().findControl(verb)) {
        Pusher p = pusher();
        // The stream stands just after the verb, so the hook reads its own arguments from there.
        return (*hook)(p, in);
    }
    in >> which;
    Server* s = serverNamed(which);
    if (!s) return false;
    if (verb == "send") {
        std::string rest;
        std::getline(in, rest);
        std::vector<uint8_t> bytes;
        if (!parseHex(rest, bytes)) return false;
        for (Client& c : s->clients) sendTo(c, bytes);
        return true;
    }
    if (verb == "close") {
        closeClients(*s);
        return true;
    }
    if (verb == "cut") {
        int command = -1;
        long bytes = -1;
        // The command is compared with a single packet byte, hence the limit of 255.
        if (!(in >> command >> bytes) || command < 0 || command > 255 || bytes < 0) return false;
        // Each server holds one armed cut; a second line replaces one that has not struck yet.
        s->cut = Cut{command, static_cast<size_t>(bytes)};
        return true;
    }
    if (verb == "silent") {
        std::string v;
        in >> v;
        if (v != "on" && v != "off") return false;
        s->silent = v == "on";
        return true;
    }
    if (verb == "stop") {
        // Just the listener goes; connected clients are still served.
        if (s->listenFd >= 0) ::close(s->listenFd);
        s->listenFd = -1;
        return true;
    }
    if (verb == "start") return s->listenFd >= 0 || listen(*s);
    return false;
}

void LocalServer::drainClients() {
    // One deadline covers all clients together, so many slow peers still cost about a second in
    // total.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (Server* s : {&login_, &game_})
        for (const Client& c : s->clients)
            for (;;) {
                // Bytes sent and not yet acknowledged by the peer's system.
                int queued = 0;
                if (::ioctl(c.fd, SIOCOUTQ, &queued) != 0 || queued <= 0) break;
                if (std::chrono::steady_clock::now() > deadline) return;
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
}

int LocalServer::run() {
    if (!listen(login_) || !listen(game_)) {
        say("error cannot listen");
        return 1;
    }
    say("login " + std::to_string(login_.port));
    say("game " + std::to_string(game_.port));
    say("ready");

    while (!quit_) {
        // The slots are standard input first, then for each server its listener, if open, and its
        // clients. The pass below walks the same order with i, so the two must change together.
        std::vector<pollfd> fds{{STDIN_FILENO, POLLIN, 0}};
        for (Server* s : {&login_, &game_}) {
            if (s->listenFd >= 0) fds.push_back({s->listenFd, POLLIN, 0});
            for (Client& c : s->clients) fds.push_back({c.fd, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), 1000) < 0) {
            if (errno == EINTR) continue;
            return 1;
        }
        size_t i = 1;
        for (Server* s : {&login_, &game_}) {
            // Only the clients that were polled have a slot in fds.
            const size_t count = s->clients.size();
            if (s->listenFd >= 0) {
                if (fds[i].revents & POLLIN) accept(*s);
                ++i;
            }
            std::vector<Client> kept, gone;
            for (size_t k = 0; k < count; ++k, ++i) {
                Client& c = s->clients[k];
                if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) && !readClient(*s, c)) {
                    gone.push_back(std::move(c));
                    continue;
                }
                kept.push_back(std::move(c));
            }
            // Clients accepted above were appended after `count`.
            for (size_t k = count; k < s->clients.size(); ++k) kept.push_back(std::move(s->clients[k]));
            // The list is replaced before the drops, so dropClient's search for another connection
            // of the same role looks at the survivors.
            s->clients = std::move(kept);
            for (Client& c : gone) dropClient(*s, c);
            gone.clear();
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buf[4096];
            ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            // End of input ends the server just as "quit" does, with exit code 0.
            if (n <= 0) break;
            stdinBuf_.append(buf, static_cast<size_t>(n));
            size_t nl;
            // A read may end in the middle of a line; the unfinished part waits in stdinBuf_ for
            // the next read.
            while ((nl = stdinBuf_.find('\n')) != std::string::npos) {
                std::string line = stdinBuf_.substr(0, nl);
                stdinBuf_.erase(0, nl + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                say(control(line) ? "ok " + line : "error " + line);
                if (quit_) break;
            }
        }
        runTicks();
        // Sweeping last also catches clients cut by this turn's control lines and ticks, before
        // the next poll includes them.
        sweepCutClients();
    }
    return 0;
}

}  // namespace localserver
