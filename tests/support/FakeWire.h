#pragma once
// A SocketManager on a fake socket, and packet builders written byte by byte.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "managers/SocketManager.h"
#include "platform/net/FakeSocket.h"
#include "support/TestEnv.h"

namespace testsupport {

using Bytes = std::vector<uint8_t>;

// Game-mode packet: command, result, u16 size (4 + body), body.
Bytes gamePacket(uint8_t command, const Bytes& body = {}, uint8_t result = 0);
// Login-mode packet: command, result, u32 size (6 + body), body.
Bytes loginPacket(uint8_t command, const Bytes& body = {}, uint8_t result = 0);
Bytes concat(std::initializer_list<Bytes> parts);

class FakeWireTest : public RuntimeTest {
protected:
    void SetUp() override;
    managers::SocketManager& sm() { return *managers::SocketManager::getInstance(); }
    rt::net::FakeSocket& fake() { return static_cast<rt::net::FakeSocket&>(sm().socket()); }
    // Connects to 127.0.0.1:5000 and completes the attempt.
    void open(bool login = false);
};

}  // namespace testsupport
