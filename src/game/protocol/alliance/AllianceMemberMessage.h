#pragma once
// A member or an applicant of an alliance.
//   member    (isApplicant false): s8 index, u32 id; when id is not 0: text name, u8 job, bool
//             isOnline, u8 sex, u8 headID, s16 xpos, s16 ypos. Id 0 ends the record (an emptied slot).
//   applicant (isApplicant true):  u32 id, text name, s16 xpos, s16 ypos.
// Reply part only; allianceID is not on the wire (AllianceDataCache sets it).
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"
#include "utils/DataUtils.h"

namespace protocol::alliance {

class AllianceMemberMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (isApplicant) {
            id = input.readInt();
            name = utils::DataUtils::readText(input);
            xpos = input.readShort();
            ypos = input.readShort();
            return;
        }
        index = input.readByte();
        id = input.readInt();
        if (id == 0) return;
        name = utils::DataUtils::readText(input);
        job = input.readUnsignedByte();
        isOnline = input.readBoolean();
        sex = input.readUnsignedByte();
        headID = input.readUnsignedByte();
        xpos = input.readShort();
        ypos = input.readShort();
    }

    bool isApplicant = false;
    int32_t index = 0;
    int32_t id = 0;
    std::string name;
    int32_t xpos = 0;
    int32_t ypos = 0;
    int32_t job = 0;
    bool isOnline = false;
    int32_t sex = 0;
    int32_t headID = 0;
    int32_t allianceID = 0;
};

}  // namespace protocol::alliance
