// Every message class's read on random bodies. Byte 0 picks the class; the rest is the body.
// A class read under a fixed reply command gets that command, the others byte 0 itself.
// A read may fail with rt::EofError; it must never read outside the body or fail otherwise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "platform/ByteArray.h"
#include "protocol/EmptyMessage.h"
#include "protocol/HeartBeatMessage.h"
#include "protocol/MessageHead.h"
#include "protocol/ReplyCommand.h"
#include "protocol/ResultMessage.h"
#include "protocol/alliance/AllianceListMessage.h"
#include "protocol/alliance/AllianceMemberMessage.h"
#include "protocol/alliance/AllianceMessage.h"
#include "protocol/alliance/AllianceRechargeMessage.h"
#include "protocol/alliance/AllianceRechargeRewardMessage.h"
#include "protocol/alliance/MemberListMessage.h"
#include "protocol/alliance/PortArmyMessage.h"
#include "protocol/army/ArmyDetailMessage.h"
#include "protocol/army/ArmyMessage.h"
#include "protocol/army/CopyInfoMessage.h"
#include "protocol/army/CopyProgressMessage.h"
#include "protocol/arena/ArenaMessage.h"
#include "protocol/cardBattle/ArenaBattleHistoryMessage.h"
#include "protocol/cardBattle/ArenaBattleReportMessage.h"
#include "protocol/cardBattle/BattleEndMessage.h"
#include "protocol/cardBattle/BattleReplayListMessage.h"
#include "protocol/cardBattle/BattleReplayMessage.h"
#include "protocol/cardBattle/BuffMessage.h"
#include "protocol/cardBattle/CardChangeMessage.h"
#include "protocol/cardBattle/CopyMessage.h"
#include "protocol/cardBattle/EnemyHeroMessage.h"
#include "protocol/cardBattle/FightResultMessage.h"
#include "protocol/cardBattle/PVEBattleHistoryMessage.h"
#include "protocol/cardBattle/PVEBattleReportMessage.h"
#include "protocol/cardBattle/PVPBattleMessage.h"
#include "protocol/cardBattle/RoundMessage.h"
#include "protocol/cardBattle/SkillResultMessage.h"
#include "protocol/cardBattle/TargetMessage.h"
#include "protocol/cardBattle/WorldMapBattleHistoryMessage.h"
#include "protocol/cardBattle/WorldMapBattleMessage.h"
#include "protocol/cardBattle/WorldMapBattleReportMessage.h"
#include "protocol/city/BuildingMessage.h"
#include "protocol/city/CollectResourceMessage.h"
#include "protocol/city/GroundMessage.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "protocol/hero/HeroMessage.h"
#include "protocol/hero/RecruitHeroMessage.h"
#include "protocol/item/BagMessage.h"
#include "protocol/item/BoxMessage.h"
#include "protocol/item/EquipMessage.h"
#include "protocol/item/SerialMessage.h"
#include "protocol/item/StoneMessage.h"
#include "protocol/login/LoginMessage.h"
#include "protocol/achievement/AchievementDetailMessage.h"
#include "protocol/achievement/AchievementMessage.h"
#include "protocol/activity/AcivityStatusMessage.h"
#include "protocol/activity/GiftPackageMessage.h"
#include "protocol/activity/NoticeMessage.h"
#include "protocol/activity/RepairItemMessage.h"
#include "protocol/activity/RepairMessage.h"
#include "protocol/duty/DailyRewardMessage.h"
#include "protocol/rank/RankListDetailMessage.h"
#include "protocol/rank/RankListMessage.h"
#include "protocol/rank/RankMessage.h"
#include "protocol/role/BigmapOtherDataMessage.h"
#include "protocol/role/RoleMessage.h"
#include "protocol/social/ChatMessage.h"
#include "protocol/social/FriendDetailMessage.h"
#include "protocol/social/FriendMessage.h"
#include "protocol/social/InviteCodeRewardMessage.h"
#include "protocol/social/InviteFriendMessage.h"
#include "protocol/social/PlayerBaseInfo.h"
#include "protocol/social/PlayerMessage.h"
#include "protocol/unit/UnitDetailMessage.h"
#include "protocol/unit/UnitMessage.h"
#include "protocol/shop/BillMessage.h"
#include "protocol/shop/PayResultMessage.h"
#include "protocol/shop/QuaryShopTimesMessage.h"
#include "protocol/vip/VipMessage.h"
#include "protocol/duty/DutyDetailMessage.h"
#include "protocol/duty/DutyMessage.h"
#include "protocol/duty/MainTaskMessage.h"
#include "protocol/worldMap/AttackWarningListMessage.h"
#include "protocol/worldMap/AttackWarningMessage.h"
#include "protocol/worldMap/CollectMineralMessage.h"
#include "protocol/worldMap/WorldMapAttackMessage.h"
#include "protocol/worldMap/WorldMapMessage.h"
#include "protocol/worldMap/WorldMapNodeMessage.h"
#include "utils/DataUtils.h"

