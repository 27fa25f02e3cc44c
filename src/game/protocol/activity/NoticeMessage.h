#pragma once
// The notice board, CMD_S2C_NOTICE_CONTENT: s32 L, then L + 1 bytes of UTF-8 text (ending at the
// first zero byte among them) holding a JSON object. Each member's key is a notice number of 1 to
// 9 decimal digits followed by one flag character, its value the notice's text; flag "0" marks a
// new notice. Members of another shape are skipped. An L outside the body, or a text that is no
// JSON object, refuses the whole message. As the request CMD_C2S_WATCH_NOTICE it writes nothing.
#include <cstdint>
#include <map>
#include <string>

#include "protocol/EmptyMessage.h"

namespace protocol::activity {

class NoticeMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override;

    // Notice texts by notice number.
    std::map<int32_t, std::string> noticeList;
    int32_t newNum = 0;

    // The notice number and flag of a member key, false for a key of another shape.
    static bool splitKey(const std::string& key, int32_t& number, std::string& flag);
};

}  // namespace protocol::activity
