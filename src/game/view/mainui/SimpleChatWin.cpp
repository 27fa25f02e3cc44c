/*
 * Feeds world chat lines into two text fields and keeps the count behind the unread badge. A line
 * announced by ChatDataCache enters through onMessage, is composed and shortened by format, and
 * lands in one of the fields; swapPlaces then trades the positions of the two, so no text is
 * copied from one to the other. lastWritten_ carries this alternation from one line to the next.
 * The fields are written while hidden too, so opening the ticker shows lines that came in before.
 */
#include "view/mainui/SimpleChatWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "com/mirastel/utils/DateTool.h"
#include "enum/ChatChannelEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/ChatEvent.h"
#include "model/social/FriendDataCache.h"
#include "platform/display/Bitmap.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/Utf16.h"
#include "view/layers/UILayer.h"
#include "view/social/ChatWin.h"
#include "view/utils/BitmapTextPainter.h"

namespace view::mainui {

using enums::ChatChannelEnum;

SimpleChatWin::SimpleChatWin() {
    setName("SimpleChatWin");
    setMouseEnabled(false);
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    chatBg_ = rt::SkinLibrary::child<rt::DisplayObject>(*skin_, "mcChatBg");
    txContent1_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txContent1");
    txContent2_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txContent2");
    for (const auto& t : {txContent1_, txContent2_}) t->setMouseEnabled(false);
    if (model::global::GameConst::isIphone5Series())
        for (const auto& o : {chatBg_, rt::DisplayObjectPtr(txContent1_), rt::DisplayObjectPtr(txContent2_)})
            o->setWidth(o->width() + WIDER_1136);

    badge_ = std::make_shared<rt::Sprite>();
    badge_->setName("badge");
    badge_->setMouseEnabled(false);
    badge_->setMouseChildren(false);
    pbMessage_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbMessage");
    // Above the message button.
    badge_->setX(pbMessage_->x());
    // The button's position is relative to skin_ and the badge's to this window, so moving or
    // scaling skin_ would part the two.
    badge_->setY(pbMessage_->y() - com::mirastel::utils::BitmapNumeric::NUMBER_HEIGHT - 4);
    addChild(badge_);
    pbMessage_->addEventListener(rt::MouseEvent::CLICK, this, "SimpleChatWin.message", [this](rt::Event&) {
        if (model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY) setOpen(!isOpen());
    });
    chatBg_->addEventListener(rt::MouseEvent::CLICK, this, "SimpleChatWin.background",
                              [this](rt::Event&) { onBackgroundClick(); });
    model::social::ChatDataCache::getInstance()->addEventListener(
        model::social::ChatEvent::CHAT_MESSAGE_RECEIVED, this, "SimpleChatWin.chat",
        [this](rt::Event& e) { onMessage(static_cast<model::social::ChatEvent&>(e).msg); });
    // Starts closed. This has to follow the lookups above, since setOpen touches the background
    // and both fields.
    setOpen(false);
}

// The chat cache is a shared instance that can outlive this window, and its listener holds a raw
// this, so it has to be taken off under the same key it was added with.
SimpleChatWin::~SimpleChatWin() {
    model::social::ChatDataCache::getInstance()->removeEventListener(model::social::ChatEvent::CHAT_MESSAGE_RECEIVED,
                                                                     rt::CallbackKey{this, "SimpleChatWin.chat"});
}

// isOpen reads the background's visibility instead of a flag of its own, so the three must be
// switched together.
void SimpleChatWin::setOpen(bool open) {
    for (const auto& o : {chatBg_, rt::DisplayObjectPtr(txContent1_), rt::DisplayObjectPtr(txContent2_)})
        o->setVisible(open);
}

// Uses the same device test as the constructor, which widens the fields by 176; the limit goes
// from 515 to 671 with them.
double SimpleChatWin::widthLimit() {
    return model::global::GameConst::isIphone5Series() ? TEXT_WIDTH_1136 : TEXT_WIDTH;
}

std::string SimpleChatWin::format(const protocol::social::ChatMessage& m) {
    const auto sender = model::social::FriendDataCache::getInstance()->getPlayerByID(m.senderID);
    // A sender that the friend cache does not know is shown under the system name.
    const std::string name =
        sender ? sender->name
               : managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::SYSTEM_NAME).value_or("");
    // The time is widened to 64 bits before it is multiplied: 1,700,000,000 seconds become
    // 1,700,000,000,000 ms, far beyond a 32-bit integer.
    const std::string whole = name + ":" + m.content + " " +
                              com::mirastel::utils::DateTool::getTimeString(int64_t{m.time} * 1000, false);
    std::u16string units = ::utils::Utf16::fromUtf8(whole);
    const double limit = widthLimit();
    bool cut = false;
    while (!units.empty() && view::utils::BitmapTextPainter::getTextWidth(::utils::Utf16::toUtf8(units), TEXT_SIZE) > limit) {
        // Five units go per pass, from the end, so the time is lost first: a tail of " 12:34" is
        // down to its space after one pass. With five units or fewer left the text becomes empty,
        // which ends the loop.
        units.resize(units.size() > CUT_UNITS ? units.size() - CUT_UNITS : 0);
        // Never leave half of a surrogate pair at the end.
        if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
        cut = true;
    }
    std::string out = ::utils::Utf16::toUtf8(units);
    if (cut) out += "...";
    return out;
}

void SimpleChatWin::onMessage(const std::shared_ptr<const protocol::social::ChatMessage>& m) {
    if (!m) return;
    if (m->channel == ChatChannelEnum::WORLD) {
        const bool known = model::social::FriendDataCache::getInstance()->getPlayerByID(m->senderID) != nullptr;
        const std::string text = format(*m);
        if (!known) {
            txContent2_->setText(text);
            lastWritten_ = 2;
        } else if (lastWritten_ == 2) {
            // With known senders the fields take turns: the first line goes to txContent2, the
            // second to txContent1 with a swap, the third to txContent2 with a swap back. The
            // newest line thus stands where txContent2 stood at the start, and the one before it
            // in the other place.
            txContent1_->setText(text);
            lastWritten_ = 1;
            swapPlaces();
        } else {
            const bool swap = lastWritten_ == 1;
            txContent2_->setText(text);
            lastWritten_ = 2;
            if (swap) swapPlaces();
        }
    }
    if (m->channel == ChatChannelEnum::WHISPER || m->channel == ChatChannelEnum::ALLIANCE) {
        const auto layer = managers::StageManager::uiLayer();
        const auto& chat = layer ? layer->chatWin() : nullptr;
        // A missing UI layer or chat window counts as closed, so the line is still added to the
        // badge.
        if (!chat || !chat->stage()) setUnread(unread_ + 1);
    }
}

void SimpleChatWin::swapPlaces() {
    const double x = txContent1_->x(), y = txContent1_->y();
    txContent1_->setX(txContent2_->x());
    txContent1_->setY(txContent2_->y());
    txContent2_->setX(x);
    txContent2_->setY(y);
}

// The count goes back to zero here and nowhere else in this class.
void SimpleChatWin::onBackgroundClick() {
    if (const auto layer = managers::StageManager::uiLayer()) layer->open(layer->chatWin());
    setUnread(0);
}

void SimpleChatWin::setUnread(int32_t count) {
    unread_ = count;
    // The old digits go first, so a count of 0, or digits that could not be generated, leaves the
    // badge empty.
    badge_->removeChildren();
    if (count == 0) return;
    if (auto digits = com::mirastel::utils::BitmapNumeric::generate(std::to_string(count)))
        badge_->addChild(std::make_shared<rt::Bitmap>(digits, true));
}

}  // namespace view::mainui
