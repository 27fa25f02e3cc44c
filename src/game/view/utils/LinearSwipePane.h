#pragma once
// What VSwipePane and HSwipePane share: the same pane on either axis. Items stand `space` apart
// along the axis (a horizontal pane starts after `padding`), `leading` across it. A drag beyond
// either end shows one eighth of the over-drag; a release tweens back into range, a flick (under
// GameConst::FAST_DRAG_TIME ms and over FAST_DRAG_DISTANCE px) carries three times the finger's
// travel on, and a page-locked pane snaps to whole pages.
#include "view/utils/SwipePane.h"

namespace view::utils {

class LinearSwipePane : public SwipePane {
public:
    explicit LinearSwipePane(bool vertical) : vertical_(vertical) {}

    double position() const override { return windowPosition(); }
    void setPosition(double p) override;
    void setPageIndex(int index) override;
    void scrollTo(double target, rt::Callback onEnd = {}, rt::Args params = {}) override;
    // The content extent of the last layout along the axis.
    double extent() const { return _full; }

protected:
    void updateItems() override;
    void updateSpace() override;
    void onMouseDown(rt::MouseEvent& e) override;
    void onMouseMove(rt::MouseEvent& e) override;
    void onMouseUp(rt::MouseEvent* e) override;
    void scrollToPage(int index) override;
    double windowPosition() const override { return vertical_ ? dragRect.y : dragRect.x; }
    void setWindowPosition(double p) override { (vertical_ ? dragRect.y : dragRect.x) = p; }

    double _full = 0;

private:
    double pageLength() const;
    double coordinate(const rt::MouseEvent& e) const { return vertical_ ? e.stageY : e.stageX; }
    int clampPage(int index) const;
    int nearestPage() const;
    void place(rt::DisplayObject& item, int k);
    double farEdge(const rt::DisplayObject& item) const;
    void drawBackgroundAndUpdateSize(double extent);

    bool vertical_;
};

}  // namespace view::utils
