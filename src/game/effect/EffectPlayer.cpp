/*
 * Turns a loaded frame table into a running animation. Setting a file takes the table from the
 * loader's cache, or loads the bytes, unscrambles them and queues the decoding; both ways end in
 * framesReady. The timer runs while the player is playing, on the stage, at a positive rate and
 * has frames or may play through a failure, so whatever changes one of these calls updateRender or
 * stops the timer. Each tick draws the current frame, steps the index, counts finished loops and
 * runs the script of the new index.
 */
#include "effect/EffectPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/swf/EffectFile.h"
#include "platform/Application.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "utils/loader/BinaryLoaderManager.h"
#include "utils/loader/SwfLoaderManager.h"

namespace effect {

using managers::HeartbeatManager;
using utils::loader::BinaryLoaderManager;
using utils::loader::SwfLoaderManager;

EffectPlayer::EffectPlayer(int32_t maxLoop) : _maxLoop(maxLoop), _frameRate(stageFrameRate()) {
    // The target check ignores events that concern another object.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAddedToStage", [this](rt::Event& e) {
        if (e.target() == this) updateRender();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemovedFromStage", [this](rt::Event& e) {
        if (e.target() == this) stopRenderTimer();
    });
}

EffectPlayer::~EffectPlayer() {
    *alive_ = false;
    HeartbeatManager::removeTimeCall(renderCallback().key());
}

int EffectPlayer::stageFrameRate() {
    if (auto* stage = dynamic_cast<rt::Stage*>(managers::StageManager::globalStage().get())) return stage->frameRate();
    return rt::Application::instance().frameRate();
}

// Callbacks built here share the owner and name that form the key, so a fresh one can remove the
// timer an earlier one registered.
rt::Callback EffectPlayer::renderCallback() {
    return rt::Callback::of(this, "onRender", [this] { onRender(); });
}

// A cached file reaches onSwfLoaded before this call returns, so set that callback first. Setting
// the same resolved path again does nothing, even after a failed load.
void EffectPlayer::setEffectFile(const std::string& path) {
    const std::string file = BinaryLoaderManager::checkUpdataFile(path);
    if (file == _effectFile) return;
    _effectFile = file;
    _loadFailed = false;
    swfData.reset();
    setBitmapData(nullptr);
    if (file.find(".eff") == std::string::npos) {
        stop();
        return;
    }
    if (auto table = SwfLoaderManager::getInstance()->getSwf(file)) {
        framesReady(std::move(table));
        return;
    }
    // The loader may report after the player is destroyed, so the flag is tested before this is
    // touched.
    std::weak_ptr<bool> alive = alive_;
    BinaryLoaderManager::getInstance()->queueLoad(
        file, BinaryLoaderManager::BINARY, rt::Callback::anonymous([this, alive, file](const rt::Args& args) {
            if (auto a = alive.lock(); a && *a) onBytesLoaded(file, BinaryLoaderManager::dataOf(args));
        }));
}

void EffectPlayer::onBytesLoaded(const std::string& path, const std::shared_ptr<rt::ByteArray>& data) {
    if (!data) {
        onLoadError(path);
        return;
    }
    // Other players may have asked for the same file and share the received buffer: unscramble a copy.
    auto bytes = std::make_shared<std::vector<uint8_t>>(data->bytes());
    model::swf::EffectFile::unscramble(*bytes);
    std::weak_ptr<bool> alive = alive_;
    SwfLoaderManager::getInstance()->queueLoad(path, rt::Callback::anonymous([this, alive] {
        if (auto a = alive.lock(); a && *a) onSwfReady();
    }),
                                               std::nullopt, std::move(bytes), rt::Callback::anonymous([this, alive, path] {
                                                   if (auto a = alive.lock(); a && *a) onLoadError(path);
                                               }));
}

void EffectPlayer::onLoadError(const std::string& path) {
    // A late report for a file the player has since left is not its concern.
    if (path != _effectFile || swfData) return;
    _loadFailed = true;
    updateRender();
    if (onLoadFailed) onLoadFailed(onLoadFailedParams.value_or(rt::Args{}));
}

