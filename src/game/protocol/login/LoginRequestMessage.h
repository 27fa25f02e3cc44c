#pragma once
// The login request on the login server (CMD_C2L_REQ_LOGIN): u8 byName (1 when the user id is 0),
// then the text user name when by name, else the u32 user id; then the text password.
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"
#include "utils/DataUtils.h"

namespace protocol::login {

class LoginRequestMessage : public EmptyMessage {
public:
    LoginRequestMessage(uint32_t userID, std::string userName, std::string password)
        : EmptyMessage(RequestCommand::CMD_C2L_REQ_LOGIN),
          userID(userID),
          userName(std::move(userName)),
          password(std::move(password)) {}
    LoginRequestMessage() : LoginRequestMessage(0, "", "") {}

    bool byName() const { return userID == 0; }
    void read(rt::ByteArray& input) override {
        if (input.readUnsignedByte() == 1) {
            userID = 0;
            userName = utils::DataUtils::readText(input);
        } else {
            userID = input.readUnsignedInt();
            userName.clear();
        }
        password = utils::DataUtils::readText(input);
    }
    void write(rt::ByteArray& output) const override {
        output.writeByte(byName() ? 1 : 0);
        if (byName()) utils::DataUtils::writeText(output, userName);
        else output.writeUnsignedInt(userID);
        utils::DataUtils::writeText(output, password);
    }
    int size() const override {
        return 1 + (byName() ? textSize(userName) : 4) + textSize(password);
    }

    uint32_t userID;
    std::string userName;
    std::string password;

private:
    static int textSize(const std::string& text) {
        return 1 + static_cast<int>(utils::DataUtils::wireText(text).size());
    }
};

}  // namespace protocol::login
