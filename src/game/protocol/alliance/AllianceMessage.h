#pragma once
// One alliance: the own alliance's refresh, a list or find record, and the create, join and find
// requests. Also the client's model of the own alliance (members and applicants).
//   reply   CMD_S2C_REFESHATTRIB_GUILD  u8 flag, then by flag bits in this order:
//           BASE_INFO s16 id [unless 0 or -1: text name, text description, u8 icon, u8 join type];
//           MEMBER one member record; APPLY_LIST u8 n + n applicant records;
//           APPLY_RESULT u32 applicantID, bool isAgree
//   reply   CMD_S2C_RET_GUILD_LIST (each record), CMD_S2C_FIND_ONE_GUILD
//           s16 id [unless 0: text name, text description, u8 member count, u8 icon,
//           u8 join type, s16 index]
//   request CMD_C2S_ASK_CREATE_GUILD  text name, text description, u8 icon, u8 join type, bool autoBuy
//   request CMD_C2S_ASK_JOIN_GUILD    s16 id
//   request CMD_C2S_FIND_ONE_GUILD    text name
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/alliance/AllianceMemberMessage.h"

namespace protocol::alliance {

class AllianceMessage : public EmptyMessage {
public:
    using Member = std::shared_ptr<AllianceMemberMessage>;
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override;
    void write(rt::ByteArray& output) const override;
    int size() const override;

    // True when the received refresh flags hold the bit.
    bool hasUpdate(int32_t bit) const { return (flag_ & bit) != 0; }
    int32_t flag() const { return flag_; }
    // The count of a list or find record when above 0; else the member list's length.
    int32_t memberCount() const;

    std::string name;
    std::string description;
    int32_t index = 0;
    int32_t id = 0;
    int32_t icon = 0;
    int32_t joinConditionType = 0;
    Member member;
    // Absent until the first member refresh or member list (own alliance only).
    std::optional<std::vector<Member>> memberList;
    std::vector<Member> applyList;
    bool autoBuy = false;
    int32_t applicantID = 0;
    bool isAgree = false;

private:
    int32_t flag_ = 0;
    int32_t receivedMemberCount_ = 0;
};

}  // namespace protocol::alliance
