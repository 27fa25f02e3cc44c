#include "protocol/activity/NoticeMessage.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace protocol::activity {

namespace {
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
    size_t digits = 0;
    while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
    if (digits == 0 || digits > MAX_DIGITS || digits == key.size()) return false;
    const size_t rest = key.size() - digits;
    if (sequenceLength(static_cast<unsigned char>(key[digits])) != rest) return false;
    number = std::stoi(key.substr(0, digits));
    flag = key.substr(digits);
    return true;
}

void NoticeMessage::read(rt::ByteArray& input) {
    const int32_t length = input.readInt();
    if (length < 0 || static_cast<size_t>(length) + 1 > input.bytesAvailable()) throw rt::EofError();
    const std::string text = input.readUTFBytes(static_cast<size_t>(length) + 1);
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
