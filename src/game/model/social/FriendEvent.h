/*
 * Two type strings tell a listener which part of the friend data changed; the new state is not in
 * the event.
 */
#pragma once
// Events of FriendDataCache; no payload.
#include <string>

#include "platform/Event.h"

namespace model::social {

class FriendEvent : public rt::Event {
public:
    static constexpr const char* FRIEND_LIST_CHANGE = "friend_list_change";
    static constexpr const char* INVITATION_CODE_UPDATE = "invitation_code_update";

    explicit FriendEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace model::social
