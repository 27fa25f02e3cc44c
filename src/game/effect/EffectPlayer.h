#pragma once
// Plays an effect file as a frame sequence: a bitmap whose picture is swapped frame by frame, each
// frame placed at its own offset from the player's logical position. Frames load once per file
// (shared by every player of it) and step on a timer of the frame loop at the player's own frame
// rate, forwards or backwards, a number of loops, with scripts at chosen frames and a completion
// callback. Stopped, it serves as a picture sheet whose frame the owner picks.
//
// A file that cannot be loaded or decoded runs `onLoadFailed`. By default such a player then shows
// nothing and never reaches its scripts or its completion; an owner that relies on them sets
// `setPlaysThroughFailure(true)`, and the player counts the file as played: each render tick of a
// play runs the scripts of one loop in index order (up to a script that stops it or sends it back),
// and after the last loop its completion.
//
// x and y here (and the tweened "x" and "y") are the logical position; the bitmap's own position
// includes the offset of the frame on show.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/swf/SwfDataVo.h"
#include "platform/ByteArray.h"
#include "platform/Callback.h"
#include "platform/display/Bitmap.h"

namespace effect {

class EffectPlayer : public rt::Bitmap {
public:
    static constexpr int32_t DEFAULT_MAX_LOOP = 2147483647;

    explicit EffectPlayer(int32_t maxLoop = DEFAULT_MAX_LOOP);
    ~EffectPlayer() override;
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    rt::Callback onComplete;
    std::optional<rt::Args> onCompleteParams;
    rt::Callback onSwfLoaded;
    std::optional<rt::Args> onSwfLoadedParams;
    rt::Callback onLoadFailed;
    std::optional<rt::Args> onLoadFailedParams;
    std::shared_ptr<model::swf::SwfDataVo> swfData;

    // The path after the patched-file rule.
    const std::string& effectFile() const { return _effectFile; }
    void setEffectFile(const std::string& path);

    void play(bool rewind = false);
    void playRevers(bool rewind = false);
    void stop();

    // The script of a frame index (replacing one there); it runs in the step that moves to it.
    void addFrameScript(int frameIndex, const rt::Callback& script, std::optional<rt::Args> params = std::nullopt);
    // A negative index removes every script.
    void removeFrameScript(int frameIndex);

    // From 1.
    int currentFrame() const { return frameIndex + 1; }
    void setCurrentFrame(int frame);
    int totalFrames() const { return _totalFrames; }
    double frameRate() const { return _frameRate; }
    // Never above the stage's frame rate.
    void setFrameRate(double fps);
    int32_t maxLoop() const { return _maxLoop; }
    void setMaxLoop(int32_t loops) { _maxLoop = loops; }
    int32_t currentLoop() const { return _currentLoop; }

    double x() const { return _offsetX; }
    void setX(double v);
    double y() const { return _offsetY; }
    void setY(double v);
    bool isMirror() const { return _isMirror; }
    void setIsMirror(bool mirror);
    // The mirror axis, as a distance to the right of the position.
    int mirrorX() const { return _mirrorX / 2; }
    void setMirrorX(int axis) { _mirrorX = axis * 2; }
    bool autoRemoveOnComplete() const { return _autoRemoveOnComplete; }
    void setAutoRemoveOnComplete(bool on) { _autoRemoveOnComplete = on; }

    bool loadFailed() const { return _loadFailed; }
    bool playsThroughFailure() const { return _playsThroughFailure; }
    void setPlaysThroughFailure(bool on);

    bool playing() const { return isPlaying; }
    bool rendering() const { return isRendering; }
    bool reversed() const { return isRevers; }

    // The logical position for tweens.
    std::optional<double> getTweenProperty(const std::string& name) const override;
    bool setTweenProperty(const std::string& name, double value) override;

    // The render step: draws the frame on show and moves to the next.
    void onRender();

private:
    struct FrameScript {
        rt::Callback script;
        std::optional<rt::Args> params;
    };
    static int stageFrameRate();
    rt::Callback renderCallback();
    void updateRender();
    void stopRenderTimer();
    void onBytesLoaded(const std::string& path, const std::shared_ptr<rt::ByteArray>& data);
    void onSwfReady();
    void framesReady(std::shared_ptr<model::swf::SwfDataVo> table);
    void onLoop();
    void update();
    void onLoadError(const std::string& path);
    void renderWithoutFrames();

    std::map<int, FrameScript> frameScripts;
    std::string _effectFile;
    bool _isMirror = false;
    int _mirrorX = 0;
    bool _autoRemoveOnComplete = false;
    int32_t _currentLoop = 0;
    int32_t _maxLoop;
    int frameIndex = 0;
    int _totalFrames = 0;
    double _frameRate;
    double _offsetX = 0, _offsetY = 0;
    bool isPlaying = false, isRendering = false, isRevers = false;
    bool _loadFailed = false, _playsThroughFailure = false;
    // Loader callbacks check it: a player gone before its file arrives is left alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace effect
