#pragma once
// The chat window: world, whisper and alliance tabs over one list of chat lines, an input with Send
// and Find, and on the whisper and alliance tabs a row list of friends or members to pick the
// whisper partner from. Built once by the main game layer; its tab, partner and rows last between
// openings, and it listens to the chat history only while it is on the stage.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "model/social/PlayerVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/social/ChatMessage.h"

namespace view::utils {
class VSwipePane;
}

namespace view::social {

class ChatContentItem;
class FriendItem;

class ChatWin : public rt::Sprite {
public:
    using ButtonPtr = std::shared_ptr<com::mirastel::components::button::PushButton>;
    using MessagePtr = std::shared_ptr<const protocol::social::ChatMessage>;
    static constexpr const char* SKIN = "ChatSkin";
    static constexpr double LINE_SPACE = 62;
    static constexpr double ROW_SPACE = 50;
    static constexpr double TAP_SLOP = 50;
    static constexpr int UNREAD_FRAME = 5;
    // Send limits: characters (16-bit units) and UTF-8 bytes.
    static constexpr size_t WORLD_MAX_UNITS = 64, WORLD_MAX_BYTES = 100;
    static constexpr size_t PRIVATE_MAX_UNITS = 46, PRIVATE_MAX_BYTES = 70;
    // Diamonds a loudspeaker line asks the player to hold.
    static constexpr int32_t LOUDSPEAKER_DIAMONDS = 5;

    ChatWin();
    ~ChatWin() override;

    int32_t selectedChannel() const { return channel_; }
    void selectTab(int32_t channel);
    // Sends the input on the shown tab when it keeps to the tab's limits.
    void sendMessage();
    // Sends the input as a loudspeaker line when the player holds LOUDSPEAKER_DIAMONDS diamonds,
    // else asks whether to buy diamonds in the shop. No control of the window leads here yet.
    void LouderSpeak();
    // The whisper partner: the selected row's player id, 0 for none.
    int32_t selectedPlayerID() const { return selectedID_; }
    bool conversationOrder() const { return conversation_; }

    const ButtonPtr& pbWorld() const { return pbWorld_; }
    const ButtonPtr& pbFriend() const { return pbFriend_; }
    const ButtonPtr& pbAlliance() const { return pbAlliance_; }
    const ButtonPtr& pbClose() const { return pbClose_; }
    const ButtonPtr& pbSend() const { return pbSend_; }
    const ButtonPtr& pbFind() const { return pbFind_; }
    const std::shared_ptr<rt::TextField>& txInput() const { return txInput_; }
    const rt::DisplayObjectPtr& txAnnouncement() const { return txAnnouncement_; }
    const rt::DisplayObjectPtr& friendsListBg() const { return friendsListBg_; }
    const std::shared_ptr<view::utils::VSwipePane>& lineList() const { return lineList_; }
    const std::shared_ptr<view::utils::VSwipePane>& rowList() const { return rowList_; }
    // The rows as shown, top first.
    std::vector<std::shared_ptr<ChatContentItem>> lines() const;
    std::vector<std::shared_ptr<FriendItem>> rows() const;
    // Whether the tab button shows its unread picture.
    bool isMarked(const ButtonPtr& tab) const;

private:
    void onAdded();
    void onRemoved();
    void fillFromChannel();
    void fillFromWhisper(int32_t playerID);
    void fill(const std::vector<MessagePtr>& lines);
    void rebuildRows();
    void selectRow(const std::shared_ptr<FriendItem>& row);
    void onMessage(const MessagePtr& m);
    void onFind(const std::string& name);
    void mark(const ButtonPtr& tab);
    ButtonPtr tabOf(int32_t channel) const;
    std::shared_ptr<ChatContentItem> takeLine();

    std::shared_ptr<rt::MovieClip> skin_;
    ButtonPtr pbWorld_, pbFriend_, pbAlliance_, pbClose_, pbSend_, pbFind_;
    std::shared_ptr<rt::TextField> txInput_;
    rt::DisplayObjectPtr mcInputBorder_, txAnnouncement_, friendsListBg_;
    std::shared_ptr<view::utils::VSwipePane> lineList_, rowList_;
    std::vector<std::shared_ptr<ChatContentItem>> spareLines_;
    std::vector<std::shared_ptr<FriendItem>> rowPool_;
    int32_t channel_ = 0;
    int32_t selectedID_ = 0;
    bool conversation_ = false;
    bool shown_ = false;
    double rowPressY_ = 0;
    std::weak_ptr<rt::DisplayObject> keyStage_;
};

}  // namespace view::social
