#pragma once
// A bare TCP client of the local servers on 127.0.0.1, written and read byte by byte.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

class RawClient {
public:
    explicit RawClient(int port);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    bool connected() const { return connected_; }
    void send(const std::vector<uint8_t>& bytes);
    // Exactly n bytes, or fewer when the server closes or goes quiet for 5 s.
    std::vector<uint8_t> read(size_t n);
    // One game-mode packet (4-byte head: u8 command, s8 result, u16 size), head included; empty
    // when the stream ends first.
    std::vector<uint8_t> readGamePacket();
    // Every game packet the server sent before this call: asks the game server to look up a
    // player nobody has and reads up to its answer, so a test knows the game entry (whatever its
    // parts and their order) is over. Empty-handed when the stream ends first.
    std::vector<std::vector<uint8_t>> readUntilSynced();

private:
    int fd_ = -1;
    bool connected_ = false;
};

}  // namespace testsupport