namespace {

// Gives the shared text helper an entry of its own in the class list. The text then starts at the
// first byte of the body, so the fuzzer reaches the helper directly and does not have to get
// through the fields of a larger message first.
struct TextReader : protocol::EmptyMessage {
    // The text itself is dropped: what counts is how far the read moves the position and what it
    // throws, and both are checked by the entry point as for any other message.
    void read(rt::ByteArray& in) override { (void)utils::DataUtils::readText(in); }
};

// The warning record under each of its three commands.
struct WarningReader : protocol::worldMap::AttackWarningMessage {
    void setCommand(int value) override {
        static constexpr int commands[] = {protocol::ReplyCommand::CMD_S2C_BIGMAP_WARNING,
                                           protocol::ReplyCommand::CMD_S2C_ATTACK_BIGMAP_CANCEL,
                                           protocol::ReplyCommand::CMD_S2C_WARNING_LIST};
        // The conversion to unsigned comes before the remainder, so the index stays within 0 to 2
        // for a negative value too. A signed remainder could be negative and index before the
        // array.
        AttackWarningMessage::setCommand(commands[static_cast<unsigned>(value) % 3]);
    }
};
// One entry of the class list: how to make the message and which command to set on it before the
// read. The same class may stand in several entries with different commands, as LoginMessage does
// with 230, 231, 233 and 234, so that each command is tried on it.
struct Reader {
    // Called once per input, so every read starts on a new object and nothing left by an earlier
    // input can change the outcome. That keeps a failure repeatable from its one input.
    std::function<std::unique_ptr<protocol::IMessage>()> make;
    // A negative value marks an entry without a fixed command. Zero counts as a fixed command,
    // because the entry point tests for >= 0.
    int command = -1;  // -1: byte 0
};

// Makes the entry for a class that has a default constructor. Leaving the argument out keeps -1,
// so the message gets byte 0 as its command.
template <class T>
Reader reader(int command = -1) {
    // The lambda captures nothing, as the class is fixed by the template argument. Its pointer to
    // T is converted to one to IMessage when the std::function returns it, so T has to derive from
    // IMessage.
    return {[] { return std::make_unique<T>(); }, command};
}

// The list is built on the first call and then shared by all inputs, which spares each run the
// making of more than a hundred std::function objects. Callers get a reference to a constant list
// that lives until the program ends.
const std::vector<Reader>& classes() {
    using protocol::ReplyCommand;
    // The order is part of the input format, since byte 0 picks by position. An entry added in the
    // middle shifts all later ones, and saved inputs then reach other classes; one added at the
    // end changes the remainder for bytes past the old size. The index comes from one byte, so an
    // entry beyond the 256th could not be reached. The two MessageHead entries are written out
    // because their constructor takes an argument, which the reader template does not pass.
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
        reader<protocol::social::PlayerMessage>(ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME),
        reader<protocol::social::PlayerBaseInfo>(ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME),
        reader<protocol::social::ChatMessage>(ReplyCommand::CMD_S2C_TALK),
        reader<protocol::social::ChatMessage>(ReplyCommand::CMD_S2C_TALK_WHISPER),
        reader<protocol::social::FriendMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_FRIEND),
        reader<protocol::social::FriendDetailMessage>(),
        reader<protocol::social::InviteFriendMessage>(ReplyCommand::CMD_S2C_SEND_INVITATION_CODE),
        reader<protocol::social::InviteCodeRewardMessage>(ReplyCommand::CMD_S2C_INVITATION_CODE_REWARD),
        reader<protocol::alliance::PortArmyMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_PORT_J),
        reader<protocol::login::LoginMessage>(230),
        reader<protocol::login::LoginMessage>(231),
        reader<protocol::login::LoginMessage>(233),
        reader<protocol::login::LoginMessage>(234),
        reader<protocol::role::RoleMessage>(4),
        reader<protocol::role::RoleMessage>(10),
        reader<protocol::role::RoleMessage>(12),
        reader<protocol::role::RoleMessage>(13),
        reader<protocol::role::BigmapOtherDataMessage>(101),
        reader<protocol::vip::VipMessage>(117),
        reader<protocol::duty::DutyMessage>(ReplyCommand::CMD_S2C_RET_DAILY_TASK),
        reader<protocol::duty::MainTaskMessage>(ReplyCommand::CMD_S2C_RET_MAIN_TASK),
        reader<protocol::duty::MainTaskMessage>(ReplyCommand::CMD_S2C_RET_GET_MAIN_TASK_REWARD),
        reader<protocol::duty::DutyDetailMessage>(),
        reader<protocol::duty::DailyRewardMessage>(ReplyCommand::CMS_S2C_MONTHLY_CHECKIN),
        reader<protocol::duty::DailyRewardMessage>(ReplyCommand::CMD_S2C_DAILYREWARD),
        reader<protocol::shop::QuaryShopTimesMessage>(ReplyCommand::CMD_S2C_RET_BUY_PHSCL_POWER_TIMES),
        reader<protocol::shop::BillMessage>(ReplyCommand::CMD_S2C_RET_LT_EXCHANGE_BILL),
        reader<protocol::shop::PayResultMessage>(ReplyCommand::CMD_S2C_SDK_BUY_RESULT),
        reader<WarningReader>(),
        reader<protocol::city::BuildingMessage>(),
        reader<protocol::city::CollectResourceMessage>(ReplyCommand::CMD_S2C_CAN_RECV_RES),
        reader<protocol::city::CollectResourceMessage>(ReplyCommand::CMD_S2C_RECV_RES_OK),
        reader<protocol::city::GroundMessage>(),
        reader<protocol::cardBattle::RoundMessage>(ReplyCommand::CMD_S2C_ONE_FIGHT_CARD_END),
        reader<protocol::cardBattle::CopyMessage>(ReplyCommand::CMD_S2C_START_COPYSCENE),
        reader<protocol::cardBattle::CopyMessage>(ReplyCommand::CMD_S2C_RESTART_COPYSCENE),
        reader<protocol::cardBattle::CopyMessage>(ReplyCommand::CMD_S2C_END_GUANQIA),
        reader<protocol::cardBattle::CopyMessage>(ReplyCommand::CMD_S2C_START_NEW_GUANQIA),
        reader<protocol::cardBattle::EnemyHeroMessage>(ReplyCommand::CMD_S2C_SEND_ENEMY_HERO_DATA),
        reader<protocol::cardBattle::BattleEndMessage>(ReplyCommand::CMD_S2C_END_COPYSCENE),
        reader<protocol::cardBattle::BattleEndMessage>(ReplyCommand::CMD_S2C_END_PVP_BIGMAP),
        reader<protocol::cardBattle::BattleEndMessage>(ReplyCommand::CMD_S2C_PVP_BIGMAP_DIRECT_WIN),
        reader<protocol::cardBattle::BattleEndMessage>(ReplyCommand::CMD_S2C_END_PVP),
        reader<protocol::cardBattle::BattleEndMessage>(ReplyCommand::CMD_S2C_BIGMAP_SET_RETURN),
        reader<protocol::cardBattle::PVPBattleMessage>(ReplyCommand::CMD_S2C_START_PVP),
        reader<protocol::cardBattle::PVPBattleMessage>(ReplyCommand::CMD_S2C_START_PVP_BIGMAP),
        reader<protocol::cardBattle::PVPBattleMessage>(ReplyCommand::CMD_S2C_START_PVP_BIGMAP_HELP),
        reader<protocol::cardBattle::WorldMapBattleMessage>(ReplyCommand::CMD_S2C_BATTLE_WAIT),
        reader<protocol::cardBattle::PVEBattleHistoryMessage>(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVE),
        reader<protocol::cardBattle::ArenaBattleHistoryMessage>(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP),
        reader<protocol::cardBattle::WorldMapBattleHistoryMessage>(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP_BIGMAP),
        reader<protocol::cardBattle::BattleReplayListMessage>(ReplyCommand::CMD_S2C_BATTLEREPORT),
        reader<protocol::arena::ArenaMessage>(ReplyCommand::CMD_S2C_ARENA_END),
        reader<protocol::rank::RankListMessage>(ReplyCommand::CMD_S2C_TOPLIS_INFO),
        reader<protocol::rank::RankListDetailMessage>(ReplyCommand::CMD_S2C_TOPLIS),
        reader<protocol::rank::RankListDetailMessage>(ReplyCommand::CMD_S2C_TOPLIS_INFO),
        reader<protocol::rank::RankMessage>(),
        reader<protocol::achievement::AchievementMessage>(ReplyCommand::CMD_S2C_REFESH_ACHIEVEMENT_DATA),
        reader<protocol::achievement::AchievementDetailMessage>(),
        reader<protocol::activity::NoticeMessage>(ReplyCommand::CMD_S2C_NOTICE_CONTENT),
        reader<protocol::activity::RepairMessage>(ReplyCommand::CMD_S2C_REPAIRE_GIFT),
        reader<protocol::activity::RepairItemMessage>(),
        reader<protocol::activity::GiftPackageMessage>(ReplyCommand::CMD_S2C_RET_ITEMREWARD),
        reader<protocol::activity::AcivityStatusMessage>(ReplyCommand::CMD_S2C_ACTIVITY_STATUS),
        reader<protocol::cardBattle::SkillResultMessage>(),
        reader<protocol::cardBattle::TargetMessage>(),
        reader<protocol::cardBattle::FightResultMessage>(),
        reader<protocol::cardBattle::CardChangeMessage>(),
        reader<protocol::cardBattle::PVEBattleReportMessage>(),
        reader<protocol::cardBattle::ArenaBattleReportMessage>(),
        reader<protocol::cardBattle::WorldMapBattleReportMessage>(),
        reader<protocol::cardBattle::BattleReplayMessage>(),
        reader<protocol::item::BagMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_BAG),
        reader<protocol::item::StoneMessage>(ReplyCommand::CMD_S2C_PROGRESS_LIST_CHANGE),
        reader<protocol::item::BoxMessage>(ReplyCommand::CMD_S2C_OPEN_CHEST_SUCCESS),
        reader<protocol::alliance::AllianceMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD),
        reader<protocol::alliance::AllianceMessage>(ReplyCommand::CMD_S2C_FIND_ONE_GUILD),
        reader<protocol::alliance::AllianceListMessage>(ReplyCommand::CMD_S2C_RET_GUILD_LIST),
        reader<protocol::alliance::MemberListMessage>(ReplyCommand::CMD_S2C_RET_GUILD_MEMBER_LIST),
        reader<protocol::alliance::AllianceMemberMessage>(),
        reader<protocol::alliance::AllianceRechargeMessage>(ReplyCommand::CMD_S2C_GUILD_DIAMOND_COUNT),
        reader<protocol::alliance::AllianceRechargeRewardMessage>(ReplyCommand::CMD_S2C_GUILD_CHARGE_REWARD),
        reader<protocol::worldMap::WorldMapMessage>(ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_RAND),
        reader<protocol::worldMap::WorldMapMessage>(ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE),
        reader<protocol::worldMap::WorldMapNodeMessage>(ReplyCommand::CMD_S2C_ONE_GRIDNODE),
        reader<protocol::worldMap::WorldMapNodeMessage>(ReplyCommand::CMD_S2C_ONE_DETAIL_RESPOS),
        reader<protocol::worldMap::WorldMapAttackMessage>(ReplyCommand::CMD_S2C_ATTACK_BIGMAP_POS_APPLY),
        reader<protocol::worldMap::AttackWarningListMessage>(ReplyCommand::CMD_S2C_WARNING_LIST),
        reader<protocol::worldMap::CollectMineralMessage>(ReplyCommand::CMD_S2C_MINERAL_RESOURCE_COLLECTABLE),
        reader<protocol::worldMap::CollectMineralMessage>(ReplyCommand::CMD_S2C_RES_COLLECTABLE_OK),
    };
    return all;
}

}  // namespace