void EffectPlayer::setPlaysThroughFailure(bool on) {
    _playsThroughFailure = on;
    updateRender();
}

void EffectPlayer::onSwfReady() {
    // Looks up the current file, not the one that was reported, so a late report for an earlier
    // file cannot install its frames.
    auto table = SwfLoaderManager::getInstance()->getSwf(_effectFile);
    if (!table || table == swfData) return;
    framesReady(std::move(table));
}

void EffectPlayer::framesReady(std::shared_ptr<model::swf::SwfDataVo> table) {
    swfData = std::move(table);
    _totalFrames = swfData->totalFrames();
    updateRender();
    // A frame chosen before loading is kept if it exists: setCurrentFrame(5) stores index 4, which
    // becomes 2 in a table of three frames. The inner max keeps the clamp range valid for an empty
    // table.
    if (isRevers) frameIndex = _totalFrames - 1;
    else frameIndex = std::clamp(frameIndex, 0, std::max(0, _totalFrames - 1));
    update();
    if (onSwfLoaded) onSwfLoaded(onSwfLoadedParams.value_or(rt::Args{}));
}

void EffectPlayer::play(bool rewind) {
    isPlaying = true;
    isRevers = false;
    if (rewind) setCurrentFrame(1);
    updateRender();
}

void EffectPlayer::playRevers(bool rewind) {
    isPlaying = true;
    isRevers = true;
    // Before loading the total is 0, and framesReady then picks the last frame itself.
    if (rewind) setCurrentFrame(_totalFrames);
    updateRender();
}

void EffectPlayer::stop() {
    isPlaying = false;
    updateRender();
}

void EffectPlayer::addFrameScript(int index, const rt::Callback& script, std::optional<rt::Args> params) {
    if (index < 0) return;
    frameScripts[index] = FrameScript{script, std::move(params)};
}

void EffectPlayer::removeFrameScript(int index) {
    if (index < 0) frameScripts.clear();
    else frameScripts.erase(index);
}

void EffectPlayer::setCurrentFrame(int frame) {
    frameIndex = frame - 1;
    if (_totalFrames == 0) return;
    frameIndex = std::clamp(frameIndex, 0, _totalFrames - 1);
    update();
}

void EffectPlayer::setFrameRate(double fps) {
    const double stageRate = stageFrameRate();
    if (fps > stageRate) fps = stageRate;
    if (fps == _frameRate) return;
    _frameRate = fps;
    // The timer's delay is fixed when it is registered, so a new rate needs a restart.
    if (isRendering) {
        stopRenderTimer();
        updateRender();
    }
}

void EffectPlayer::setX(double v) {
    _offsetX = v;
    update();
}

void EffectPlayer::setY(double v) {
    _offsetY = v;
    update();
}

void EffectPlayer::setIsMirror(bool mirror) {
    _isMirror = mirror;
    // The sign of scaleX does the flipping, and its size is kept.
    if (mirror && scaleX() > 0) setScaleX(-scaleX());
    else if (!mirror && scaleX() < 0) setScaleX(-scaleX());
    update();
}

std::optional<double> EffectPlayer::getTweenProperty(const std::string& name) const {
    // Tweens must move the logical position, because update overwrites the bitmap's own on the
    // next frame.
    if (name == "x") return _offsetX;
    if (name == "y") return _offsetY;
    return Bitmap::getTweenProperty(name);
}

bool EffectPlayer::setTweenProperty(const std::string& name, double value) {
    if (name == "x") setX(value);
    else if (name == "y") setY(value);
    else return Bitmap::setTweenProperty(name, value);
    return true;
}

