#include "support/RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

RawClient::RawClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    timeval tv{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

RawClient::~RawClient() { ::close(fd_); }

void RawClient::send(const std::vector<uint8_t>& bytes) { (void)!::write(fd_, bytes.data(), bytes.size()); }

std::vector<uint8_t> RawClient::read(size_t n) {
    std::vector<uint8_t> out(n);
    size_t got = 0;
    while (got < n) {
        ssize_t r = ::recv(fd_, out.data() + got, n - got, 0);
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
    if (size < 4) return {};
    std::vector<uint8_t> body = read(size - 4);
    if (body.size() < size - 4) return {};
    head.insert(head.end(), body.begin(), body.end());
    return head;
}

std::vector<std::vector<uint8_t>> RawClient::readUntilSynced() {
    // Look-up by id (4) of id 0xFFFFFFFE, no flags; the answer (5) repeats the id.
    send({0x04, 0x00, 0x09, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00});
    const std::vector<uint8_t> answer{0x05, 0x00, 0x0A, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00};
    std::vector<std::vector<uint8_t>> before;
    for (;;) {
        std::vector<uint8_t> p = readGamePacket();
        if (p.empty() || p == answer) return before;
        before.push_back(std::move(p));
    }
}

}  // namespace testsupport
