#pragma once
// A store channel's login token for the login server (206 UC, 210 Anzhi): the text tokenKey.
// Written only.
#include <string>

#include "protocol/EmptyMessage.h"
#include "utils/DataUtils.h"

namespace protocol::login {

class PlatformLoginMessage : public EmptyMessage {
public:
    explicit PlatformLoginMessage(int command = 0) : EmptyMessage(command) {}

    void write(rt::ByteArray& output) const override { utils::DataUtils::writeText(output, tokenKey); }
    int size() const override { return 1 + static_cast<int>(utils::DataUtils::wireText(tokenKey).size()); }

    std::string tokenKey;
};

}  // namespace protocol::login
