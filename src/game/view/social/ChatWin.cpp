/*
 * Switches one line list between channel histories and the conversation with a chosen player, and
 * adds live messages to it one at a time. Choosing a tab or a row refills the whole list from the
 * chat cache, while onMessage adds a single line if it belongs to what is shown. The order of the
 * list depends on conversation_: channel lines run oldest first, a conversation newest first, and
 * filling, trimming and adding must agree on it. Line and row objects are recycled, so their state
 * is reset before each reuse.
 */
#include "view/social/ChatWin.h"

#include <algorithm>
#include <deque>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/SocialController.h"
#include "enum/ChatChannelEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/PlayerDataFlagEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/alliance/AllianceEvent.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/ChatEvent.h"
#include "model/social/FriendDataCache.h"
#include "model/social/FriendEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/tween/Tweener.h"
#include "utils/Utf16.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/social/ChatContentItem.h"
#include "view/shop/ShopWin.h"
#include "view/social/ChatEffect.h"
#include "view/social/FriendItem.h"
#include "view/utils/FullScreenWin.h"
#include "view/utils/PlayerMenu.h"
#include "view/utils/VSwipePane.h"

namespace view::social {

namespace {
using enums::ChatChannelEnum;
using enums::InternalLanguageEnum;

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

std::shared_ptr<view::utils::VSwipePane> pane(const char* name, double x, double y, double w, double h, double space) {
    auto p = com::mirastel::components::core::create<view::utils::VSwipePane>();
    p->setName(name);
    p->setPageSize(rt::Point{w, h});
    p->setSpace(space);
    p->setX(x);
    p->setY(y);
    return p;
}
}  // namespace

ChatWin::ChatWin() {
    setName("ChatWin");
    // The window takes every tap on the layout, as a modal window does.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, view::utils::FullScreenWin::LAYOUT_WIDTH, view::utils::FullScreenWin::LAYOUT_HEIGHT);
    graphics().endFill();
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    using com::mirastel::components::button::pushButtonFromSkin;
    pbWorld_ = pushButtonFromSkin(*skin_, "pbWorld");
    pbFriend_ = pushButtonFromSkin(*skin_, "pbFriend");
    pbAlliance_ = pushButtonFromSkin(*skin_, "pbAlliance");
    pbClose_ = pushButtonFromSkin(*skin_, "pbClose");
    pbSend_ = pushButtonFromSkin(*skin_, "pbSend");
    pbFind_ = pushButtonFromSkin(*skin_, "pbFind");
    txInput_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txInput");
    mcInputBorder_ = rt::SkinLibrary::child<rt::DisplayObject>(*skin_, "mcInputBorder");
    txAnnouncement_ = rt::SkinLibrary::child<rt::DisplayObject>(*skin_, "txAnnouncement");
    friendsListBg_ = rt::SkinLibrary::child<rt::DisplayObject>(*skin_, "friendsListBg");

    lineList_ = pane("lineList", 60, 100, 735, 330, LINE_SPACE);
    skin_->addChild(lineList_);
    // Placed relative to friendsListBg_, which therefore has to be looked up first.
    rowList_ = pane("rowList", friendsListBg_->x() + 5, friendsListBg_->y() + 10, 300, 200, ROW_SPACE);
    skin_->addChild(rowList_);

    // The window pointer and the name together identify a listener, as the removals in onRemoved
    // show, so each handler gets its own name.
    auto click = [this](const ButtonPtr& b, const char* name, std::function<void()> fn) {
        b->addEventListener(rt::MouseEvent::CLICK, this, name, [fn = std::move(fn)](rt::Event&) { fn(); });
    };
    click(pbWorld_, "ChatWin.world", [this] { selectTab(ChatChannelEnum::WORLD); });
    click(pbFriend_, "ChatWin.friend", [this] { selectTab(ChatChannelEnum::WHISPER); });
    click(pbAlliance_, "ChatWin.alliance", [this] { selectTab(ChatChannelEnum::ALLIANCE); });
    pbClose_->setCooldownTime(300);
    click(pbClose_, "ChatWin.close", [this] {
        // shared_from_this needs a shared_ptr that already owns the window. That holds in a click
        // handler, but would not in the constructor body itself.
        if (auto l = managers::StageManager::uiLayer()) l->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    });
    click(pbSend_, "ChatWin.send", [this] { sendMessage(); });
    click(pbFind_, "ChatWin.find", [this] {
        // The name is copied at the press, so typing while the answer is under way does not change
        // which player onFind looks for.
        const std::string name = txInput_->text();
        if (name.empty()) return;
        controller::SocialController::getInstance()->getPlayerByName(
            name, enums::PlayerDataFlagEnum::PALAY_INFO_FLAG_NOT_CHANGE,
            rt::Callback::of(this, "ChatWin.found", [this, name] { onFind(name); }));
    });
    mcInputBorder_->addEventListener(rt::MouseEvent::CLICK, this, "ChatWin.focus", [this](rt::Event&) {
        if (auto* s = stage()) s->setFocus(txInput_);
    });
    // Keeps where the press began, so that a row's click handler can tell a tap from a swipe of
    // the list.
    rowList_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "ChatWin.rowDown",
                               [this](rt::Event& e) { rowPressY_ = static_cast<rt::MouseEvent&>(e).stageY; });

