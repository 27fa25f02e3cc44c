/*
 * Drives the role creation window inside a started client and checks both what it shows and the
 * bytes it sends. The fixture first reaches the server window, then stores a user id in
 * LoginDataCache and shows this window. Tabs and portraits write the head id into that shared
 * cache, and Enter sends it with the typed name, so several tests end by comparing the written
 * bytes with createRole(). Reading those bytes also empties the buffer, so a check sees just what
 * was written since the previous read.
 */
#include "view/login/RegisterWin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

#include "managers/LanguageManager.h"
#include "model/login/LoginDataCache.h"
#include "platform/display/BitmapData.h"
#include "view/login/ServerWin.h"
#include "game/view/login/LoginScreensFixture.h"

namespace {

using managers::StageManager;
using testsupport::Bytes;
using view::login::RegisterWin;

class RegisterWinTest : public testsupport::LoginScreensTest {
protected:
    void SetUp() override {
        LoginScreensTest::SetUp();
        reachServerWin();
        model::login::LoginDataCache::getInstance()->userID = 5;
        win = StageManager::registerWin();
        StageManager::showLayer(win);
    }
    // Role creation: u32 user id 5, u8 head id, text name.
    static Bytes createRole(uint8_t head, const std::string& name) {
        // The id goes out low byte first and the name follows a one-byte length: head 3 and "Ann"
        // give 05 00 00 00 03 03 41 6E 6E. The length cast limits names to 255 bytes.
        Bytes body{0x05, 0x00, 0x00, 0x00, head, static_cast<uint8_t>(name.size())};
        for (const char c : name) body.push_back(static_cast<uint8_t>(c));
        return testsupport::loginPacket(204, body);
    }
    std::vector<std::string> selectedPortraits() const {
        std::vector<std::string> out;
        // The order is fixed, boys before girls, so a test can compare the whole list and also
        // notice two portraits selected at once.
        for (const auto& p : {win->boy1, win->boy2, win->boy3, win->girl1, win->girl2, win->girl3})
            if (p->selected()) out.push_back(p->name());
        return out;
    }
    std::vector<std::string> shownPortraits() const {
        std::vector<std::string> out;
        for (const auto& p : {win->boy1, win->boy2, win->boy3, win->girl1, win->girl2, win->girl3})
            if (p->visible()) out.push_back(p->name());
        return out;
    }
    int head() const { return model::login::LoginDataCache::getInstance()->headID; }
    std::shared_ptr<RegisterWin> win;
};

TEST_F(RegisterWinTest, EnterAtOnceSendsTheMaleDefaultPortraitAndReportsGenderAndName) {
    EXPECT_TRUE(win->isMale());
    EXPECT_TRUE(win->tbBoy->selected());
    EXPECT_FALSE(win->tbGirl->selected());
    EXPECT_EQ(shownPortraits(), (std::vector<std::string>{"boy1", "boy2", "boy3"}));
    type(win->txName, "Ann");
    tap(win->pbEnter);
    // No portrait was tapped, so head id 3 comes from the default selection, boy2.
    EXPECT_EQ(fake().takeWritten(), createRole(3, "Ann"));
    const auto names = analytics().record().callsOf("setAccountName");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back().args.at(0), "Ann");
    const auto genders = analytics().record().callsOf("setGender");
    ASSERT_FALSE(genders.empty());
    EXPECT_EQ(genders.back().args.at(0), "male");

    click(win->pbEnter);  // cooling down
    EXPECT_TRUE(fake().takeWritten().empty());
    waitMs(RegisterWin::ENTER_COOLDOWN + 100);
    // Bytes written during the wait are dropped, so that the next check sees the second request
    // alone.
    fake().takeWritten();
    tap(win->pbEnter);  // the name is not tested: the server answers
    EXPECT_EQ(fake().takeWritten(), createRole(3, "Ann"));
}

TEST_F(RegisterWinTest, TabsAndPortraitsChooseTheHeadId) {
    tap(win->tbGirl);
    EXPECT_FALSE(win->isMale());
    EXPECT_EQ(shownPortraits(), (std::vector<std::string>{"girl1", "girl2", "girl3"}));
    EXPECT_EQ(selectedPortraits(), std::vector<std::string>{"girl2"});
    EXPECT_EQ(head(), 2);
    // girl2 is already selected when the tab opens, so it is tapped last: after girl3 that is a
    // real change, from head id 6 back to 2.
    const std::pair<std::shared_ptr<com::mirastel::components::button::PushButton>, int> girls[] = {
        {win->girl1, 4}, {win->girl3, 6}, {win->girl2, 2}};
    for (const auto& [portrait, id] : girls) {
        tap(portrait);
        EXPECT_EQ(selectedPortraits(), std::vector<std::string>{portrait->name()});
        EXPECT_EQ(head(), id);
    }
    // Leaving the girls' tab with girl3 chosen shows that switching does not carry the position
    // over: the boys start at boy2, head id 3.
    tap(win->girl3);
    tap(win->tbBoy);
    EXPECT_EQ(selectedPortraits(), std::vector<std::string>{"boy2"});
    EXPECT_EQ(head(), 3);
    const std::pair<std::shared_ptr<com::mirastel::components::button::PushButton>, int> boys[] = {
        {win->boy1, 5}, {win->boy3, 1}};
    for (const auto& [portrait, id] : boys) {
        tap(portrait);
        EXPECT_EQ(selectedPortraits(), std::vector<std::string>{portrait->name()});
        EXPECT_EQ(head(), id);
    }
    tap(win->pbEnter);
    // boy3 was tapped last, hence head id 1. An empty name is still sent, as a length byte of 0.
    EXPECT_EQ(fake().takeWritten(), createRole(1, ""));
}

