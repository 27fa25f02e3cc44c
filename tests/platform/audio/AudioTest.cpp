/*
 * Plays sounds through the silent, the recording and the mixer output and checks when a channel
 * reports its end. Sound makes the channels, Audio holds the current output, and ends reach the
 * listeners when a frame is stepped, never inside play(). A channel that was stopped or replaced
 * reports no end. The first two outputs follow the test clock, whereas the mixer test needs real
 * time.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/MixerBackend.h"
#include "platform/audio/SilentBackend.h"
#include "platform/audio/Sound.h"
#include "support/TestEnv.h"

using rt::audio::Audio;
using rt::audio::Sound;
using rt::audio::SoundChannel;

namespace {

class AudioTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
    // Counts the SOUND_COMPLETE reports of a channel.
    void watch(const std::shared_ptr<SoundChannel>& c, int& count) {
        // The listener keeps a reference to `count`, so the counter must live as long as the
        // channel can still report.
        c->addEventListener(rt::Event::SOUND_COMPLETE, this, "watch", [&count](rt::Event&) { ++count; });
    }
};

TEST_F(AudioTest, OutputIsChosenBySettingAndHeadlessRunsAreSilent) {
    EXPECT_STREQ(Audio::backend().name(), "silent");
    // The output is chosen when it is next asked for, so each new setting needs a reset first.
    Audio::resetForTests();
    app().settings().set("audio", "record");
    EXPECT_STREQ(Audio::backend().name(), "record");
    Audio::resetForTests();
    app().settings().set("audio", "silent");
    EXPECT_STREQ(Audio::backend().name(), "silent");
    EXPECT_FALSE(Audio::backend().audible());
}

TEST_F(AudioTest, RefusedAndMissingFilesGiveNoChannel) {
    Audio::useRecording();
    for (const char* url : {"app:/../sound/hit.mp3", "/etc/passwd", "app:/sound/nosuch.mp3", "http://x/a.mp3"}) {
        SCOPED_TRACE(url);
        auto s = Sound::fromUrl(url);
        EXPECT_FALSE(s->loaded());
        EXPECT_EQ(s->play(), nullptr);
        EXPECT_EQ(s->playAsMusic(), nullptr);
    }
    // One byte over the limit, so size alone is enough to refuse it.
    auto big = Sound::fromBytes(std::vector<uint8_t>(Sound::MAX_FILE_BYTES + 1, 0));
    EXPECT_EQ(big->play(), nullptr);
}

TEST_F(AudioTest, SilentOutputEndsPlayOnceChannelsOnTheNextFrameOnly) {
    auto s = Sound::fromUrl("app:/sound/click.mp3");
    ASSERT_TRUE(s->loaded());
    int once = 0, endless = 0, stopped = 0;
    auto a = s->play();
    // A loop count of -1 repeats without end, so this channel never completes.
    auto b = s->play(-1);
    auto c = s->play();
    ASSERT_TRUE(a && b && c);
    watch(a, once);
    watch(b, endless);
    watch(c, stopped);
    c->stop();
    EXPECT_EQ(once, 0) << "never inside play";
    frameAfter(33);
    frameAfter(33);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(endless, 0);
    EXPECT_EQ(stopped, 0);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
}

TEST_F(AudioTest, RecordingOutputReportsEndsOnTheFrameAndANewTrackStopsTheOld) {
    auto rec = Audio::useRecording();
    auto s = Sound::fromUrl("app:/music/login.mp3");
    int ends = 0, replacedEnds = 0;
    auto first = s->playAsMusic();
    watch(first, replacedEnds);
    clock().advance(100);
    auto second = s->playAsMusic(0, 0.5);
    watch(second, ends);
    EXPECT_FALSE(first->isPlaying());
    ASSERT_EQ(rec->musicPlays().size(), 2u);
    // The first track was stopped when the second one started, 100 ms later on the test clock.
    EXPECT_EQ(rec->musicPlays()[0].stoppedAt, std::optional<int32_t>(100));
    rec->finish(second->id());
    // finish() only marks the end; the listener hears of it on the next frame.
    EXPECT_EQ(ends, 0);
    frameAfter(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(replacedEnds, 0);

    second->setVolume(0.1);  // after its end: nothing to change, no crash
    rec->setDuration(200);
    // play(1) means one repeat after the first pass, so 200 ms of sound ends at 400 ms: 399 is too
    // early and one more is enough.
    auto fx = s->play(1);
    int fxEnds = 0;
    watch(fx, fxEnds);
    frameAfter(399);
    EXPECT_EQ(fxEnds, 0) << "one extra loop: 400 ms";
    frameAfter(1);
    EXPECT_EQ(fxEnds, 1);
}

// The real mixer on SDL's dummy device (which consumes samples in real time without a sound card).
TEST_F(AudioTest, MixerDecodesMp3AndReportsTheEndOfAnEffect) {
    // The final 0 keeps a driver that is already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto mixer = rt::audio::MixerBackend::open();
    if (!mixer) GTEST_SKIP() << "no audio device";
    Audio::setBackend(std::shared_ptr<rt::audio::AudioBackend>(std::move(mixer)));
    // The mixer plays in real time on its own, so the app needs the real clock here too.
    app().setClock(std::make_shared<rt::SystemClock>());
    auto s = Sound::fromUrl("app:/sound/hit.mp3");
    auto fx = s->play();
    ASSERT_TRUE(fx) << "mp3 decoded";
    int ends = 0;
    watch(fx, ends);
    auto stopped = s->play();
    ASSERT_TRUE(stopped);
    int stoppedEnds = 0;
    watch(stopped, stoppedEnds);
    stopped->stop();
    auto track = Sound::fromUrl("app:/music/login.mp3")->playAsMusic();
    ASSERT_TRUE(track);
    int trackEnds = 0;
    watch(track, trackEnds);
    track->stop();
    // Waits up to 300 x 10 ms, about three seconds, and leaves as soon as the end arrives. Each
    // step() is needed to deliver it.
    for (int i = 0; i < 300 && ends == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        app().step();
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stoppedEnds, 0);
    EXPECT_EQ(trackEnds, 0);
    // Drops the mixer so that the next test chooses its output afresh.
    Audio::resetForTests();
}

}  // namespace