    // The target check lets only the window's own event through, not one that comes from a child.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "ChatWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "ChatWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
    // With -1 selectTab finds no earlier tab to unselect. The call comes last because it uses the
    // tab buttons, the skin parts and both panes, and fills the line list at once.
    channel_ = -1;
    selectTab(ChatChannelEnum::WORLD);
}

// The caches and the stage can outlive the window, and their listeners hold its raw pointer. If
// the window was already taken off the stage, this does nothing.
ChatWin::~ChatWin() { onRemoved(); }

// Listens to the caches and the keyboard for as long as the window is shown. The flag keeps a
// second call from registering again, and onRemoved has to undo each registration made here under
// the same key.
void ChatWin::onAdded() {
    if (shown_) return;
    shown_ = true;
    model::social::ChatDataCache::getInstance()->addEventListener(
        model::social::ChatEvent::CHAT_MESSAGE_RECEIVED, this, "ChatWin.chat",
        [this](rt::Event& e) { onMessage(static_cast<model::social::ChatEvent&>(e).msg); });
    model::social::FriendDataCache::getInstance()->addEventListener(model::social::FriendEvent::FRIEND_LIST_CHANGE, this,
                                                                    "ChatWin.friends", [this](rt::Event&) {
                                                                        if (channel_ == ChatChannelEnum::WHISPER) rebuildRows();
                                                                    });
    model::alliance::AllianceDataCache::getInstance()->addEventListener(model::alliance::AllianceEvent::MY_ALLIANCE_UPDATE,
                                                                        this, "ChatWin.members", [this](rt::Event&) {
                                                                            if (channel_ == ChatChannelEnum::ALLIANCE) rebuildRows();
                                                                        });
    if (auto* s = stage()) {
        // The stage is remembered because onRemoved may run when stage() no longer returns it. The
        // weak pointer does not keep it alive.
        keyStage_ = s->weak_from_this();
        s->addEventListener(rt::KeyboardEvent::KEY_UP, this, "ChatWin.key", [this](rt::Event& e) {
            auto* st = stage();
            // Enter sends only while the input has the focus.
            if (static_cast<rt::KeyboardEvent&>(e).keyCode == rt::Keyboard::ENTER && st && st->focus() == txInput_)
                sendMessage();
        });
    }
    // Cache events went unheard while the window was off the stage, so lines and rows are built
    // anew. The world tab has no rows.
    fillFromChannel();
    if (channel_ != ChatChannelEnum::WORLD) rebuildRows();
}

void ChatWin::onRemoved() {
    if (!shown_) return;
    shown_ = false;
    model::social::ChatDataCache::getInstance()->removeEventListener(model::social::ChatEvent::CHAT_MESSAGE_RECEIVED,
                                                                     rt::CallbackKey{this, "ChatWin.chat"});
    model::social::FriendDataCache::getInstance()->removeEventListener(model::social::FriendEvent::FRIEND_LIST_CHANGE,
                                                                       rt::CallbackKey{this, "ChatWin.friends"});
    model::alliance::AllianceDataCache::getInstance()->removeEventListener(model::alliance::AllianceEvent::MY_ALLIANCE_UPDATE,
                                                                           rt::CallbackKey{this, "ChatWin.members"});
    if (auto s = keyStage_.lock()) s->removeEventListener(rt::KeyboardEvent::KEY_UP, rt::CallbackKey{this, "ChatWin.key"});
    keyStage_.reset();
}

// Any channel other than whisper and alliance falls to the world tab.
ChatWin::ButtonPtr ChatWin::tabOf(int32_t channel) const {
    if (channel == ChatChannelEnum::WHISPER) return pbFriend_;
    if (channel == ChatChannelEnum::ALLIANCE) return pbAlliance_;
    return pbWorld_;
}

