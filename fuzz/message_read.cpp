// Every message class's read on random bodies. Byte 0 picks the class; the rest is the body.
// A class read under a fixed reply command gets that command, the others byte 0 itself.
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
#include "protocol/army/ArmyDetailMessage.h"
#include "protocol/army/ArmyMessage.h"
#include "protocol/army/CopyInfoMessage.h"
#include "protocol/army/CopyProgressMessage.h"
#include "protocol/cardBattle/BuffMessage.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "protocol/hero/HeroMessage.h"
#include "protocol/hero/RecruitHeroMessage.h"
#include "protocol/item/BagMessage.h"
#include "protocol/item/BoxMessage.h"
#include "protocol/item/EquipMessage.h"
#include "protocol/item/SerialMessage.h"
#include "protocol/item/StoneMessage.h"
#include "protocol/social/PlayerBaseInfo.h"
#include "protocol/social/PlayerMessage.h"
#include "protocol/unit/UnitDetailMessage.h"
#include "protocol/unit/UnitMessage.h"
#include "utils/DataUtils.h"

namespace {

struct TextReader : protocol::EmptyMessage {
    void read(rt::ByteArray& in) override { (void)utils::DataUtils::readText(in); }
};

struct Reader {
    std::function<std::unique_ptr<protocol::IMessage>()> make;
    int command = -1;  // -1: byte 0
};

template <class T>
Reader reader(int command = -1) {
    return {[] { return std::make_unique<T>(); }, command};
}

const std::vector<Reader>& classes() {
    using protocol::ReplyCommand;
    static const std::vector<Reader> all = {
        {[] { return std::make_unique<protocol::MessageHead>(true); }},
        {[] { return std::make_unique<protocol::MessageHead>(false); }},
        reader<protocol::EmptyMessage>(),
        reader<protocol::ResultMessage>(),
        reader<protocol::HeartBeatMessage>(),
        reader<TextReader>(),
        reader<protocol::hero::HeroMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_HERO),
        reader<protocol::hero::HeroDetailMessage>(),
        reader<protocol::hero::RecruitHeroMessage>(ReplyCommand::CMD_S2C_FRESH_MAN_TEN_VISIT_HERO),
        reader<protocol::cardBattle::BuffMessage>(),
        reader<protocol::item::EquipMessage>(),
        reader<protocol::item::SerialMessage>(),
        reader<protocol::unit::UnitMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_BING),
        reader<protocol::unit::UnitMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_BINGDATA),
        reader<protocol::unit::UnitDetailMessage>(),
        reader<protocol::army::ArmyMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_JUNTUAN),
        reader<protocol::army::ArmyDetailMessage>(),
        reader<protocol::army::CopyInfoMessage>(ReplyCommand::CMD_S2C_REFESH_COPYSCENEFINISH),
        reader<protocol::army::CopyProgressMessage>(),
        reader<protocol::social::PlayerMessage>(ReplyCommand::CMD_S2C_REQ_PALAY_INFO),
        reader<protocol::social::PlayerBaseInfo>(),
        reader<protocol::item::BagMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_BAG),
        reader<protocol::item::StoneMessage>(ReplyCommand::CMD_S2C_PROGRESS_LIST_CHANGE),
        reader<protocol::item::BoxMessage>(ReplyCommand::CMD_S2C_OPEN_CHEST_SUCCESS),
    };
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto& all = classes();
    const Reader& r = all[data[0] % all.size()];
    auto message = r.make();
    message->setCommand(r.command >= 0 ? r.command : data[0]);
    rt::ByteArray body(data + 1, size - 1);
    try {
        message->read(body);
    } catch (const rt::EofError&) {
    }
    if (body.position() > size - 1) std::abort();
    return 0;
}
