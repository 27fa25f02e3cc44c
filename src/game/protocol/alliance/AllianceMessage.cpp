/*
 * Encodes and decodes the body of one alliance, with _command choosing the layout. read() takes
 * either a full list or find record, or a refresh whose flag byte tells which sections follow; a
 * section whose bit is clear leaves its fields as they were. write() and size() cover the same
 * three requests and must change together, since size() has to equal the bytes written.
 */
#include "protocol/alliance/AllianceMessage.h"

#include "enum/AllianceRefreshEnum.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "utils/DataUtils.h"

namespace protocol::alliance {

using enums::AllianceRefreshEnum;
using utils::DataUtils;

void AllianceMessage::read(rt::ByteArray& input) {
    if (_command == ReplyCommand::CMD_S2C_RET_GUILD_LIST || _command == ReplyCommand::CMD_S2C_FIND_ONE_GUILD) {
        id = input.readShort();
        // Id 0 ends the record after two bytes; reading on would eat into the next record of a
        // list.
        if (id == 0) return;
        name = DataUtils::readText(input);
        description = DataUtils::readText(input);
        receivedMemberCount_ = input.readUnsignedByte();
        icon = input.readUnsignedByte();
        joinConditionType = input.readUnsignedByte();
        index = input.readShort();
        return;
    }
    if (_command != ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD) return;
    flag_ = input.readUnsignedByte();
    if (hasUpdate(AllianceRefreshEnum::BASE_INFO)) {
        id = input.readShort();
        // Here -1 ends the section as well as 0, unlike in the list record above.
        if (id != 0 && id != -1) {
            name = DataUtils::readText(input);
            description = DataUtils::readText(input);
            icon = input.readUnsignedByte();
            joinConditionType = input.readUnsignedByte();
        }
    }
    if (hasUpdate(AllianceRefreshEnum::MEMBER)) {
        member = std::make_shared<AllianceMemberMessage>();
        member->read(input);
    }
    if (hasUpdate(AllianceRefreshEnum::APPLY_LIST)) {
        const size_t count = input.readUnsignedByte();
        for (size_t i = 0; i < count; ++i) {
            auto applicant = std::make_shared<AllianceMemberMessage>();
            // Must be set before read(), because it selects the applicant layout. The member
            // layout would take the first byte of the id as an index.
            applicant->isApplicant = true;
            applicant->read(input);
            applyList.push_back(std::move(applicant));
        }
    }
    if (hasUpdate(AllianceRefreshEnum::APPLY_RESULT)) {
        applicantID = input.readInt();
        isAgree = input.readBoolean();
    }
}

void AllianceMessage::write(rt::ByteArray& output) const {
    switch (_command) {
        case RequestCommand::CMD_C2S_ASK_CREATE_GUILD:
            DataUtils::writeText(output, name);
            DataUtils::writeText(output, description);
            output.writeByte(icon);
            output.writeByte(joinConditionType);
            output.writeBoolean(autoBuy);
            break;
        case RequestCommand::CMD_C2S_ASK_JOIN_GUILD: output.writeShort(id); break;
        case RequestCommand::CMD_C2S_FIND_ONE_GUILD: DataUtils::writeText(output, name); break;
        default: break;
    }
}

int AllianceMessage::size() const {
    auto text = [](const std::string& s) { return static_cast<int>(DataUtils::wireText(s).size()); };
    switch (_command) {
        // The 5 is one length byte for each text plus icon, join type and autoBuy: texts of 2 and
        // 3 bytes make 10.
        case RequestCommand::CMD_C2S_ASK_CREATE_GUILD: return text(name) + text(description) + 5;
        case RequestCommand::CMD_C2S_ASK_JOIN_GUILD: return 2;
        case RequestCommand::CMD_C2S_FIND_ONE_GUILD: return text(name) + 1;
        default: return 0;
    }
}

int32_t AllianceMessage::memberCount() const {
    // A refresh never sets this count, so an alliance known from refreshes alone falls through to
    // its member list, or to 0 without one.
    if (receivedMemberCount_ > 0) return receivedMemberCount_;
    return memberList ? static_cast<int32_t>(memberList->size()) : 0;
}

}  // namespace protocol::alliance