void ChatWin::selectTab(int32_t channel) {
    // The old tab is unselected before the new one is selected, so choosing the current tab again
    // still leaves it selected.
    if (channel_ >= 0) tabOf(channel_)->setSelected(false);
    channel_ = channel;
    tabOf(channel_)->setSelected(true);
    const bool rows = channel_ != ChatChannelEnum::WORLD;
    txAnnouncement_->setVisible(!rows);
    friendsListBg_->setVisible(rows);
    rowList_->setVisible(rows);
    // Has to run before the partner is tested below: it sets selectedID_ to 0 when that player is
    // no longer among the rows, and the whisper tab then shows the channel history instead.
    if (rows) rebuildRows();
    if (channel_ == ChatChannelEnum::WHISPER && selectedID_ != 0)
        fillFromWhisper(selectedID_);
    else
        fillFromChannel();
}

// Hands out a spare line if there is one, else a new one. The click listener is added once, at
// creation, and stays with the line through later reuse; it asks the line for its player at the
// time of the tap.
std::shared_ptr<ChatContentItem> ChatWin::takeLine() {
    std::shared_ptr<ChatContentItem> line;
    if (!spareLines_.empty()) {
        line = spareLines_.back();
        spareLines_.pop_back();
    } else {
        line = std::make_shared<ChatContentItem>();
        // The line owns its listener, so a strong pointer captured there would keep the line alive
        // for good.
        std::weak_ptr<ChatContentItem> weak = line;
        line->addEventListener(rt::MouseEvent::CLICK, this, "ChatWin.line", [weak](rt::Event& e) {
            auto l = weak.lock();
            // System lines and own lines open no menu.
            if (!l || !l->player() || l->player()->id == model::login::LoginDataCache::getInstance()->roleID) return;
            const auto& m = static_cast<rt::MouseEvent&>(e);
            view::utils::PlayerMenu::show(l->player(), static_cast<int>(m.stageX), static_cast<int>(m.stageY));
        });
    }
    // A reused row may have been taken in the middle of its swing.
    rt::Tweener::killTweensOf(line);
    // Stopping the swing leaves the angle where it was, and a line waiting for onMessage's scroll
    // to settle is still hidden. Both are put back here.
    line->setRotationX(0);
    line->setVisible(true);
    return line;
}

// The shown lines become spares before new ones are taken, so they are reused at once. With 30
// lines shown, no spares and 20 messages to show, 20 lines are reused and 10 remain spare. The new
// list has to replace the old one afterwards, as both hold the same objects.
void ChatWin::fill(const std::vector<MessagePtr>& messages) {
    for (const auto& l : lines()) spareLines_.push_back(l);
    auto items = std::make_shared<view::utils::ItemList>();
    for (const auto& m : messages) {
        auto line = takeLine();
        line->setMessage(m);
        items->push_back(line);
    }
    lineList_->setItemList(items);
    lineList_->setPosition(0);
}

void ChatWin::fillFromChannel() {
    conversation_ = false;
    std::vector<MessagePtr> v;
    // A channel without a history gives an empty list.
    if (const auto* h = model::social::ChatDataCache::getInstance()->getMessagesByChannel(channel_)) v.assign(h->begin(), h->end());
    fill(v);
}

void ChatWin::fillFromWhisper(int32_t playerID) {
    conversation_ = true;
    std::vector<MessagePtr> v;
    // Copied backwards to put the newest message at index 0, where onMessage inserts later ones.
    if (const auto* h = model::social::ChatDataCache::getInstance()->getFriendMessage(playerID)) v.assign(h->rbegin(), h->rend());
    fill(v);
}

std::vector<std::shared_ptr<ChatContentItem>> ChatWin::lines() const {
    std::vector<std::shared_ptr<ChatContentItem>> out;
    // A pane that has no item list yet gives an empty result, which lets fill call this before the
    // first list is set.
    if (const auto& items = lineList_->itemList())
        for (const auto& i : *items)
            if (auto l = std::dynamic_pointer_cast<ChatContentItem>(i)) out.push_back(l);
    return out;
}

std::vector<std::shared_ptr<FriendItem>> ChatWin::rows() const {
    std::vector<std::shared_ptr<FriendItem>> out;
    if (const auto& items = rowList_->itemList())
        for (const auto& i : *items)
            if (auto r = std::dynamic_pointer_cast<FriendItem>(i)) out.push_back(r);
    return out;
}

