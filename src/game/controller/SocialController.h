#pragma once
// Look-ups of other players by id: answered from FriendDataCache when it knows enough, else one
// request per distinct (id, flags) whose reply calls every waiting caller in order.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Callback.h"
#include "utils/Singleton.h"

namespace protocol::social {
class PlayerMessage;
}

namespace controller {

class SocialController : public utils::Singleton<SocialController> {
    friend class utils::Singleton<SocialController>;

public:
    // Calls `callback` with `params` once the player's sections of `flags` are known (at once when
    // cached), also when the server does not know the player. A null callback does nothing.
    void getPlayerDataByID(int32_t id, int32_t flags, const rt::Callback& callback,
                           std::optional<rt::Args> params = std::nullopt);

    void onPlayerInfoByIDNotify(protocol::social::PlayerMessage& message);

private:
    SocialController();
    static std::string key(int32_t id, int32_t flags) { return std::to_string(id) + "_" + std::to_string(flags); }

    using Waiter = std::pair<rt::Callback, rt::Args>;
    std::map<std::string, std::vector<Waiter>> playerRequestCallbackList;
};

}  // namespace controller
