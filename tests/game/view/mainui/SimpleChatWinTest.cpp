// The city's chat ticker headless through the stage's hit test: where the latest world lines
// stand, the system name, the cut to the width limit, the unread badge and its clearing, and the
// message button's tutorial gate.
#include <gtest/gtest.h>

#include "com/mirastel/utils/DateTool.h"
#include "enum/ChatChannelEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "model/social/ChatDataCache.h"
#include "model/social/FriendDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/social/PlayerMessage.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "utils/Utf16.h"
#include "view/city/CityMap.h"
#include "view/layers/UILayer.h"
#include "view/mainui/SimpleChatWin.h"
#include "view/social/ChatWin.h"
#include "view/utils/BitmapTextPainter.h"

using enums::ChatChannelEnum;
using model::global::GameConst;
using view::mainui::SimpleChatWin;

namespace {

class SimpleChatWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        layer = showCity();
        ticker = map->simpleChat();
        // The ticker prints names, while messages carry only sender ids, so the three senders are
        // put in the cache before a line arrives.
        for (auto [id, name] : {std::pair{11, "Ann"}, std::pair{12, "Bob"}, std::pair{13, "Cyd"}}) cache(id, name);
    }
    static void cache(int32_t id, const std::string& name) {
        protocol::social::PlayerMessage m(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO);
        m.id = id;
        m.isValid = true;
        // baseInfo is optional and has to be created before its fields are set. The id is stored
        // both in the message and in baseInfo.
        m.baseInfo.emplace(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO);
        m.baseInfo->id = id;
        m.baseInfo->name = name;
        model::social::FriendDataCache::getInstance()->updatePlayerData(m);
    }
    static void line(int32_t channel, int32_t sender, std::string content, int32_t time = 3600) {
        auto m = std::make_shared<protocol::social::ChatMessage>();
        m->channel = channel;
        m->senderID = sender;
        // Only a whisper has a receiver; for other channels the target stays 0.
        m->targetID = channel == ChatChannelEnum::WHISPER ? 99 : 0;
        m->time = time;
        m->content = std::move(content);
        // The line goes in through the chat cache, as a received message would, so the tests also
        // cover the way from there to the ticker.
        model::social::ChatDataCache::getInstance()->receiveChatMessage(m);
    }
    // Message times are in seconds and the formatter takes milliseconds. The widening to 64 bits
    // comes before the multiplication, since in 32 bits it would overflow from 2147484 s on.
    static std::string hhmm(int32_t time) { return com::mirastel::utils::DateTool::getTimeString(int64_t{time} * 1000, false); }
    bool chatShown() const { return layer->chatWin()->stage() != nullptr; }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<SimpleChatWin> ticker;
};

// The two fields trade places instead of passing text along: "a" goes into the second field, "b"
// into the first, which moves below, and "c" into the second, which moves below again. The older
// line keeps its field and just stands higher.
TEST_F(SimpleChatWinTest, TheNewestWorldLineStandsWhereTheSecondLineBegan) {
    const double upper = ticker->txContent1()->y(), lower = ticker->txContent2()->y();
    ASSERT_LT(upper, lower);
    struct Step {
        int32_t sender;
        const char* content;
        std::string atLower, atUpper;
    };
    const Step steps[] = {
        {11, "a", "Ann:a " + hhmm(3600), ""},
        {12, "b", "Bob:b " + hhmm(3600), "Ann:a " + hhmm(3600)},
        {13, "c", "Cyd:c " + hhmm(3600), "Bob:b " + hhmm(3600)},
    };
    for (const Step& s : steps) {
        line(ChatChannelEnum::WORLD, s.sender, s.content);
        // The fields are told apart by position, because either one may be the lower. Exact
        // comparison works as the two heights are swapped, not recalculated.
        const auto& low = ticker->txContent1()->y() == lower ? ticker->txContent1() : ticker->txContent2();
        const auto& up = low == ticker->txContent1() ? ticker->txContent2() : ticker->txContent1();
        EXPECT_EQ(low->text(), s.atLower) << s.content;
        EXPECT_EQ(up->text(), s.atUpper) << s.content;
        EXPECT_EQ(up->y(), upper);
    }
    // Other channels leave the lines alone.
    line(ChatChannelEnum::LOUDERSPEAKER, 11, "loud");
    // After three world lines the second field holds the newest, and the loudspeaker line must not
    // have replaced it.
    EXPECT_EQ(ticker->txContent2()->text(), "Cyd:c " + hhmm(3600));
}