// Collects the players for the current tab, sorts them by online state and lays them over the
// pooled rows. The world tab collects none, so calling this there would empty the list and end the
// selection.
void ChatWin::rebuildRows() {
    std::vector<std::shared_ptr<model::social::PlayerVo>> players;
    if (channel_ == ChatChannelEnum::WHISPER) {
        for (const auto& p : model::social::FriendDataCache::getInstance()->friendList())
            if (p) players.push_back(p);
    }
    if (channel_ == ChatChannelEnum::ALLIANCE) {
        // The own alliance's members but the own role; none without a member list.
        const auto& mine = *model::alliance::AllianceDataCache::getInstance()->myAlliance();
        const int32_t me = model::login::LoginDataCache::getInstance()->roleID;
        if (mine.id != 0 && mine.memberList)
            for (const auto& m : *mine.memberList) {
                if (!m || m->id == 0 || m->id == me) continue;
                // Members are converted into new player objects on each rebuild, so players have
                // to be compared by id, not by pointer.
                auto p = std::make_shared<model::social::PlayerVo>();
                p->changeFromAllianceMemberMessage(m.get());
                players.push_back(p);
            }
    }
    std::deque<std::shared_ptr<model::social::PlayerVo>> ordered;
    for (const auto& p : players) {
        // Online players go to the front one by one, which reverses their order, while offline
        // ones keep theirs: A online, B offline, C online gives C, A, B.
        if (p->isOnline)
            ordered.push_front(p);
        else
            ordered.push_back(p);
    }
    auto items = std::make_shared<view::utils::ItemList>();
    std::shared_ptr<FriendItem> selected;
    for (size_t i = 0; i < ordered.size(); ++i) {
        // The pool only grows. After 5 players, a list of 3 uses rows 0 to 2 and leaves the other
        // two in the pool, out of the list.
        if (i == rowPool_.size()) {
            auto row = std::make_shared<FriendItem>();
            std::weak_ptr<FriendItem> weak = row;
            row->addEventListener(rt::MouseEvent::CLICK, this, "ChatWin.row", [this, weak](rt::Event& e) {
                auto r = weak.lock();
                // A press at 300 released at 360 moved 60, more than TAP_SLOP, and counts as a
                // swipe; released at 350 it still selects.
                if (!r || std::abs(static_cast<rt::MouseEvent&>(e).stageY - rowPressY_) > TAP_SLOP) return;
                selectRow(r);
            });
            rowPool_.push_back(row);
        }
        // Taken after the push above, which may move the pool's storage and would leave an earlier
        // reference dangling.
        const auto& row = rowPool_[i];
        // Selecting and darkening write the same colour transform, so the old highlight has to go
        // before the row is darkened for its new player.
        row->setSelected(false);
        row->setPlayer(ordered[i]);
        row->setDarkened(!ordered[i]->isOnline);
        if (ordered[i]->id == selectedID_) selected = row;
        items->push_back(row);
    }
    rowList_->setItemList(items);
    // The partner is a player, not a row: the selection follows that player or ends with him.
    if (selected)
        selected->setSelected(true);
    else
        selectedID_ = 0;
}

void ChatWin::selectRow(const std::shared_ptr<FriendItem>& row) {
    // Clearing all shown rows first leaves at most one highlighted.
    for (const auto& r : rows()) r->setSelected(false);
    if (!row->player()) return;
    row->setSelected(true);
    selectedID_ = row->player()->id;
    fillFromWhisper(selectedID_);
}

void ChatWin::sendMessage() {
    const std::string input = txInput_->text();
    const size_t units = ::utils::Utf16::fromUtf8(input).size();
    const bool world = channel_ == ChatChannelEnum::WORLD;
    // Both limits must hold. On the world tab 33 characters of three bytes each make 99 bytes and
    // pass, while 34 make 102 and are refused although 34 units are well under 64. Refused text
    // stays in the input.
    if (units > (world ? WORLD_MAX_UNITS : PRIVATE_MAX_UNITS) || input.size() > (world ? WORLD_MAX_BYTES : PRIVATE_MAX_BYTES))
        return;
    // Stays 0 for world and alliance messages, which name no single receiver.
    int32_t target = 0;
    if (channel_ == ChatChannelEnum::WHISPER) {
        if (selectedID_ == 0) {
            if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(text(InternalLanguageEnum::PLEASE_SELECT_WHISPER_TARGET));
            return;
        }
        target = selectedID_;
    }
    // The input is cleared only when the controller reports success, so the player can try again
    // with the same text.
    if (controller::SocialController::getInstance()->sendMessage(channel_, input, target)) txInput_->setText("");
}

