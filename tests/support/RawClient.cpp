/*
 * Speaks the login and game protocols over blocking loopback sockets. enterGame logs in on one
 * connection and carries the session id from the reply to a second one, which it returns. The
 * packet readers build on read and take a short result as the end of the stream.
 */
#include "support/RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/LocalServerProcess.h"

namespace testsupport {

RawClient::RawClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    // A refused connection doesn't throw; connected() tells.
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    // Limits each recv, not a whole read: bytes that keep trickling in can stretch a read beyond 5
    // s.
    timeval tv{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

RawClient::~RawClient() { ::close(fd_); }

std::unique_ptr<RawClient> RawClient::enterGame(const LocalServerProcess& server, const std::string& name,
                                                uint32_t roleID) {
    // Login (203), 6-byte head: u8 command, u8 result, u16 size, u16 zero; u8 1 (by name), the name,
    // the password, each a text with a u8 length.
    const std::string password = "pw";
    // The size counts the head too: "ann" with "pw" gives 6 + 1 + 1 + 3 + 1 + 2 = 14, sent low
    // byte first as 0E 00.
    const size_t size = 6 + 1 + 1 + name.size() + 1 + password.size();
    std::vector<uint8_t> login{0xCB, 0x00, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), 0x00, 0x00, 0x01};
    login.push_back(static_cast<uint8_t>(name.size()));
    login.insert(login.end(), name.begin(), name.end());
    login.push_back(static_cast<uint8_t>(password.size()));
    login.insert(login.end(), password.begin(), password.end());
    RawClient loginServer(server.loginPort());
    loginServer.send(login);
    // The reply's last four bytes are the session id.
    const std::vector<uint8_t> reply = loginServer.read(24);
    if (reply.size() != 24) return nullptr;
    auto game = std::make_unique<RawClient>(server.gamePort());
    // Enter game (1): u32 role, the session id.
    std::vector<uint8_t> enter{0x01, 0x00, 0x0C, 0x00};
    // Low byte first: 1001 is 0x3E9 and goes out as E9 03 00 00. With the head and the session id
    // that makes the 12 bytes announced.
    for (int shift = 0; shift < 32; shift += 8) enter.push_back(static_cast<uint8_t>(roleID >> shift));
    enter.insert(enter.end(), reply.begin() + 20, reply.end());
    game->send(enter);
    return game;
}

void RawClient::send(const std::vector<uint8_t>& bytes) { (void)!::write(fd_, bytes.data(), bytes.size()); }

std::vector<uint8_t> RawClient::read(size_t n) {
    std::vector<uint8_t> out(n);
    size_t got = 0;
    while (got < n) {
        ssize_t r = ::recv(fd_, out.data() + got, n - got, 0);
        // Zero means the server closed, a negative value a timeout or an error; both keep what has
        // arrived.
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    out.resize(got);
    return out;
}

std::vector<uint8_t> RawClient::readGamePacket() {
    std::vector<uint8_t> head = read(4);
    if (head.size() < 4) return {};
    const size_t size = head[2] | (head[3] << 8);
    // The size includes the head, so a smaller one would make size - 4 wrap round to a huge count.
    if (size < 4) return {};
    std::vector<uint8_t> body = read(size - 4);
    if (body.size() < size - 4) return {};
    head.insert(head.end(), body.begin(), body.end());
    return head;
}

std::optional<std::vector<uint8_t>> RawClient::next(uint8_t command) {
    for (;;) {
        std::vector<uint8_t> p = readGamePacket();
        if (p.empty()) return std::nullopt;
        // Skipped packets are gone for later calls.
        if (p[0] == command) return std::vector<uint8_t>(p.begin() + 4, p.end());
    }
}

std::vector<std::vector<uint8_t>> RawClient::readUntilSynced() {
    // Look-up by id (4) of id 0xFFFFFFFE, no flags; the answer (5) repeats the id.
    send({0x04, 0x00, 0x09, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00});
    const std::vector<uint8_t> answer{0x05, 0x00, 0x0A, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00};
    std::vector<std::vector<uint8_t>> before;
    for (;;) {
        std::vector<uint8_t> p = readGamePacket();
        // The answer is consumed but not returned. If the stream ends first, the packets gathered
        // so far are returned.
        if (p.empty() || p == answer) return before;
        before.push_back(std::move(p));
    }
}

}  // namespace testsupport
