#pragma once
// Shows a BitmapData at its origin. Not interactive: a hit inside the bitmap's rectangle makes its
// container the target. Drawing samples the nearest source pixel (the same result with or
// without `smoothing`, so frames are reproducible).
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false);
    ~Bitmap() override;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    const BitmapDataPtr& bitmapData() const { return bitmapData_; }
    void setBitmapData(BitmapDataPtr d);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) { smoothing_ = s; }

    const BitmapData* contentBitmap() const override { return bitmapData_.get(); }
    Rect contentBounds(bool) const override;
    bool hitTestContent(Point local) const override;

    // The bitmap data hears whether a Bitmap on a stage shows it.
    void setStageRecursive(Stage* s) override;
    void clearStageQuietly() override;

private:
    BitmapDataPtr bitmapData_;
    bool smoothing_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace rt
