// The chat history: the latest 50 lines of the world channel, each announced; lines of channels
// without a history are dropped without a word.
#include <gtest/gtest.h>

#include "enum/ChatChannelEnum.h"
#include "model/social/ChatDataCache.h"
#include "model/social/ChatEvent.h"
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

}  // namespace