void EffectPlayer::updateRender() {
    // A rate below zero would give a timer that never waits; it plays nothing, like 0.
    const bool due = isPlaying && stage() && (swfData || (_loadFailed && _playsThroughFailure)) && _frameRate > 0;
    if (due && !isRendering) {
        // Whole milliseconds, cut down: a rate of 24 gives 41. The upper bound keeps tiny rates
        // inside 32 bits.
        const int32_t delay = std::max<int32_t>(1, static_cast<int32_t>(std::min(2147483647.0, 1000.0 / _frameRate)));
        HeartbeatManager::addTimeCall(delay, renderCallback());
        isRendering = true;
    } else if (!due && isRendering) {
        stopRenderTimer();
    }
}

void EffectPlayer::stopRenderTimer() {
    HeartbeatManager::removeTimeCall(renderCallback().key());
    isRendering = false;
}

void EffectPlayer::onRender() {
    // The completion may take the player off its parent, which can hold the last reference.
    auto keep = weak_from_this().lock();
    if (!swfData && _loadFailed && _playsThroughFailure) {
        renderWithoutFrames();
        return;
    }
    update();
    if (!isRevers) {
        // With three frames the third tick draws index 2 and ends the loop. Index 0 is entered by
        // wrapping, so its script does not run when a play first starts there.
        ++frameIndex;
        if (frameIndex >= _totalFrames) {
            ++_currentLoop;
            if (_currentLoop == _maxLoop) onLoop();
            else frameIndex = 0;
        }
    } else {
        // A reverse loop ends on reaching index 0, so with three frames the second tick from the
        // end completes it.
        --frameIndex;
        if (frameIndex <= 0) {
            ++_currentLoop;
            if (_currentLoop == _maxLoop) {
                frameIndex = 0;
                onLoop();
            } else {
                frameIndex = _totalFrames - 1;
            }
        }
    }
    if (frameScripts.empty()) return;
    auto it = frameScripts.find(frameIndex);
    if (it == frameScripts.end()) return;
    // Copied because the script may replace or remove its own entry while running.
    FrameScript s = it->second;
    if (s.script) s.script(s.params.value_or(rt::Args{}));
}

void EffectPlayer::renderWithoutFrames() {
    while (isPlaying) {
        // Searched afresh each time, since a script may change the map. With scripts at 0, 2 and 5
        // and the index at 0, the first tick runs 2 and 5; later loops start from -1 and run all
        // three.
        auto it = frameScripts.upper_bound(frameIndex);
        if (it == frameScripts.end()) break;
        const int index = it->first;
        frameIndex = index;
        FrameScript s = it->second;
        if (s.script) s.script(s.params.value_or(rt::Args{}));
        // Sent back to an earlier frame: the rest waits for the next tick, as frames would.
        if (frameIndex < index) return;
    }
    // A script that stopped the player leaves this loop uncounted.
    if (!isPlaying) return;
    ++_currentLoop;
    if (_currentLoop == _maxLoop) {
        onLoop();
    } else {
        frameIndex = -1;
    }
}

void EffectPlayer::onLoop() {
    // The count is reset and the player stopped before the completion runs, so the completion can
    // start a new play that is not stopped afterwards.
    _currentLoop = 0;
    stop();
    if (_autoRemoveOnComplete) {
        if (auto* p = parent()) p->removeChild(this);
    }
    // A copy: the completion may replace itself.
    const rt::Callback done = onComplete;
    if (done) done(onCompleteParams.value_or(rt::Args{}));
}

void EffectPlayer::update() {
    if (!swfData) return;
    const model::swf::BitAndPos* rec = swfData->getBitAndPos(0, 0, frameIndex);
    if (!rec) return;
    setBitmapData(rec->bitmap());
    if (_isMirror) {
        // With position 100, axis 40 and a frame offset of 10, _mirrorX is 80 and the bitmap goes
        // to 170, the reflection of 110 about 140.
        Bitmap::setX(_offsetX + _mirrorX - rec->x);
        Bitmap::setY(_offsetY + rec->y);
    } else {
        Bitmap::setX(_offsetX + rec->x * scaleX());
        Bitmap::setY(_offsetY + rec->y * scaleY());
    }
}

}  // namespace effect
