#pragma once
// The Lengjing channel's login record for the login server (211): six texts in this order:
// channelID, channelUserID, productCode, token, userID, username. A request only.
#include <array>
#include <string>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"
#include "utils/DataUtils.h"

namespace protocol::login {

class LengJingLoginMessage : public EmptyMessage {
public:
    LengJingLoginMessage() : EmptyMessage(RequestCommand::CMD_C2L_REQ_LJ_PLATFORM_LOGIN) {}

    std::string channelID;
    std::string channelUserID;
    std::string productCode;
    std::string token;
    std::string userID;
    std::string username;

    void write(rt::ByteArray& output) const override {
        for (const std::string* t : fields()) utils::DataUtils::writeText(output, *t);
    }
    int size() const override {
        int total = 0;
        for (const std::string* t : fields()) total += 1 + static_cast<int>(utils::DataUtils::wireText(*t).size());
        return total;
    }

private:
    std::array<const std::string*, 6> fields() const {
        return {&channelID, &channelUserID, &productCode, &token, &userID, &username};
    }
};

}  // namespace protocol::login
