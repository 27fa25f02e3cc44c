#pragma once
// The body of every account and login exchange, its layout chosen by its command:
//   requests 200 (nothing), 201, 203, 204, 1 (enter game), 101 (change of account), 113 (change of
//   password); replies 230, 231, 233, 234. Any other command reads and writes nothing (size 0).
// It is also the record of the saved account ("userData.sav"), where `version` is kept; `version`
// never goes on the wire.
//
// Setting a text records its byte count on the wire: the UTF-8 bytes of the text cut at the last
// whole character within 255 bytes (the cut text is what goes out).
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"

namespace protocol::login {

class LoginMessage : public EmptyMessage {
public:
    LoginMessage() = default;
    explicit LoginMessage(int command) : EmptyMessage(command) {}

    // The command is kept with the saved account too (as "command").
    using EmptyMessage::_command;

    std::string version;
    uint32_t userID = 0;
    uint32_t serverIP = 0;
    int port = 0;
    uint32_t sessionID = 0;
    uint32_t roleID = 0;
    int headID = 0;
    std::string userName;
    std::string password;
    std::string roleName;
    std::string oldPassword;

    void setUserName(std::string v);
    void setPassword(std::string v);
    void setRoleName(std::string v);
    void setOldPassword(std::string v);

    int userNameLength = 0;
    int passwordLength = 0;
    int roleNameLength = 0;
    int oldPasswordLength = 0;

    // The game server's address as dotted text, the first byte on the wire first.
    static std::string ipToText(uint32_t value);

    void read(rt::ByteArray& input) override;
    void write(rt::ByteArray& output) const override;
    int size() const override;
};

}  // namespace protocol::login
