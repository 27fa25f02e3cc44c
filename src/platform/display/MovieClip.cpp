/*
 * Plays a list of frames, numbered from 1, by swapping its own children. Every jump or step ends
 * in showFrame(), which removes the previous frame's content and inserts the new one below
 * children added by code. While playing, an ENTER_FRAME listener moves one frame on at a time;
 * stopping removes that listener.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace rt {

MovieClip::MovieClip() = default;

// The listener that setPlaying() installs captures this object, so it must not outlive it.
MovieClip::~MovieClip() { removeListenersOf(this); }

int MovieClip::addFrame(MovieFrame frame) {
    // The size before the push plus one is the new frame's number. A repeated label moves to the
    // later frame.
    if (!frame.label.empty()) labels_[frame.label] = static_cast<int>(frames_.size()) + 1;
    frames_.push_back(std::move(frame));
    int n = static_cast<int>(frames_.size());
    if (n == 1 || n == current_) showFrame(current_);
    return n;
}

void MovieClip::setFrames(std::vector<MovieFrame> frames) {
    frames_.clear();
    labels_.clear();
    for (auto& f : frames) {
        if (!f.label.empty()) labels_[f.label] = static_cast<int>(frames_.size()) + 1;
        frames_.push_back(std::move(f));
    }
    showFrame(1);
}

void MovieClip::addFrameLabel(const std::string& label, int frame) {
    if (label.empty()) return;
    labels_[label] = std::clamp(frame, 1, totalFrames());
}

int MovieClip::frameOfLabel(const std::string& label) const {
    // Frames start at 1, so 0 is free to mean an unknown label.
    auto it = labels_.find(label);
    return it == labels_.end() ? 0 : it->second;
}

std::string MovieClip::currentFrameLabel() const {
    for (auto& [name, f] : labels_)
        if (f == current_) return name;
    return {};
}

std::string MovieClip::currentLabel() const {
    int best = 0;
    std::string name;
    // Picks the label nearest at or before the current frame: with labels on 1 and 5, frame 3
    // gives the first and frame 7 the second.
    for (auto& [n, f] : labels_)
        if (f <= current_ && f > best) best = f, name = n;
    return name;
}

void MovieClip::showFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    bool same = frame == current_ && !shown_.empty();
    current_ = frame;
    if (same) return;
    // Take the previous frame's content away (what code added stays).
    for (auto& c : shown_)
        if (c->parent() == this) removeChild(c.get());
    shown_.clear();
    if (frames_.empty()) return;
    const MovieFrame& f = frames_[frame - 1];
    int index = 0;
    if (f.bitmap) {
        // One Bitmap object serves all frames; only its data and position change.
        if (!frameBitmap_) frameBitmap_ = std::make_shared<Bitmap>();
        frameBitmap_->setBitmapData(f.bitmap);
        frameBitmap_->setX(f.bitmapOffset.x);
        frameBitmap_->setY(f.bitmapOffset.y);
        addChildAt(frameBitmap_, index++);
        shown_.push_back(frameBitmap_);
    }
    for (auto& c : f.children) {
        if (!c || c.get() == this) continue;
        addChildAt(c, std::min(index++, numChildren()));
        shown_.push_back(c);
    }
}

void MovieClip::setPlaying(bool p) {
    // Repeated play() calls would otherwise register the listener again.
    if (p == playing_) return;
    playing_ = p;
    if (p)
        addEventListener(Event::ENTER_FRAME, this, "MovieClip.advance", [this](Event&) { onEnterFrame(); });
    else
        removeEventListener(Event::ENTER_FRAME, this, "MovieClip.advance");
}

void MovieClip::onEnterFrame() {
    if (totalFrames() <= 1) return;
    // Wraps at the end: three frames run 1, 2, 3, 1.
    showFrame(current_ >= totalFrames() ? 1 : current_ + 1);
}

void MovieClip::play() { setPlaying(true); }
void MovieClip::stop() { setPlaying(false); }

void MovieClip::gotoAndStop(int frame) {
    setPlaying(false);
    showFrame(frame);
}
bool MovieClip::gotoAndStop(const std::string& label) {
    int f = frameOfLabel(label);
    // An unknown label changes neither the frame nor the playing state.
    if (!f) return false;
    gotoAndStop(f);
    return true;
}
void MovieClip::gotoAndPlay(int frame) {
    showFrame(frame);
    setPlaying(true);
}
bool MovieClip::gotoAndPlay(const std::string& label) {
    int f = frameOfLabel(label);
    if (!f) return false;
    gotoAndPlay(f);
    return true;
}
// Stops playback and, unlike playing, holds at the last frame instead of wrapping.
void MovieClip::nextFrame() { gotoAndStop(std::min(current_ + 1, totalFrames())); }
void MovieClip::prevFrame() { gotoAndStop(std::max(current_ - 1, 1)); }

}  // namespace rt