void ChatWin::LouderSpeak() {
    // Holding exactly 5 diamonds is enough; with 4 the confirm window comes up.
    if (model::role::RoleDataCache::getInstance()->diamond() >= LOUDSPEAKER_DIAMONDS) {
        controller::SocialController::getInstance()->sendMessage(ChatChannelEnum::LOUDERSPEAKER, txInput_->text());
        return;
    }
    auto tips = managers::StageManager::tipLayer();
    if (!tips) return;
    tips->showConfirmWin(text(InternalLanguageEnum::AUTOBUY_DIAMOND), rt::Callback::of(this, "ChatWin.toShop", [] {
                             if (auto layer = managers::StageManager::uiLayer()) layer->open(layer->shopWin());
                         }));
}

// Adds a live message to the shown list, or marks its tab as unread when another tab is open. Only
// the whisper and alliance tabs are marked; a world message arriving elsewhere shows when that tab
// is next filled.
void ChatWin::onMessage(const MessagePtr& m) {
    if (!m || m->channel == ChatChannelEnum::LOUDERSPEAKER) return;
    if (m->channel != channel_) {
        if (m->channel == ChatChannelEnum::WHISPER || m->channel == ChatChannelEnum::ALLIANCE) mark(tabOf(m->channel));
        return;
    }
    // A whisper belongs here if the partner is at either end: with partner 7, both a line from 7
    // and one sent to 7 pass. Without a partner none is added.
    if (channel_ == ChatChannelEnum::WHISPER &&
        (selectedID_ == 0 || (m->senderID != selectedID_ && m->targetID != selectedID_)))
        return;
    const int count = lineList_->itemCount();
    if (count >= static_cast<int>(model::social::ChatDataCache::MAX_CHAT_CONTENT)) {
        // The oldest line sits at the end of a conversation but at the start of a channel list. It
        // becomes the last spare, so takeLine below returns that very line; it must leave the list
        // first or it would be in it twice.
        const int oldest = conversation_ ? count - 1 : 0;
        if (auto l = std::dynamic_pointer_cast<ChatContentItem>((*lineList_->itemList())[static_cast<size_t>(oldest)]))
            spareLines_.push_back(l);
        lineList_->removeAt(oldest);
    }
    auto line = takeLine();
    line->setMessage(m);
    if (conversation_)
        lineList_->insertAt(line, 0);
    else
        lineList_->appendItem(line);
    // One line further, but not past the end: from 124 this gives 186 if the maximum is 500, and
    // 150 if it is 150. A negative maximum counts as 0.
    const double further = std::min(lineList_->position() + LINE_SPACE, std::max(0.0, lineList_->maxPosition()));
    if (lineList_->position() == 0) {
        // Hidden while the list glides back to 0, so that the line appears only with its swing.
        // Should the window have left the stage by then, ChatEffect does nothing and the line
        // simply shows flat.
        line->setVisible(false);
        lineList_->setPosition(further);
        std::weak_ptr<ChatContentItem> weak = line;
        lineList_->scrollTo(0, rt::Callback::of(this, "ChatWin.settled", [weak] {
            if (auto l = weak.lock()) {
                l->setVisible(true);
                ChatEffect::start(l);
            }
        }));
    } else {
        lineList_->setPosition(further);
    }
}

// Runs once the look-up has answered and reads the player from the friend cache; a name not found
// there ends quietly. The result is shown as a made-up world message from that player, put into
// the chat cache instead of being sent, so that a tap on its line can open the player's menu.
void ChatWin::onFind(const std::string& name) {
    const auto player = model::social::FriendDataCache::getInstance()->getPlayerByName(name);
    if (!player) return;
    auto m = std::make_shared<protocol::social::ChatMessage>();
    m->senderID = player->id;
    m->channel = ChatChannelEnum::WORLD;
    m->content = text(InternalLanguageEnum::CLICK_TO_ADD_FRIEND);
    m->time = model::global::ServerTimeData::currentSeverSeconds();
    model::social::ChatDataCache::getInstance()->receiveChatMessage(m);
}

void ChatWin::mark(const ButtonPtr& tab) {
    // A tab skin with fewer than 5 frames has no unread picture and stays as it is.
    if (tab->totalFrames() >= UNREAD_FRAME) tab->skin()->gotoAndStop(UNREAD_FRAME);
}

// The frame itself is the record of the mark, so whatever moves the button to another frame also
// ends it.
bool ChatWin::isMarked(const ButtonPtr& tab) const { return tab->currentFrame() == UNREAD_FRAME; }

}  // namespace view::social
