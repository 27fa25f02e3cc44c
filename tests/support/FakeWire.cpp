/*
 * Builds packets byte by byte and puts a fake socket behind SocketManager, so tests connect
 * without a network. SetUp installs the socket factory, and open() then has to run before packets
 * can be exchanged.
 */
#include "support/FakeWire.h"

namespace testsupport {

Bytes gamePacket(uint8_t command, const Bytes& body, uint8_t result) {
    // The size counts the four header bytes too and goes out low byte first: a 3-byte body gives
    // 7, written as 07 00.
    const size_t size = 4 + body.size();
    Bytes p{command, result, static_cast<uint8_t>(size & 0xFF), static_cast<uint8_t>((size >> 8) & 0xFF)};
    p.insert(p.end(), body.begin(), body.end());
    return p;
}

Bytes loginPacket(uint8_t command, const Bytes& body, uint8_t result) {
    const size_t size = 6 + body.size();
    Bytes p{command,
            result,
            static_cast<uint8_t>(size & 0xFF),
            static_cast<uint8_t>((size >> 8) & 0xFF),
            static_cast<uint8_t>((size >> 16) & 0xFF),
            static_cast<uint8_t>((size >> 24) & 0xFF)};
    p.insert(p.end(), body.begin(), body.end());
    return p;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

void FakeWireTest::SetUp() {
    RuntimeTest::SetUp();
    managers::SocketManager::setSocketFactory([] { return std::make_unique<rt::net::FakeSocket>(); });
}

void FakeWireTest::open(bool login) {
    // The mode is set before connecting, so the connection is in the right mode from its first
    // event.
    sm().isLogin = login;
    sm().connect(std::string("127.0.0.1"), 5000);
    fake().acceptConnect();
}

}  // namespace testsupport
