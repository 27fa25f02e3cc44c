/*
 * Turns the notice board's JSON text into noticeList and counts the members flagged as new. read()
 * hands each member key to splitKey(), which uses sequenceLength() to check that the flag is one
 * whole character. The old board is cleared after the JSON is accepted, so a refused message
 * leaves it in place.
 */
#include "protocol/activity/NoticeMessage.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace protocol::activity {

namespace {
// Nine digits reach at most 999999999, which fits int32_t, so std::stoi in splitKey() cannot
// overflow.
constexpr size_t MAX_DIGITS = 9;

// Bytes of the UTF-8 sequence that starts with `lead`, 0 for a byte that starts none.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}
}  // namespace

bool NoticeMessage::splitKey(const std::string& key, int32_t& number, std::string& flag) {
    // The flag is the key's last character (one UTF-8 sequence); what comes before is the number.
    size_t start = key.size();
    while (start > 0 && (static_cast<unsigned char>(key[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return false;
    --start;
    // For key "120" start is 2 here, giving number 12 and flag "0".
    if (sequenceLength(static_cast<unsigned char>(key[start])) != key.size() - start) return false;
    if (start == 0 || start > MAX_DIGITS) return false;
    for (size_t i = 0; i < start; ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    number = std::stoi(key.substr(0, start));
    flag = key.substr(start);
    return true;
}

void NoticeMessage::read(rt::ByteArray& input) {
    const int32_t length = input.readInt();
    if (length < 0 || static_cast<size_t>(length) + 1 > input.bytesAvailable()) throw rt::EofError();
    const std::string text = input.readUTFBytes(static_cast<size_t>(length) + 1);
    // With exceptions off, malformed text yields a discarded value, which is_object() then
    // rejects.
    const auto board = nlohmann::json::parse(text, nullptr, false);
    if (!board.is_object()) throw std::invalid_argument("notice board is no JSON object");
    noticeList.clear();
    newNum = 0;
    for (const auto& [key, value] : board.items()) {
        int32_t number = 0;
        std::string flag;
        if (!value.is_string() || !splitKey(key, number, flag)) continue;
        noticeList[number] = value.get<std::string>();
        if (flag == "0") ++newNum;
    }
}

}  // namespace protocol::activity
