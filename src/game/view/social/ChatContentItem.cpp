/*
 * Draws one chat message as a row of four text fields and keeps the sender's cached record for
 * whoever handles a tap on the row. setMessage stores the message and redraws everything, so one
 * row can be reused for message after message. The whisper target's name may need a look-up whose
 * answer arrives after the row has moved on, so the answer works from the message held at that
 * time.
 */
#include "view/social/ChatContentItem.h"

#include <string>

#include "com/mirastel/utils/DateTool.h"
#include "controller/SocialController.h"
#include "enum/ChatChannelEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/PlayerDataFlagEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/login/LoginDataCache.h"
#include "model/social/FriendDataCache.h"

namespace view::social {

namespace {
using enums::InternalLanguageEnum;

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

std::shared_ptr<rt::TextField> field(double x, double y, double width, uint32_t color,
                                     rt::TextFormatAlign align = rt::TextFormatAlign::Left) {
    auto f = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.font = "黑体";
    format.size = 22;
    format.color = color;
    format.align = align;
    f->setDefaultTextFormat(format);
    f->setX(x);
    f->setY(y);
    f->setWidth(width);
    f->setHeight(28);
    f->setMouseEnabled(false);
    return f;
}

// Replaces the first placeholder only: "To {name}:" with "Ann" gives "To Ann:". The 6 is the
// placeholder's length; a string without it comes back unchanged.
std::string replaceName(std::string s, const std::string& name) {
    const auto at = s.find("{name}");
    if (at != std::string::npos) s.replace(at, 6, name);
    return s;
}
}  // namespace

ChatContentItem::ChatContentItem() {
    setName("ChatContentItem");
    setMouseChildren(false);
    // The invisible fill makes the gaps between the fields part of the tap area too.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    txName_ = field(0, 2, 360, 0x5D14F1);  // the age and the label stay inside the 735 px view
    txTarget_ = field(560, 2, 175, 0x5D14F1);
    txTime_ = field(430, 2, 300, 0xA0A0A0, rt::TextFormatAlign::Right);
    txContent_ = field(0, 32, WIDTH, 0x000000);
    txContent_->setWordWrap(true);
    for (const auto& f : {txName_, txTarget_, txTime_, txContent_}) addChild(f);
}

void ChatContentItem::setMessage(std::shared_ptr<const protocol::social::ChatMessage> message) {
    message_ = std::move(message);
    draw();
}

void ChatContentItem::setTargetLabel(const std::string& name) {
    txTarget_->setText(replaceName(text(InternalLanguageEnum::WHISPER), name));
}

void ChatContentItem::draw() {
    // Everything from the previous message goes first, because several paths below leave a field
    // or player_ unset. A null message ends here as a blank row.
    player_.reset();
    for (const auto& f : {txName_, txTarget_, txTime_, txContent_}) f->setText("");
    if (!message_) return;
    const auto& m = *message_;
    // A message stamped at or after the current server second has an age of 0 or less and reads as
    // just now.
    const int32_t age = model::global::ServerTimeData::currentSeverSeconds() - m.time;
    txTime_->setText(age > 0 ? com::mirastel::utils::DateTool::secondToDateString(age) + text(InternalLanguageEnum::BEFORE)
                             : text(InternalLanguageEnum::JUSTNOW));
    // Moved to 255, the 300 px wide time field ends at 555, just short of the label at 560.
    const bool labelled = m.channel == enums::ChatChannelEnum::WHISPER || m.channel == enums::ChatChannelEnum::ALLIANCE;
    // Whisper and alliance lines leave room for the target label.
    txTime_->setX(labelled ? 255 : 430);
    txTarget_->setX(560);
    if (m.senderID == 0) {
        txName_->setText(text(InternalLanguageEnum::SYSTEM_NAME));
    } else {
        if (labelled && m.targetID != 0) {
            // The look-up may answer later: it labels whatever line the row shows then.
            controller::SocialController::getInstance()->getPlayerDataByID(
                m.targetID, enums::PlayerDataFlagEnum::PALAY_INFO_FLAG_NOT_CHANGE,
                rt::Callback::of(this, "ChatContentItem.target", [weak = weak_from_this()] {
                    auto self = std::static_pointer_cast<ChatContentItem>(weak.lock());
                    if (!self || !self->message_ || self->message_->targetID == 0) return;
                    const auto target = model::social::FriendDataCache::getInstance()->getPlayerByID(self->message_->targetID);
                    if (target)
                        self->setTargetLabel(target->name);
                    else
                        self->txTarget_->setText("");
                }));
        } else if (labelled) {
            // Without a target id the label names the player's own role.
            setTargetLabel(model::login::LoginDataCache::getInstance()->roleName());
        }
        // Only the cache is asked. An unknown sender leaves name and age blank and player_ null,
        // while the content still shows.
        player_ = model::social::FriendDataCache::getInstance()->getPlayerByID(m.senderID);
        if (player_) {
            txName_->setText(player_->name + "( " + std::to_string(m.senderX) + " . " + std::to_string(m.senderY) + " )");
        } else {
            txName_->setText("");
            txTime_->setText("");
        }
    }
    txContent_->setText(m.content);
}

}  // namespace view::social
