#pragma once
// The sample world of the local servers, read from a JSON file (assets-src/localserver/world.json,
// given with --world). State lives in memory for the run; a run starts from the file again.
//
// Sections of this module: "accounts" (id, name, password, role), "roles" (see Role.h; keys in
// World.cpp), "startRole" (what a new role starts with), "nextUserId", "nextRoleId". Every other
// top-level section is kept as it stands for the feature that reads it (section()). A file of
// the wrong shape is refused whole with a reason; no value is taken unchecked.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "world/Role.h"

namespace localserver::world {

struct Account {
    int64_t id = 0;
    std::string name;
    std::string password;
    int64_t roleID = 0;
    // The session id of the last login with a role (0: none yet).
    uint32_t sessionID = 0;
};

class World {
public:
    static std::optional<World> parse(std::string_view text, std::string* error = nullptr);
    static std::optional<World> load(const std::string& path, std::string* error = nullptr);

    Account* accountById(int64_t id);
    Account* accountByName(std::string_view name);
    Role* role(int64_t id);
    // The account that holds `roleID`, or none.
    Account* accountOfRole(int64_t roleID);

    // A new account with the next user id.
    Account& addAccount(std::string name, std::string password);
    // A new role made from the starting role, named `name` + "_" + its id, given to `account`.
    Role& addRole(Account& account, const std::string& name, int64_t portrait);
    bool roleNameTaken(std::string_view name) const;

    // Another feature's section, or null.
    const nlohmann::json* section(const std::string& name) const;

    std::map<int64_t, Account> accounts;
    std::map<int64_t, Role> roles;
    Role startRole;
    int64_t nextUserId = 100;
    int64_t nextRoleId = 1000;
    // The file the world was loaded from (empty when parsed from a text); features find their
    // other files beside it.
    std::string path;

private:
    nlohmann::json sections_ = nlohmann::json::object();
};

}  // namespace localserver::world
