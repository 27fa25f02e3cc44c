#pragma once
// A store channel's login token for the login server (206 for UC, 210 for Anzhi): the token as a
// text (u8 byte count, UTF-8 bytes). A request only; it reads nothing.
#include <string>

#include "protocol/EmptyMessage.h"
#include "utils/DataUtils.h"

namespace protocol::login {

class PlatformLoginMessage : public EmptyMessage {
public:
    PlatformLoginMessage() = default;
    explicit PlatformLoginMessage(int command, std::string token = "") : EmptyMessage(command) {
        setTokenKey(std::move(token));
    }

    const std::string& tokenKey() const { return tokenKey_; }
    void setTokenKey(std::string token) { tokenKey_ = std::move(token); }

    void write(rt::ByteArray& output) const override { utils::DataUtils::writeText(output, tokenKey_); }
    int size() const override { return 1 + static_cast<int>(utils::DataUtils::wireText(tokenKey_).size()); }

private:
    std::string tokenKey_;
};

}  // namespace protocol::login
