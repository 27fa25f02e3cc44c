/*
 * Decodes the member list by letting each AllianceMemberMessage consume its own record, as records
 * vary in length.
 */
#pragma once
// CMD_S2C_RET_GUILD_MEMBER_LIST: u8 count, then count member records, in wire order.
#include <memory>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/alliance/AllianceMemberMessage.h"

namespace protocol::alliance {

class MemberListMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        const size_t count = input.readUnsignedByte();
        for (size_t i = 0; i < count; ++i) {
            // isApplicant stays false, which selects the member layout. An emptied slot is still
            // appended, with id 0.
            auto member = std::make_shared<AllianceMemberMessage>();
            member->read(input);
            memberList.push_back(std::move(member));
        }
    }

    std::vector<std::shared_ptr<AllianceMemberMessage>> memberList;
};

}  // namespace protocol::alliance
