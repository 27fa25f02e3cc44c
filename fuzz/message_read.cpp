// Every message class's read on random bodies. Byte 0 picks the class; the rest is the body.
// A read may fail with rt::EofError; it must never read outside the body or fail otherwise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ByteArray.h"
#include "protocol/EmptyMessage.h"
#include "protocol/HeartBeatMessage.h"
#include "protocol/MessageHead.h"
#include "protocol/ReplyCommand.h"
#include "protocol/ResultMessage.h"
#include "protocol/worldMap/AttackWarningMessage.h"
#include "utils/DataUtils.h"

namespace {

struct TextReader : protocol::EmptyMessage {
    void read(rt::ByteArray& in) override { (void)utils::DataUtils::readText(in); }
};

// The warning record under each of its three commands.
struct WarningReader : protocol::worldMap::AttackWarningMessage {
    void setCommand(int value) override {
        static constexpr int commands[] = {protocol::ReplyCommand::CMD_S2C_BIGMAP_WARNING,
                                           protocol::ReplyCommand::CMD_S2C_ATTACK_BIGMAP_CANCEL,
                                           protocol::ReplyCommand::CMD_S2C_WARNING_LIST};
        AttackWarningMessage::setCommand(commands[static_cast<unsigned>(value) % 3]);
    }
};

const std::vector<std::function<std::unique_ptr<protocol::IMessage>()>>& classes() {
    static const std::vector<std::function<std::unique_ptr<protocol::IMessage>()>> all = {
        [] { return std::make_unique<protocol::MessageHead>(true); },
        [] { return std::make_unique<protocol::MessageHead>(false); },
        [] { return std::make_unique<protocol::EmptyMessage>(); },
        [] { return std::make_unique<protocol::ResultMessage>(); },
        [] { return std::make_unique<protocol::HeartBeatMessage>(); },
        [] { return std::make_unique<TextReader>(); },
        [] { return std::make_unique<WarningReader>(); },
    };
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto& all = classes();
    auto message = all[data[0] % all.size()]();
    message->setCommand(data[0]);
    rt::ByteArray body(data + 1, size - 1);
    try {
        message->read(body);
    } catch (const rt::EofError&) {
    }
    if (body.position() > size - 1) std::abort();
    return 0;
}
