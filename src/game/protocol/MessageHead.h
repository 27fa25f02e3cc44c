#pragma once
// The packet head: command (u8), result (u8), packet size counting head and body (u32 in login
// mode, u16 in game mode).
#include "protocol/IMessage.h"

namespace protocol {

class MessageHead : public IMessage {
public:
    static constexpr int LOGIN_HEAD_SIZE = 6;
    static constexpr int HEAD_SIZE = 4;

    MessageHead() = default;
    explicit MessageHead(bool login) : isLogin(login) {}

    int command() const override { return _command; }
    void setCommand(int value) override { _command = value; }
    int result() const { return _result; }
    void setResult(int value) { _result = value; }

    void read(rt::ByteArray& input) override;
    // Writes the command, a 0 result byte and the packet size (the stored result is not sent).
    void write(rt::ByteArray& output) const override;
    int size() const override { return isLogin ? LOGIN_HEAD_SIZE : HEAD_SIZE; }

    // Head size plus body size; in login mode up to 2^32-1.
    int64_t packSize = 0;
    bool isLogin = false;

private:
    int _command = 0;
    int _result = 0;
};

}  // namespace protocol
