#pragma once
// A horizontal, always page-locked swipe pane in which one item is selected: the item under the
// selection mark (selectionRect's x) is drawn at the selection rectangle's size and the items after
// it move aside by selectionSpace. Each change of the selection found while the strip moves raises
// rt::Event::CHANGE; a release always snaps to one item; every layout brings the strip back to
// item 0.
#include <optional>

#include "view/utils/SwipePane.h"

namespace view::utils {

class HSelectionPane : public SwipePane {
public:
    HSelectionPane() { _lockToPage = true; }

    const std::optional<rt::Rect>& selectionRect() const { return _selectionRect; }
    void setSelectionRect(const std::optional<rt::Rect>& r);
    double selectionSpace() const { return _selectionSpace; }
    void setSelectionSpace(double s);
    int selectedIndex() const { return _selectedIndex; }
    rt::DisplayObjectPtr selectedItem() const;
    double minPosition() const { return minDragPosition; }

    double fullWidth() const override { return _fullWidth; }
    bool lockToPage() const override { return true; }
    void setLockToPage(bool) override {}
    double position() const override { return dragRect.x; }
    void setPosition(double p) override;
    void scrollTo(double target, rt::Callback onEnd = {}, rt::Args params = {}) override;

protected:
    void updateItems() override;
    void updateSpace() override;
    void onMouseDown(rt::MouseEvent& e) override;
    void onMouseMove(rt::MouseEvent& e) override;
    void onMouseUp(rt::MouseEvent* e) override;
    void scrollToPage(int index) override;
    void applyWindow(bool on) override;
    double windowPosition() const override { return dragRect.x; }
    void setWindowPosition(double p) override { dragRect.x = p; }

    double _fullWidth = 0;
    std::optional<rt::Rect> _selectionRect;
    double _selectionSpace = 0;
    double minDragPosition = 0;
    int _selectedIndex = 0;

private:
    void place(rt::DisplayObject& item, int i) const;
    int indexUnderMark(double x) const;
    int firstSelected() const;
    void drawBackgroundAndUpdateSize(double extent);
};

}  // namespace view::utils
