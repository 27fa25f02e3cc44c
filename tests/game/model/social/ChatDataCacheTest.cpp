// The chat history: the latest 50 lines of the world channel, each announced; lines of channels
// without a history are dropped without a word; a new entry keeps the history, and the lines it
// brings again are not stored twice.
#include <gtest/gtest.h>

#include "enum/ChatChannelEnum.h"
#include "model/social/ChatDataCache.h"
#include "model/social/ChatEvent.h"
#include "model/login/LoginDataCache.h"
#include "support/TestEnv.h"

namespace {

class ChatDataCacheTest : public testsupport::RuntimeTest {};

TEST_F(ChatDataCacheTest, WorldKeepsTheLatestFiftyLines) {
    auto* chat = model::social::ChatDataCache::getInstance();
    std::vector<int32_t> announced;
    chat->addEventListener(model::social::ChatEvent::CHAT_MESSAGE_RECEIVED, this, "a", [&](rt::Event& e) {
        announced.push_back(static_cast<model::social::ChatEvent&>(e).msg->time);
    });
    for (int32_t i = 1; i <= 51; ++i) {
        auto line = std::make_shared<protocol::social::ChatMessage>();
        line->channel = enums::ChatChannelEnum::WORLD;
        line->time = i;
        chat->receiveChatMessage(line);
    }
    auto other = std::make_shared<protocol::social::ChatMessage>();
    other->channel = 3;
    chat->receiveChatMessage(other);
    const auto* world = chat->getMessagesByChannel(enums::ChatChannelEnum::WORLD);
    ASSERT_TRUE(world);
    ASSERT_EQ(world->size(), 50u);
    EXPECT_EQ(world->front()->time, 2);
    EXPECT_EQ(world->back()->time, 51);
    EXPECT_EQ(announced.size(), 51u);
    EXPECT_FALSE(chat->getMessagesByChannel(3));
}

// Lines held when an entry begins are taken once more without a copy (whispers included, which
// the whisper list and the partner's history share); the same words at another time, lines not
// held, and lines that come twice during the entry are stored as ever, and what the entry does
// not bring again stays.
TEST_F(ChatDataCacheTest, ANewEntryKeepsTheHistoryAndStoresTheLinesItBringsAgainOnce) {
    using enums::ChatChannelEnum;
    auto* chat = model::social::ChatDataCache::getInstance();
    model::login::LoginDataCache::getInstance()->roleID = 1;
    int announced = 0;
    chat->addEventListener(model::social::ChatEvent::CHAT_MESSAGE_RECEIVED, this, "a", [&](rt::Event&) { ++announced; });
    auto line = [&](int32_t sender, int32_t channel, int32_t time, const char* text, int32_t target = 0) {
        auto m = std::make_shared<protocol::social::ChatMessage>();
        m->senderID = sender;
        m->channel = channel;
        m->time = time;
        m->content = text;
        m->targetID = target;
        chat->receiveChatMessage(m);
    };
    auto contents = [&](int32_t channel) {
        std::vector<std::string> out;
        for (const auto& m : *chat->getMessagesByChannel(channel)) out.push_back(m->content);
        return out;
    };
    auto entryLines = [&] {
        line(3003, ChatChannelEnum::WORLD, 100, "recruiting");
        line(3004, ChatChannelEnum::WORLD, 100, "senators");
        line(9, ChatChannelEnum::WHISPER, 110, "psst", 1);
    };
    entryLines();
    line(1, ChatChannelEnum::WORLD, 150, "mine");
    line(3001, ChatChannelEnum::ALLIANCE, 160, "rally");
    ASSERT_EQ(announced, 5);

    chat->beginEntry();
    entryLines();
    EXPECT_EQ(announced, 5) << "nothing held is announced again";
    line(3004, ChatChannelEnum::WORLD, 300, "senators");
    line(3005, ChatChannelEnum::WORLD, 300, "new");
    line(3005, ChatChannelEnum::WORLD, 300, "new");
    EXPECT_EQ(contents(ChatChannelEnum::WORLD),
              (std::vector<std::string>{"recruiting", "senators", "mine", "senators", "new", "new"}));
    EXPECT_EQ(contents(ChatChannelEnum::ALLIANCE), (std::vector<std::string>{"rally"}));
    EXPECT_EQ(contents(ChatChannelEnum::WHISPER), (std::vector<std::string>{"psst"}));
    ASSERT_TRUE(chat->getFriendMessage(9));
    EXPECT_EQ(chat->getFriendMessage(9)->size(), 1u);
    EXPECT_EQ(announced, 8);

    // The next entry holds both copies of "new": each comes back once.
    chat->beginEntry();
    for (int i = 0; i < 3; ++i) line(3005, ChatChannelEnum::WORLD, 300, "new");
    EXPECT_EQ(contents(ChatChannelEnum::WORLD).size(), 7u);
    EXPECT_EQ(announced, 9);
}

}  // namespace