TEST_F(RegisterWinTest, ARolledNameJoinsTwoDifferentEntriesAndReplacesTheInput) {
    const auto entry = [](int id) { return managers::LanguageManager::getStringFromFile("Gender", id).value_or(""); };
    // 0.5 and 0.5 name the same entry: both are drawn again. A draw of 0 names the first entry.
    std::deque<double> draws{0.5, 0.5, 0.0, 0.9999, 0.2, 0.7};
    // Each attempt takes two draws. The expected ids fit the draw times 650, rounded up, with 0
    // raised to 1: 0.9999 gives 649.935 and so 650, 0.2 gives 130, 0.7 gives 455. The six draws
    // cover one rejected pair and two names; a further draw would find the queue empty.
    win->random = [&draws] {
        const double d = draws.front();
        draws.pop_front();
        return d;
    };
    type(win->txName, "typed");
    tap(win->pbRollName);
    EXPECT_EQ(win->txName->text(), entry(1) + entry(650));
    // A missing entry reads as "", which would let the comparison above pass on empty text.
    EXPECT_FALSE(entry(1).empty());
    EXPECT_FALSE(entry(650).empty());
    tap(win->pbRollName);
    EXPECT_EQ(win->txName->text(), entry(130) + entry(455));
}

TEST_F(RegisterWinTest, TheNameInputRefusesTheRestrictedCharactersAndStopsAt63) {
    type(win->txName, "a b;c,d/ef=g%h@i'j\"k[l]m*n~o!p#q$r^s&t(u)v-w+x\u3000y\uE5E5z名");
    EXPECT_EQ(win->txName->text(), "abcdefghijklmnopqrstuvwxyz名");
    // Without this the 27 characters already accepted would count towards the limit.
    win->txName->setText("");
    type(win->txName, std::string(70, 'n'));
    EXPECT_EQ(win->txName->text().size(), 63u);
}

TEST_F(RegisterWinTest, ShownAgainAfterALogoutItSendsTheShownPortraitNotZero) {
    tap(win->tbGirl);
    tap(win->girl3);
    StageManager::showLayer(StageManager::serverWin());
    // CleanUp() resets the head id while the window keeps its selection, so showing the window
    // again has to write the id of girl3 back.
    model::login::LoginDataCache::getInstance()->CleanUp();
    model::login::LoginDataCache::getInstance()->userID = 5;
    ASSERT_EQ(head(), 0);
    StageManager::showLayer(win);
    EXPECT_EQ(head(), 6);
    tap(win->pbEnter);
    EXPECT_EQ(fake().takeWritten(), createRole(6, ""));
}

// What the player sees of the portraits: the chosen one stands out from the other two, and a man's
// portrait is another picture than a woman's.
TEST_F(RegisterWinTest, TheChosenPortraitStandsOutAndEachGenderHasItsOwnPictures) {
    auto picture = [](const rt::DisplayObjectPtr& obj) {
        auto bmp = rt::BitmapData::create(150, 190, true, 0);
        bmp->draw(*obj);
        return bmp;
    };
    // The share of pixels that differ clearly between two pictures.
    auto differing = [](const rt::BitmapData& a, const rt::BitmapData& b, int x0, int y0, int x1, int y1) {
        int n = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
                // Compares the four 8-bit channels one by one; the break counts a pixel once
                // however many channels differ.
                for (int shift = 0; shift < 32; shift += 8)
                    if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 40) {
                        ++n;
                        break;
                    }
            }
        return double(n) / all;
    };
    ASSERT_TRUE(win->boy2->selected());
    const auto chosen = picture(win->boy2), other = picture(win->boy1);
    // Looks at the left edge only, 10 by 190 pixels, so more than 950 of 1900 must differ.
    EXPECT_GT(differing(*chosen, *other, 0, 0, 10, 190), 0.5) << "the frame of the chosen portrait looks like the others";
    tap(win->tbGirl);
    const auto woman = picture(win->girl1);
    // Both portraits were drawn unselected, and the 10-pixel margin is left out so that the
    // pictures, not the frames, are compared.
    EXPECT_GT(differing(*other, *woman, 10, 10, 140, 180), 0.2) << "boy1 and girl1 show the same picture";
}

}  // namespace
