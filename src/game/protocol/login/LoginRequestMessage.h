#pragma once
// The login request on the login server (CMD_C2L_REQ_LOGIN) with an account the client already
// has: u32 user id, text user name, text password.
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

    void read(rt::ByteArray& input) override {
        userID = input.readUnsignedInt();
        userName = utils::DataUtils::readText(input);
        password = utils::DataUtils::readText(input);
    }
    void write(rt::ByteArray& output) const override {
        output.writeUnsignedInt(userID);
        utils::DataUtils::writeText(output, userName);
        utils::DataUtils::writeText(output, password);
    }
    int size() const override {
        return 4 + textSize(userName) + textSize(password);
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
