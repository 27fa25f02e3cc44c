#pragma once
// One game server of the server list ("ServerList.txt", positional).
#include <cstdint>
#include <string>

#include "model/config/ConfigRow.h"

namespace model::config::server {

class ServerNameVo : public ConfigRow {
public:
    int32_t id = 0;
    std::string ip;
    int32_t port = 0;
    // The store channel whose players see the server (a GameConst channel value).
    int32_t platform = 0;
    std::string server;
    // A number as text: 0 crowded, 1 easy to enter.
    std::string status;

    static const FieldTable& fields();
    const FieldTable& fieldTable() const override { return fields(); }
};

}  // namespace model::config::server
