#pragma once
// Another player's record, one object per player in FriendDataCache; every holder shares it, so a
// later reply updates what all of them read. Each change ignores a null message and leaves the
// fields it does not name as they are.
#include <cstdint>
#include <string>

namespace protocol::social {
class PlayerMessage;
class FriendDetailMessage;
}  // namespace protocol::social
namespace protocol::alliance {
class AllianceMemberMessage;
}

namespace model::social {

class PlayerVo {
public:
    // Id, and sex, head and name from the base section when the reply carries one.
    void changeFromPlayerMessage(const protocol::social::PlayerMessage* message);
    // Id, name, head, sex, level, rank, online and the alliance of a friend record.
    void changeFromFriendMessage(const protocol::social::FriendDetailMessage* message);
    // Id, sex, name, online, alliance, job and head of a member entry.
    void changeFromAllianceMemberMessage(const protocol::alliance::AllianceMemberMessage* message);

    int32_t id = 0;
    int32_t sex = 0;  // SexEnum
    int32_t head = 0;
    std::string name;
    bool isOnline = false;
    int32_t level = 0;
    int32_t rank = 0;
    int32_t allianceID = 0;
    std::string allianceName;
    int32_t job = 0;
};

}  // namespace model::social
