#pragma once
// A progress bar with a fill: the skin's first child. With a child "mcMask" of several frames the
// mask shows frame int(ratio x (frames - 1)) + 1; otherwise subclasses narrow a clip rectangle
// (this class shows the fill whole). A skin without any picture is refused ("component error").
#include <optional>

#include "com/mirastel/components/progressBar/ProgressBar.h"
#include "platform/display/MovieClip.h"

namespace com::mirastel::components::progressBar {

class MaskProgressBar : public ProgressBar {
public:
    using ProgressBar::ProgressBar;

    const std::shared_ptr<rt::MovieClip>& maskClip() const { return mask_; }
    const rt::DisplayObjectPtr& fill() const { return _background; }

protected:
    void initView() override;
    void updateProgress() override;
    virtual void updateMaskRect(double) {}

    std::shared_ptr<rt::MovieClip> mask_;
    rt::DisplayObjectPtr _background;
    double originSize = 0;
    double scaleRate = 1;
    std::optional<rt::Rect> maskRect;
};

}  // namespace com::mirastel::components::progressBar
