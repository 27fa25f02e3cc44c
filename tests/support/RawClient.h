#pragma once
// A bare TCP client of the local servers on 127.0.0.1, written and read byte by byte.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class LocalServerProcess;

class RawClient {
public:
    explicit RawClient(int port);
    // Logs `name` in on the login server with the password "pw", then connects to the game server
    // and sends its entry as `roleID` with the session id of the login's reply. The game
    // connection, its entry not yet read; null when the login gave no whole reply.
    static std::unique_ptr<RawClient> enterGame(const LocalServerProcess& server, const std::string& name = "ann",
                                                uint32_t roleID = 1001);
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
    // The body of the next game packet of `command`, others skipped; none when the stream ends first.
    std::optional<std::vector<uint8_t>> next(uint8_t command);
    // Every game packet the server sent before this call: asks the game server to look up a
    // player nobody has and reads up to its answer, so a test knows the game entry (whatever its
    // parts and their order) is over. Empty-handed when the stream ends first.
    std::vector<std::vector<uint8_t>> readUntilSynced();

private:
    int fd_ = -1;
    bool connected_ = false;
};

}  // namespace testsupport
