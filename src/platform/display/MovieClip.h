#pragma once
// A sprite with a timeline of numbered frames (1..totalFrames), some of them labelled. A frame's
// content is a list of children and/or a bitmap drawn at an offset; entering a frame replaces the
// previous frame's content (children added by code stay, above the timeline content). A playing
// clip advances one frame per ENTER_FRAME and loops; a clip without frames has one empty frame.
// Frame numbers outside the timeline are clamped; an unknown label leaves the frame unchanged and
// returns false.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace rt {

struct MovieFrame {
    std::vector<DisplayObjectPtr> children;
    BitmapDataPtr bitmap;
    Point bitmapOffset;
    std::string label;  // empty: none
};

class MovieClip : public Sprite {
public:
    MovieClip();
    ~MovieClip() override;

    // Appends a frame; returns its number.
    int addFrame(MovieFrame frame);
    void setFrames(std::vector<MovieFrame> frames);
    // Labels a frame (a later label of the same name wins).
    void addFrameLabel(const std::string& label, int frame);

    int currentFrame() const { return current_; }
    int totalFrames() const { return frames_.empty() ? 1 : static_cast<int>(frames_.size()); }
    // The label of the current frame, or of the nearest labelled frame before it; empty if none.
    std::string currentLabel() const;
    std::string currentFrameLabel() const;
    int frameOfLabel(const std::string& label) const;  // 0 when unknown
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    void gotoAndStop(int frame);
    bool gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    bool gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

private:
    void showFrame(int frame);
    void onEnterFrame();
    void setPlaying(bool p);

    std::vector<MovieFrame> frames_;
    std::map<std::string, int> labels_;
    std::vector<DisplayObjectPtr> shown_;  // timeline content now among the children
    std::shared_ptr<Bitmap> frameBitmap_;
    int current_ = 1;
    bool playing_ = false;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace rt
