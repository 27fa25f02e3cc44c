// The settings window headless through the stage's hit test: its rows by build, the mute switches
// (one write of the settings file per tap, the check-in date kept), the switches following mute
// flags changed elsewhere, the account rows and the abroad build's social-login row.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/SoundManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/task/AchievementDataCache.h"
#include "platform/services/Services.h"
#include "platform/services/SocialLoginStandIn.h"
#include "support/CityFixture.h"
#include "support/TempRoots.h"
#include "view/layers/UILayer.h"
#include "view/login/LoginWin.h"
#include "view/setting/SettingItem.h"
#include "view/setting/SettingWin.h"

using enums::InternalLanguageEnum;
using managers::LocalSaveManager;
using managers::SoundManager;
using model::global::GameConst;
using view::setting::SettingWin;

namespace {

// Reads the wording from the same language table as the window, so a reworded text breaks no test.
// An id without text gives an empty string here.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

// Counts files renamed into a folder under one name: the storage writes each file that way.
class WriteCounter {
public:
    // Watches the folder and not the file: a rename puts a new file under the name, and a watch on
    // the old one would miss it. Events count from construction on, so build the counter after any
    // write that belongs to the setup.
    WriteCounter(const std::filesystem::path& folder, std::string name) : name_(std::move(name)) {
        // Non-blocking, so that take() can read until the queue is empty instead of waiting for
        // the next event.
        fd_ = inotify_init1(IN_NONBLOCK);
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~WriteCounter() {
        // Closing the inotify descriptor also ends its watches.
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    // Writes of the file since the last call.
    int take() {
        int n = 0;
        // The event records are read in place through a cast pointer, so the buffer needs the
        // alignment of the struct.
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t got = read(fd_, buf, sizeof buf);
            // An empty queue makes read() return -1 at once, which ends the loop; a read error
            // ends it the same way.
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(buf + at);
                // Close-write events are passed over, so a file written under another name and
                // then renamed counts once, at the rename. A length of 0 means the event carries
                // no name; the comparison stops at the first null byte, so padding after the name
                // does no harm.
                if ((ev->mask & IN_MOVED_TO) && ev->len > 0 && name_ == ev->name) ++n;
                // Records vary in length: a fixed header, then len bytes of padded name. A step of
                // the header size alone would land inside the name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            }
        }
        return n;
    }

private:
    int fd_ = -1;
    std::string name_;
};

class SettingWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Private storage in a folder of its own; the packaged folder stays the real one.
        roots = std::make_unique<testsupport::TempRoots>();
        // Set after the temporary roots are made, so that this folder is the one in force for the
        // packaged files.
        app().storage().setAppRoot(VELMARCH_ASSETS);
        layer = showCity();
    }
    void TearDown() override {
        CityTest::TearDown();
        // The storage folders are released after the base teardown, so whatever that still does
        // finds them in place.
        roots.reset();
    }
    std::vector<std::string> rowTexts(const SettingWin& win) const {
        std::vector<std::string> texts;
        for (const auto& row : win.rows()) texts.push_back(row->text());
        return texts;
    }
    // The raw bytes as stored. A missing file gives an empty vector, which fails against the
    // four-byte expectations instead of stopping the test.
    std::vector<uint8_t> settingsFile() {
        return app().storage().read(std::string("app-storage:/") + LocalSaveManager::USER_SETTING).value_or(std::vector<uint8_t>{});
    }
    // The login window object exists whether or not it is open; being on the stage is what counts
    // as shown.
    bool loginWinShown() const { return managers::StageManager::loginWin()->stage() != nullptr; }
    std::unique_ptr<testsupport::TempRoots> roots;
    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(SettingWinTest, RowsByBuild) {
    const std::string music = text(InternalLanguageEnum::SETTING_MUSIC), sound = text(InternalLanguageEnum::SETTING_SOUND),
                      manage = text(InternalLanguageEnum::SETTING_ACCOUNT_MANAGE),
                      modify = text(InternalLanguageEnum::MODIFY_ACCOUNT), invite = text(InternalLanguageEnum::INVITE_FRIEND),
                      facebook = text(InternalLanguageEnum::LOGIN_FACEBOOK);
    struct Case {
        int platform;
        bool abroad;
        std::vector<std::string> rows;
    };
    // Music, sound and invite stand in each case. UC and Anzhi lack both account rows, KUAIYONG
    // lacks the modify row alone, and the abroad flag appends the social row at the end: the App
    // Store goes from five rows to six, UC from three to four.
    const Case cases[] = {
        {GameConst::PLATFORM_UC, false, {music, sound, invite}},
        {GameConst::PLATFORM_ANZHI, false, {music, sound, invite}},
        {GameConst::KUAIYONG, false, {music, sound, manage, invite}},
        {GameConst::APP_STORE, false, {music, sound, manage, modify, invite}},
        {GameConst::PLATFORM_360, false, {music, sound, manage, modify, invite}},
        {GameConst::LENGJING, false, {music, sound, manage, modify, invite}},
        {GameConst::APP_STORE, true, {music, sound, manage, modify, invite, facebook}},
        {GameConst::PLATFORM_UC, true, {music, sound, invite, facebook}},
    };
    for (const Case& c : cases) {
        // Built directly and never opened, so that one run can go through platforms other than
        // that of the running build.
        SettingWin win(c.platform, c.abroad);
        EXPECT_EQ(rowTexts(win), c.rows) << c.platform << (c.abroad ? " abroad" : "");
        // Rows 90 px apart, each control at (486, 2) inside its row.
        for (size_t i = 0; i < win.rows().size(); ++i) {
            EXPECT_DOUBLE_EQ(win.rows()[i]->y(), 90.0 * static_cast<double>(i));
            // Stops the test here, as the next lines read through the pointer.
            ASSERT_TRUE(win.rows()[i]->button());
            EXPECT_DOUBLE_EQ(win.rows()[i]->button()->x(), 486);
            EXPECT_DOUBLE_EQ(win.rows()[i]->button()->y(), 2);
        }
    }
}

TEST_F(SettingWinTest, EachSwitchTapWritesTheSettingsFileOnceAndKeepsTheCheckInDate) {
    ASSERT_TRUE(app().storage().write(std::string("app-storage:/") + LocalSaveManager::USER_SETTING,
                                      std::vector<uint8_t>{0x00, 0x00, 0x14, 0x0B}));
    // Runs after the seed is written, so that the mute flags and the date start from those four
    // bytes: music on, sound on, then the two bytes of the check-in date.
    LocalSaveManager::init();
    // Made after the seed write, which would otherwise turn the first count below into 2.
    WriteCounter writes(roots->storageRoot(), LocalSaveManager::USER_SETTING);
    ASSERT_TRUE(writes.ok()) << std::strerror(errno);
    const auto win = layer->settingWin();
    layer->open(win, false);
    EXPECT_EQ(win->musicToggle->currentFrame(), SettingWin::TOGGLE_ON);

    click(win->musicToggle);
    EXPECT_TRUE(SoundManager::musicIsMuted());
    EXPECT_EQ(win->musicToggle->currentFrame(), SettingWin::TOGGLE_MUTED);
    // take() also empties the queue, so each count covers one tap. No write and a double write
    // both fail.
    EXPECT_EQ(writes.take(), 1);
    // Byte 0 is the music flag and goes from 0 to 1; the sound flag and the two date bytes come
    // through the rewrite unchanged.
    EXPECT_EQ(settingsFile(), (std::vector<uint8_t>{0x01, 0x00, 0x14, 0x0B}));

    click(win->soundToggle);
    EXPECT_TRUE(SoundManager::soundIsMuted());
    EXPECT_EQ(win->soundToggle->currentFrame(), SettingWin::TOGGLE_MUTED);
    EXPECT_EQ(writes.take(), 1);
    // The music flag set by the tap before must still be in the file: the write carries both
    // flags, not just the tapped one.
    EXPECT_EQ(settingsFile(), (std::vector<uint8_t>{0x01, 0x01, 0x14, 0x0B}));

    click(win->musicToggle);
    EXPECT_FALSE(SoundManager::musicIsMuted());
    EXPECT_EQ(win->musicToggle->currentFrame(), SettingWin::TOGGLE_ON);
    EXPECT_EQ(writes.take(), 1);
    // Turning music back on clears byte 0 and leaves the sound flag at 1.
    EXPECT_EQ(settingsFile(), (std::vector<uint8_t>{0x00, 0x01, 0x14, 0x0B}));
}

TEST_F(SettingWinTest, TheSwitchesFollowMuteFlagsChangedElsewhere) {
    const auto win = layer->settingWin();
    layer->open(win, false);
    SoundManager::setSoundIsMuted(true);
    // No tap was made: the open window redraws its switch from the change of the flag itself.
    EXPECT_EQ(win->soundToggle->currentFrame(), SettingWin::TOGGLE_MUTED);
    click(win->pbClose);
    EXPECT_FALSE(win->stage());
    SoundManager::setSoundIsMuted(false);
    SoundManager::setMusicIsMuted(true);
    // The flag is already muted, yet the switch still shows the old frame: a window off the stage
    // does not follow the flags.
    EXPECT_EQ(win->musicToggle->currentFrame(), SettingWin::TOGGLE_ON);
    // Opening reads both flags again, which corrects the music frame left stale above and the
    // sound frame last drawn as muted.
    layer->open(win, false);
    EXPECT_EQ(win->musicToggle->currentFrame(), SettingWin::TOGGLE_MUTED);
    EXPECT_EQ(win->soundToggle->currentFrame(), SettingWin::TOGGLE_ON);
}

TEST_F(SettingWinTest, AccountRowsOpenTheAccountWindowAboveTheGame) {
    struct Case {
        int platform;
        bool manageOpens;
    };
    // Both platforms have the manage row, but a tap on it opens the login window for the App Store
    // and not for LENGJING. The modify row opens it for both.
    for (const Case& c : {Case{GameConst::APP_STORE, true}, Case{GameConst::LENGJING, false}}) {
        SCOPED_TRACE(c.platform);
        auto win = std::make_shared<SettingWin>(c.platform, false);
        layer->open(win, false);
        auto login = managers::StageManager::loginWin();
        click(win->accountButton);
        EXPECT_EQ(loginWinShown(), c.manageOpens);
        if (c.manageOpens) {
            // The manage and modify rows share one login window, told apart by its type.
            EXPECT_EQ(login->type(), view::login::LoginWin::TYPE_LOOK);
            // The second layer: the main game layer stays below it.
            EXPECT_TRUE(layer->stage());
            // Taken away before the next tap; otherwise loginWinShown() would already be true and
            // the modify tap would prove nothing.
            managers::StageManager::hideLayer(login);
        }
        click(win->modifyButton);
        EXPECT_TRUE(loginWinShown());
        EXPECT_EQ(login->type(), view::login::LoginWin::TYPE_MODIFY);
        EXPECT_TRUE(layer->stage());
        managers::StageManager::hideLayer(login);
        layer->close(win);
    }
    // The invite row's button does nothing yet.
    const auto win = layer->settingWin();
    layer->open(win, false);
    click(win->inviteButton);
    EXPECT_FALSE(loginWinShown());
    // The tap neither closes the settings window nor puts another in its place.
    EXPECT_EQ(layer->currentOpenedWin(), win);
}

TEST_F(SettingWinTest, TheAbroadSocialRowLogsInAndOut) {
    auto social = std::make_shared<rt::services::SocialLoginStandIn>();
    rt::services::Services::install(social);
    auto win = std::make_shared<SettingWin>(GameConst::APP_STORE, true);
    layer->open(win, false);
    // A reference into the window's own row list, so it is good as long as the window keeps that
    // list. The same row is read again after the close and the second opening.
    const auto& row = win->rows().back();
    EXPECT_EQ(row->text(), text(InternalLanguageEnum::LOGIN_FACEBOOK));
    // The sixth row stands at the list page's lower edge: a tap on the button's upper part.
    const rt::Rect b = win->facebookButton->getBounds(nullptr);
    auto tapSocial = [&] {
        clickAt(b.x + b.width / 2, b.y + 8);
        // Lets time run on so that the service's answer can reach the row before its text is
        // checked.
        runFor(100);
    };

    social->loginSucceeds = false;
    tapSocial();
    // A failed login leaves the row offering the login, so the next tap tries again instead of
    // logging out.
    EXPECT_EQ(row->text(), text(InternalLanguageEnum::LOGIN_FACEBOOK));
    social->loginSucceeds = true;
    tapSocial();
    // The failed try is on record too, so the successful login is the second call, at index 1.
    ASSERT_EQ(social->record().callsOf("login").size(), 2u);
    EXPECT_EQ(social->record().callsOf("login")[1].args, (std::vector<std::string>{"basic_info", "email"}));
    EXPECT_EQ(row->text(), text(InternalLanguageEnum::LOGOUT_FACEBOOK));

    tapSocial();
    EXPECT_EQ(social->record().callsOf("logout").size(), 1u);
    EXPECT_FALSE(social->loggedIn());
    EXPECT_EQ(row->text(), text(InternalLanguageEnum::LOGIN_FACEBOOK));

    // Opened again with a login made elsewhere, the row offers the logout.
    layer->close(win);
    social->login({});
    runFor(100);
    layer->open(win, false);
    EXPECT_EQ(row->text(), text(InternalLanguageEnum::LOGOUT_FACEBOOK));
}

TEST_F(SettingWinTest, ASocialLoginTellsTheServerWhileItsAchievementIsOpen) {
    auto social = std::make_shared<rt::services::SocialLoginStandIn>();
    rt::services::Services::install(social);
    const auto achievement = model::task::AchievementDataCache::getInstance()->getAchievementByID(61);
    // The flag of this achievement is written in the loop, so a missing one must stop the test.
    ASSERT_TRUE(achievement);
    struct Case {
        bool loginSucceeds;
        bool finished;
        std::vector<Sent> expected;
    };
    // CMD_C2S_SET_FACEBOOK (97) with the value 0 as one byte.
    const Case cases[] = {{true, false, {{97, {0x00}}}}, {true, true, {}}, {false, false, {}}};
    for (const auto& c : cases) {
        auto win = std::make_shared<SettingWin>(GameConst::APP_STORE, true);
        layer->open(win, false);
        achievement->isFinished = c.finished;
        social->loginSucceeds = c.loginSucceeds;
        // Drops what the opening sent, so that the list read after the tap holds the tap's
        // requests alone.
        sent();
        // The sixth row stands at the list page's lower edge: a tap on the button's upper part.
        const rt::Rect b = win->facebookButton->getBounds(nullptr);
        clickAt(b.x + b.width / 2, b.y + 8);
        runFor(100);
        const auto got = sent();
        // Equal sizes are required before the loop, which indexes both lists with one counter.
        ASSERT_EQ(got.size(), c.expected.size()) << c.loginSucceeds << c.finished;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].command, c.expected[i].command);
            EXPECT_EQ(got[i].body, c.expected[i].body);
        }
        // Without the logout the next case's tap would log out instead of in. After the failed
        // login there is nothing to end.
        if (social->loggedIn()) social->logout();
        runFor(100);
        EXPECT_TRUE(sent().empty()) << "the logout sends nothing";
        layer->close(win, false);
    }
    // The achievement lives in a shared cache, so it is left unfinished whatever the last case
    // set.
    achievement->isFinished = false;
}

}  // namespace