TEST_F(SimpleChatWinTest, ASystemLineTakesTheSecondFieldWhereverItStands) {
    const std::string system =
        managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::SYSTEM_NAME).value_or("?");
    line(ChatChannelEnum::WORLD, 11, "a");
    line(ChatChannelEnum::WORLD, 12, "b");  // into the first field, which now stands below
    const double firstY = ticker->txContent1()->y(), secondY = ticker->txContent2()->y();
    // Sender 0 marks a system line. The second field stands above at this point, so "Ann:a" is
    // overwritten there while "Bob:b" stays below and neither field moves.
    line(ChatChannelEnum::WORLD, 0, "arena", 7200);
    EXPECT_EQ(ticker->txContent2()->text(), system + ":arena " + hhmm(7200));
    EXPECT_EQ(ticker->txContent1()->text(), "Bob:b " + hhmm(3600));
    EXPECT_EQ(ticker->txContent1()->y(), firstY);
    EXPECT_EQ(ticker->txContent2()->y(), secondY);
    // The next cached line goes by state 2: into the first field, with a swap.
    line(ChatChannelEnum::WORLD, 13, "c");
    EXPECT_EQ(ticker->txContent1()->text(), "Cyd:c " + hhmm(3600));
    // The swap still happens, so the first field goes from the lower place to the upper one. After
    // a system line the newest text can therefore stand above.
    EXPECT_EQ(ticker->txContent1()->y(), secondY);
}

// Measures in the ticker's own text size, so the results can be compared with widthLimit().
double width(const std::string& s) { return view::utils::BitmapTextPainter::getTextWidth(s, SimpleChatWin::TEXT_SIZE); }

TEST_F(SimpleChatWinTest, LongLinesLoseFiveUnitsAtATimeAndGetThreeDots) {
    struct Case {
        const char* device;
        std::string content;
        double limit;
    };
    const std::string latin(80, 'w');
    std::string emoji;
    for (int i = 0; i < 40; ++i) emoji += "\xF0\x9F\x98\x80";  // U+1F600, two units each
    // The limit depends on the device: 515 by default and 671 on the long screen. In the last case
    // "Ann:x" takes five units, so emoji pairs start at odd positions, and cutting to an even
    // length among them would split one.
    const Case cases[] = {
        {"", latin, 515},
        {GameConst::IPHONE5_A1428, latin, 671},
        {"", "x" + emoji, 515},
    };
    for (const Case& c : cases) {
        // The device type is global and read at each call, so it must be set before widthLimit()
        // and format().
        GameConst::deviceType = c.device;
        EXPECT_EQ(SimpleChatWin::widthLimit(), c.limit);
        protocol::social::ChatMessage m;
        m.senderID = 11;
        m.time = 3600;
        m.content = c.content;
        const std::string whole = "Ann:" + c.content + " " + hhmm(3600);
        // The case proves something only if the uncut line is really too wide.
        ASSERT_GT(width(whole), c.limit);
        const std::string shown = SimpleChatWin::format(m);
        ASSERT_GE(shown.size(), 3u);
        ASSERT_EQ(shown.substr(shown.size() - 3), "...");
        // The dots are taken off and the rest is compared in UTF-16 units, the unit in which the
        // cutting is done.
        const std::u16string kept = ::utils::Utf16::fromUtf8(shown.substr(0, shown.size() - 3));
        const std::u16string all = ::utils::Utf16::fromUtf8(whole);
        EXPECT_EQ(all.substr(0, kept.size()), kept) << "a prefix, no replacement character";
        // The limit applies to the text before the dots, which are added on top.
        EXPECT_LE(width(::utils::Utf16::toUtf8(kept)), c.limit);
        // 0xD800 to 0xDBFF is the first half of a pair. Ending on one would leave an emoji without
        // its second half.
        EXPECT_FALSE(kept.back() >= 0xD800 && kept.back() <= 0xDBFF) << "half a pair left at the end";
        // The last cut was needed: the text five units longer (six where a pair was kept whole)
        // did not fit.
        auto prefix = [&](size_t n) { return ::utils::Utf16::toUtf8(all.substr(0, kept.size() + n)); };
        EXPECT_TRUE(width(prefix(SimpleChatWin::CUT_UNITS)) > c.limit || width(prefix(SimpleChatWin::CUT_UNITS + 1)) > c.limit);
    }
    // Back to the default layout, so the short line below is measured against 515.
    GameConst::deviceType.clear();
    // A line that fits stays whole, time included.
    protocol::social::ChatMessage fits;
    fits.senderID = 12;
    // This is 18420 s, five hours and seven minutes.
    fits.time = 3600 * 5 + 60 * 7;
    fits.content = "hello";
    EXPECT_EQ(SimpleChatWin::format(fits), "Bob:hello " + hhmm(fits.time));
}

