/*
 * Plays music and effects through SoundManager into a recording backend and checks what was
 * started, from which file, at which volume and when it stopped. Time moves only as the tests run
 * frames, which also deliver end reports and let the delayed music restart fall due. The manager
 * is used through static calls, so the fixture sets up storage, heartbeat, backend and listeners
 * before each test. Music is one named track that can be replayed; effects are independent
 * channels that are not resumed.
 */
#include "managers/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "enum/MusicEnum.h"
#include "enum/SoundEnum.h"
#include "events/GlobalEvent.h"
#include "managers/HeartbeatManager.h"
#include "model/global/GameConst.h"
#include "platform/audio/Audio.h"
#include "support/TestEnv.h"

using enums::MusicEnum;
using enums::SoundEnum;
using events::GlobalEvent;
using managers::HeartbeatManager;
using managers::SoundManager;
using rt::audio::RecordingBackend;

namespace {

class SoundManagerTest : public testsupport::RuntimeTest {
protected:
    // The base set-up comes first because app() is used right after it. The storage folder carries
    // the test's name and is emptied, since a sound file left there by an earlier run would be
    // played in place of the packaged one.
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        storageDir = std::filesystem::path(VELMARCH_BINARY_DIR) / "test-storage" /
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(storageDir);
        std::filesystem::create_directories(storageDir);
        app().storage().setStorageRoot(storageDir);
        HeartbeatManager::init(&root);
        out = rt::audio::Audio::useRecording();
        for (const char* type : {GlobalEvent::MUSIC_MUTE_CHANGE, GlobalEvent::SOUND_MUTE_CHANGE})
            SoundManager::DISPATCHER().addEventListener(type, this, "record",
                                                        [this](rt::Event& e) { dispatched.push_back(e.type()); });
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        std::filesystem::remove_all(storageDir);
    }
    // Runs frames of 33 ms for `ms` milliseconds.
    void runFor(int32_t ms) {
        // The last frame is shortened to land on the exact time: runFor(40) runs frames of 33 and
        // 7 ms.
        int32_t until = clock().getTimer() + ms;
        while (clock().getTimer() < until) frameAfter(std::min<int32_t>(33, until - clock().getTimer()));
    }
    // Ends the running music track as if it had played to its end; the report arrives next frame.
    void endMusic() {
        // A failing ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(SoundManager::musicChannel());
        out->finish(SoundManager::musicChannel()->id());
        frameAfter(1);
    }
    size_t musicPlays() const { return out->musicPlays().size(); }

    rt::EventDispatcher root;
    std::shared_ptr<RecordingBackend> out;
    std::filesystem::path storageDir;
    // Types of the mute events in the order they were dispatched, for both music and sound.
    std::vector<std::string> dispatched;
};

// The restart falls on the first frame at or after 5000 ms. The 10 ms frames stop at 4990 and
// runFor(40) adds frames at 5023 and 5030, which is why the start time is checked against a range.
// The restart does not keep the requested volume: 0.5 becomes 1.0.
TEST_F(SoundManagerTest, MusicRestartsFromTheStartAtFullVolumeFiveSecondsAfterItEnds) {
    SoundManager::playMusic(MusicEnum::LOGIN, 0.5);
    ASSERT_EQ(musicPlays(), 1u);
    EXPECT_EQ(out->musicPlays()[0].source, "app:/music/login.mp3");
    EXPECT_DOUBLE_EQ(out->musicPlays()[0].volume, 0.5);
    EXPECT_EQ(out->musicPlays()[0].loops, 0);

    endMusic();
    int32_t endedAt = clock().getTimer();
    EXPECT_FALSE(SoundManager::musicChannel());
    while (clock().getTimer() - endedAt < 4990) frameAfter(10);
    EXPECT_EQ(musicPlays(), 1u) << "silence for 5000 ms";
    runFor(40);
    ASSERT_EQ(musicPlays(), 2u);
    const auto again = out->musicPlays()[1];
    EXPECT_EQ(again.source, "app:/music/login.mp3");
    EXPECT_DOUBLE_EQ(again.volume, 1.0);
    EXPECT_GE(again.startedAt - endedAt, 5000);
    EXPECT_LT(again.startedAt - endedAt, 5040);
    EXPECT_TRUE(again.active());
}