// Runs one input through one message: pick the entry, make the message, set its command, read the
// body, then check the position. A normal return means that the read either finished or refused
// the body with an ordinary exception; both are good results here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Byte 0 is needed to pick the class, and size - 1 below would wrap round to a huge length for
    // an empty input.
    if (size < 1) return 0;
    const auto& all = classes();
    // With 111 entries, byte 142 picks entry 31, LoginMessage under 231. Bytes 31 and 253 pick the
    // same one. The remainder makes every byte value usable, so no input is wasted on a bad index;
    // entries 0 to 33 are reached by three byte values and the later ones by two.
    const Reader& r = all[data[0] % all.size()];
    auto message = r.make();
    // Set before the read, so that a class whose layout depends on the command finds it in place.
    // Byte 118 picks entry 7, HeroDetailMessage, which has no fixed command and so gets 118
    // itself, whereas byte 142 gives LoginMessage its fixed 231.
    message->setCommand(r.command >= 0 ? r.command : data[0]);
    // Starts after the class byte. An input of one byte gives an empty body, which is a case worth
    // running: a class that needs any field has to refuse it, and one without fields has to accept
    // it.
    rt::ByteArray body(data + 1, size - 1);
    // The connection drops a packet whose read throws (short bodies throw rt::EofError, malformed
    // content another std::exception); what must never happen is a crash or a read past the body.
    // Running out of memory is not a way to refuse a packet, so that one still ends the run.
    try {
        // Only the way the read ends matters. Whatever fields it filled before an exception are
        // never looked at, and the message is destroyed when the function returns, so destroying a
        // half-filled message is exercised as well.
        message->read(body);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler has to stand before the
        // general one; in the other order the general handler would swallow it. Thrown again, it
        // leaves the entry point uncaught and the fuzzer reports the input. An exception of a type
        // outside std::exception matches neither handler and ends the run in the same way.
        throw;
    } catch (const std::exception&) {
    }
    // Reached after a finished read and after a refused one, so a reader that moves the position
    // past the end and then throws is caught too. A position equal to size - 1 means that the body
    // was used up exactly. Stopping earlier is accepted, as random bodies often hold more bytes
    // than the message needs.
    if (body.position() > size - 1) std::abort();
    // Zero is the normal result for libFuzzer, and refused bodies return it too: they may still
    // reach new code and be worth keeping in the corpus.
    return 0;
}