TEST_F(SimpleChatWinTest, WhisperAndAllianceLinesCountUntilTheBackgroundIsTapped) {
    EXPECT_FALSE(ticker->isOpen());
    EXPECT_EQ(ticker->badge()->numChildren(), 0);
    line(ChatChannelEnum::WHISPER, 11, "w1");
    line(ChatChannelEnum::WHISPER, 12, "w2");
    line(ChatChannelEnum::ALLIANCE, 13, "al");
    line(ChatChannelEnum::WORLD, 13, "world lines do not count");
    // Two whispers and one alliance line make three; the world line is shown in the ticker but
    // leaves the count alone.
    EXPECT_EQ(ticker->unread(), 3);
    ASSERT_EQ(ticker->badge()->numChildren(), 1);
    EXPECT_GT(ticker->badge()->width(), 0);

    // Hidden, the background takes no tap: the message button shows the ticker first.
    click(ticker->chatBg());
    // A closed ticker must neither open the chat window nor clear the count.
    EXPECT_FALSE(chatShown());
    click(ticker->pbMessage());
    ASSERT_TRUE(ticker->isOpen());
    EXPECT_TRUE(ticker->txContent1()->visible());
    click(ticker->chatBg());
    EXPECT_TRUE(chatShown());
    // Opening the chat window counts as reading: the number goes to 0 and the badge loses its
    // picture.
    EXPECT_EQ(ticker->unread(), 0);
    EXPECT_EQ(ticker->badge()->numChildren(), 0);

    // With the chat window open nothing counts.
    line(ChatChannelEnum::WHISPER, 11, "seen");
    EXPECT_EQ(ticker->unread(), 0);
    // The message button hides all three again.
    click(ticker->pbMessage());
    EXPECT_FALSE(ticker->chatBg()->visible());
    EXPECT_FALSE(ticker->txContent2()->visible());
}

TEST_F(SimpleChatWinTest, TheMessageButtonIsInertDuringTheTutorial) {
    // Steps 34 and 35 are the two sides of the limit: the button is ignored at the first and works
    // from the second.
    testsupport::role::setGuideStep(34);
    click(ticker->pbMessage());
    EXPECT_FALSE(ticker->isOpen());
    testsupport::role::setGuideStep(35);
    click(ticker->pbMessage());
    EXPECT_TRUE(ticker->isOpen());
}

TEST_F(SimpleChatWinTest, TheLongLayoutWidensTheBackgroundAndTheLines) {
    GameConst::deviceType.clear();
    SimpleChatWin narrow;
    // Each window takes its layout from the device type at construction, so the type is changed
    // between the two.
    GameConst::deviceType = GameConst::IPHONE5_A1428;
    SimpleChatWin wide;
    // A braced list needs a single element type, so the text fields are named as display object
    // pointers to match the background pair.
    for (const auto& [n, w] : {std::pair{narrow.chatBg(), wide.chatBg()},
                               std::pair<rt::DisplayObjectPtr, rt::DisplayObjectPtr>{narrow.txContent1(), wide.txContent1()},
                               std::pair<rt::DisplayObjectPtr, rt::DisplayObjectPtr>{narrow.txContent2(), wide.txContent2()}})
        EXPECT_EQ(w->width(), n->width() + SimpleChatWin::WIDER_1136) << w->name();
}

}  // namespace