// Each action comes 2 s after the track ended, and the 6 s that follow reach well past the 5 s
// delay. A count of 1 is the first LOGIN play alone; 2 adds the new track, and a restart left
// pending would show up as one more.
TEST_F(SoundManagerTest, PendingRestartIsCancelledByStopPlaySilenceAndMute) {
    struct Case {
        const char* what;
        std::function<void()> action;
        size_t musicPlaysAfter;  // music plays recorded 6 s after the action
    };
    const std::vector<Case> cases = {
        {"stopMusic", [] { SoundManager::stopMusic(); }, 1},
        {"playMusic of another track", [] { SoundManager::playMusic(MusicEnum::MAIN_CITY); }, 2},
        {"setSoundEnable(false)", [] { SoundManager::setSoundEnable(false); }, 1},
        {"music muted", [] { SoundManager::setMusicIsMuted(true); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp() once, so each case takes that down before building
        // its own.
        TearDown();
        SetUp();
        SoundManager::playMusic(MusicEnum::LOGIN);
        endMusic();
        runFor(2000);
        c.action();
        runFor(6000);
        EXPECT_EQ(musicPlays(), c.musicPlaysAfter);
        if (c.musicPlaysAfter == 2) {
            EXPECT_EQ(out->musicPlays()[1].source, "app:/music/mainCity.mp3");
        }
    }
}

// Disabling is separate from muting: it stops all plays but sets no mute flag and dispatches no
// event. The kept name is what enabling replays, at 1.0 and not at the earlier 0.4.
TEST_F(SoundManagerTest, SilencingKeepsNameAndFlagsAndEnablingReplaysFromTheStart) {
    SoundManager::playMusic(MusicEnum::BATTLE, 0.4);
    SoundManager::playSound(SoundEnum::HIT);
    SoundManager::playSound(SoundEnum::CLICK);
    SoundManager::setSoundEnable(false);
    EXPECT_TRUE(out->activePlays().empty());
    EXPECT_EQ(SoundManager::playingMusic(), std::optional<std::string>(MusicEnum::BATTLE));
    EXPECT_FALSE(SoundManager::musicIsMuted());
    EXPECT_FALSE(SoundManager::soundIsMuted());
    EXPECT_TRUE(dispatched.empty());

    SoundManager::setSoundEnable(true);
    ASSERT_EQ(musicPlays(), 2u);
    EXPECT_EQ(out->musicPlays()[1].source, "app:/music/battle.mp3");
    EXPECT_DOUBLE_EQ(out->musicPlays()[1].volume, 1.0);
}

// playMusic() while muted only stores the name, and the volume of 0.3 is lost. Un-muting starts
// the stored track at 1.0. Both changes dispatch the same event type, so the list holds it twice.
TEST_F(SoundManagerTest, MusicPlayedWhileMutedStartsAtFullVolumeWhenUnmuted) {
    SoundManager::setMusicIsMuted(true);
    SoundManager::playMusic(MusicEnum::MAIN_CITY, 0.3);
    EXPECT_EQ(musicPlays(), 0u);
    EXPECT_EQ(SoundManager::playingMusic(), std::optional<std::string>(MusicEnum::MAIN_CITY));
    SoundManager::setMusicIsMuted(false);
    ASSERT_EQ(musicPlays(), 1u);
    EXPECT_EQ(out->musicPlays()[0].source, "app:/music/mainCity.mp3");
    EXPECT_DOUBLE_EQ(out->musicPlays()[0].volume, 1.0);
    EXPECT_EQ(dispatched, (std::vector<std::string>{"music_mute_change", "music_mute_change"}));

    SoundManager::setMusicIsMuted(true);
    EXPECT_TRUE(out->activePlays().empty());
    // Stopping clears the stored name even when nothing is playing, so un-muting has no track to
    // start and the count stays at 1.
    SoundManager::stopMusic();
    SoundManager::setMusicIsMuted(false);
    EXPECT_EQ(musicPlays(), 1u) << "stopMusic forgot the name";
}

// Both flags start as false, so the first set(false) changes nothing. The four calls after it
// contain two real changes, one to true and one back, and so give two events.
TEST_F(SoundManagerTest, MuteSettersDispatchOnlyOnChange) {
    struct Case {
        const char* type;
        void (*set)(bool);
        bool (*get)();
    };
    for (const Case& c : {Case{GlobalEvent::MUSIC_MUTE_CHANGE, &SoundManager::setMusicIsMuted, &SoundManager::musicIsMuted},
                          Case{GlobalEvent::SOUND_MUTE_CHANGE, &SoundManager::setSoundIsMuted, &SoundManager::soundIsMuted}}) {
        SCOPED_TRACE(c.type);
        dispatched.clear();
        c.set(false);
        EXPECT_TRUE(dispatched.empty());
        c.set(true);
        c.set(true);
        EXPECT_TRUE(c.get());
        c.set(false);
        c.set(false);
        EXPECT_FALSE(c.get());
        EXPECT_EQ(dispatched, (std::vector<std::string>{c.type, c.type}));
    }
}

TEST_F(SoundManagerTest, MutingSoundStopsEveryEffectAndBlocksNewOnes) {
    SoundManager::playMusic(MusicEnum::LOGIN);
    for (const char* n : {SoundEnum::HIT, SoundEnum::GOLD, SoundEnum::ATT_AXE}) SoundManager::playSound(n);
    ASSERT_EQ(SoundManager::soundChannels().size(), 3u);
    SoundManager::setSoundIsMuted(true);
    EXPECT_TRUE(SoundManager::soundChannels().empty());
    for (const auto& p : out->effectPlays()) EXPECT_TRUE(p.stoppedAt.has_value()) << p.source;
    EXPECT_EQ(dispatched, std::vector<std::string>{"sound_mute_change"});
    EXPECT_TRUE(out->musicPlays()[0].active()) << "music is not a sound effect";

    // An effect asked for while muted is dropped, not queued: the one play active after un-muting
    // is the music.
    SoundManager::playSound(SoundEnum::CLICK);
    EXPECT_EQ(out->effectPlays().size(), 3u);
    SoundManager::setSoundIsMuted(false);
    EXPECT_EQ(out->activePlays().size(), 1u) << "un-muting starts nothing";
}

// The sound object is cached by file and shared, while each play gets its own channel. Ending one
// channel must remove that entry alone, which is why the remaining id is compared.
TEST_F(SoundManagerTest, SameSoundTwiceSharesOneSoundObjectOnTwoChannels) {
    SoundManager::playSound(SoundEnum::CLICK);
    SoundManager::playSound(SoundEnum::CLICK);
    EXPECT_EQ(SoundManager::soundCacheSize(), 1u);
    ASSERT_EQ(out->effectPlays().size(), 2u);
    EXPECT_EQ(out->effectPlays()[0].soundId, out->effectPlays()[1].soundId);
    EXPECT_NE(out->effectPlays()[0].channel, out->effectPlays()[1].channel);

    out->finish(out->effectPlays()[0].channel);
    frameAfter(1);
    ASSERT_EQ(SoundManager::soundChannels().size(), 1u);
    EXPECT_EQ(SoundManager::soundChannels()[0]->id(), out->effectPlays()[1].channel);
}

TEST_F(SoundManagerTest, NamesResolveWithSubFoldersAndPatchedCopies) {
    SoundManager::playSound(SoundEnum::ATT_ARROW);
    SoundManager::playSound(SoundEnum::MIRROR, 0.25);
    ASSERT_EQ(out->effectPlays().size(), 2u);
    EXPECT_EQ(out->effectPlays()[0].source, "app:/sound/attack/bowrelease.mp3");
    EXPECT_EQ(out->effectPlays()[1].source, "app:/sound/skill/mirror.mp3");
    EXPECT_DOUBLE_EQ(out->effectPlays()[1].volume, 0.25);

    // A copy under app-storage wins over the packaged file of the same name.
    ASSERT_TRUE(app().storage().write("app-storage:/sound/click.mp3",
                                      *app().storage().read("app:/sound/click.mp3")));
    SoundManager::playSound(SoundEnum::CLICK);
    EXPECT_EQ(out->effectPlays().back().source, "app-storage:/sound/click.mp3");
    // With this flag set the packaged file is used although the stored copy still exists and was
    // just played, so the source must be chosen anew on each call.
    model::global::GameConst::loadLocalFiles = true;
    SoundManager::playSound(SoundEnum::CLICK);
    EXPECT_EQ(out->effectPlays().back().source, "app:/sound/click.mp3");
}

// Empty names, absolute ones and those with ".." are refused before any lookup. "nosuch" is well
// formed and does reach the cache, which with login makes 2 entries. Refused music must also leave
// the running track and its name alone.
TEST_F(SoundManagerTest, EmptyRefusedAndMissingNamesPlayNothing) {
    SoundManager::playMusic(MusicEnum::LOGIN);
    for (const std::string name : {"", "../music/login", "/etc/passwd", "attack/../../x", "skill/..", "nosuch"}) {
        SCOPED_TRACE(name);
        SoundManager::playSound(name);
        EXPECT_TRUE(out->effectPlays().empty());
    }
    for (const std::string name : {"../sound/hit", "/login"}) {
        SCOPED_TRACE(name);
        SoundManager::playMusic(name);
        EXPECT_EQ(musicPlays(), 1u);
        EXPECT_TRUE(out->musicPlays()[0].active()) << "a refused name changes nothing";
        EXPECT_EQ(SoundManager::playingMusic(), std::optional<std::string>(MusicEnum::LOGIN));
    }
    EXPECT_EQ(SoundManager::soundCacheSize(), 2u) << "only login and the missing file were looked up";
}

// A play that gets no channel still stores the music name. No channel means no end report, so the
// 5 s restart is not armed; setSoundEnable(true) is what starts the stored track, even though
// sound was not disabled before.
TEST_F(SoundManagerTest, WithoutAFreeChannelTheNameIsRememberedAndNothingEnds) {
    out->setChannelsAvailable(false);
    SoundManager::playMusic(MusicEnum::BATTLE);
    SoundManager::playSound(SoundEnum::HIT);
    EXPECT_FALSE(SoundManager::musicChannel());
    EXPECT_TRUE(SoundManager::soundChannels().empty());
    EXPECT_EQ(SoundManager::playingMusic(), std::optional<std::string>(MusicEnum::BATTLE));
    runFor(6000);
    out->setChannelsAvailable(true);
    EXPECT_EQ(musicPlays(), 0u) << "no end report, so no restart";
    SoundManager::setSoundEnable(true);
    EXPECT_EQ(musicPlays(), 1u);
}

// The two flags differ, so a copy that swapped them would be noticed. The text form also shows
// that both default to false.
TEST(GlobalEventTest, CopyAndTextFormCarryTypeAndFlags) {
    GlobalEvent e(GlobalEvent::SOUND_MUTE_CHANGE, true, false);
    auto copy = e.clone();
    EXPECT_EQ(copy->type(), "sound_mute_change");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_FALSE(copy->cancelable());
    EXPECT_EQ(GlobalEvent(GlobalEvent::MUSIC_MUTE_CHANGE).toString(),
              "[GlobalEvent type=\"music_mute_change\" bubbles=false cancelable=false]");
}

}  // namespace
