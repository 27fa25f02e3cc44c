/*
 * Holds replies back until their player look-ups have answered. All look-ups of one reply share a
 * Held record, which notes the slot, the role generation and the drop count at the time of
 * holding. An answer counts only while these still match, so slots can be reused while old answers
 * are on their way.
 */
#include "controller/PlayerRequestHolder.h"

#include <algorithm>

#include "controller/SocialController.h"
#include "enum/PlayerDataFlagEnum.h"
#include "platform/Callback.h"

namespace controller {

struct PlayerRequestHolder::Held {
    Apply apply;
    size_t slot = 0;
    uint64_t roleGeneration = 0;
    uint64_t dropped = 0;
};

void PlayerRequestHolder::hold(const std::vector<int32_t>& ids, Apply apply) {
    std::vector<int32_t> distinct;
    for (int32_t id : ids)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    if (distinct.empty()) {
        if (apply) apply();
        return;
    }
    auto* social = SocialController::getInstance();
    social->ensureRole();
    if (social->roleGeneration() != generation_) {
        // Replies held for the previous role were dropped: their slots are free.
        std::fill(numPlayerRequests_.begin(), numPlayerRequests_.end(), 0);
        generation_ = social->roleGeneration();
    }
    auto free = std::find(numPlayerRequests_.begin(), numPlayerRequests_.end(), 0);
    const size_t slot = static_cast<size_t>(free - numPlayerRequests_.begin());
    if (free == numPlayerRequests_.end()) numPlayerRequests_.push_back(0);
    // The full count must stand before the first look-up, as a cached player can answer during the
    // call. Ids 7, 7, 9 give 2, so the first answer leaves 1 and the second applies the reply.
    numPlayerRequests_[slot] = static_cast<int32_t>(distinct.size());
    auto held = std::make_shared<Held>(Held{std::move(apply), slot, social->roleGeneration(), dropped_});
    for (int32_t id : distinct) {
        social->getPlayerDataByID(id, enums::PlayerDataFlagEnum::PALAY_INFO_FLAG_NOT_CHANGE,
                                  rt::Callback::of(this, "PlayerRequestHolder.countDown",
                                                   [this](const rt::Args& args) {
                                                       countDown(rt::arg<std::shared_ptr<Held>>(args, 0));
                                                   }),
                                  rt::Args{held});
    }
}

void PlayerRequestHolder::dropHeld() {
    ++dropped_;
    std::fill(numPlayerRequests_.begin(), numPlayerRequests_.end(), 0);
}

void PlayerRequestHolder::countDown(const std::shared_ptr<Held>& held) {
    // Without the drop count, a late answer from before dropHeld() would count down a newer reply
    // in the same slot.
    if (!held || held->dropped != dropped_ || held->slot >= numPlayerRequests_.size() || numPlayerRequests_[held->slot] <= 0)
        return;
    auto* social = SocialController::getInstance();
    social->ensureRole();
    if (held->roleGeneration != social->roleGeneration()) return;
    if (--numPlayerRequests_[held->slot] == 0 && held->apply) {
        // The slot is already 0 here, so a hold() made by the reply itself may take it.
        Apply apply = std::move(held->apply);
        apply();
    }
}

}  // namespace controller
