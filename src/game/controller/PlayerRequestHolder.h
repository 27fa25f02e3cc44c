#pragma once
// Holds a reply that names other players by id until every distinct one is in the player cache:
// one counter slot per held reply in numPlayerRequests (the first free slot, else a new one), one
// look-up per distinct id, and the reply applied when its counter reaches 0. A player the server
// does not know counts down all the same. Replies held for a role that is no longer the one in the
// game are dropped uncalled.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace controller {

class PlayerRequestHolder {
public:
    using Apply = std::function<void()>;

    // Applies at once when `ids` is empty or every player is cached; ids may repeat.
    void hold(const std::vector<int32_t>& ids, Apply apply);
    // Drops every reply still waiting: their look-ups' answers are ignored and the slots are free.
    void dropHeld();
    // Counters of the replies waiting; 0 is free.
    const std::vector<int32_t>& numPlayerRequests() const { return numPlayerRequests_; }

private:
    struct Held;
    void countDown(const std::shared_ptr<Held>& held);

    std::vector<int32_t> numPlayerRequests_;
    uint64_t generation_ = 0;
    uint64_t dropped_ = 0;
};

}  // namespace controller
