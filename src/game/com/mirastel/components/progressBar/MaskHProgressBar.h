#pragma once
// A mask progress bar that shows the left part of its fill, ratio of the fill's natural width, and
// never stretches: setSize and width only set the span in which the text is aligned.
#include "com/mirastel/components/progressBar/MaskProgressBar.h"

namespace com::mirastel::components::progressBar {

class MaskHProgressBar : public MaskProgressBar {
public:
    using MaskProgressBar::MaskProgressBar;

    double width() const override { return originSize * scaleRate; }
    void setSize(int width, int height) override;

protected:
    void initView() override;
    void updateMaskRect(double ratio) override;
};

}  // namespace com::mirastel::components::progressBar
