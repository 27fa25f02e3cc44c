#pragma once
// The common base of the touch-scrolled lists: a list of ready-made display items shown through a
// scroll window of one page, a press-move-release gesture that follows the finger on the whole
// stage, and short settle tweens. The concrete panes (VSwipePane, HSwipePane, HSelectionPane) lay
// out and move along their axis; this base moves nothing by itself.
//
// Built with core::create<...>(). Callers set pageSize (and space, padding, leading) before the
// first itemList, listen for clicks on the pane and ignore a click while isDrag() is true.
// A press on the pane stops a running scroll or settle tween.
#include <memory>
#include <optional>
#include <vector>

#include "com/mirastel/components/core/StageListeners.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace view::utils {

using ItemList = std::vector<rt::DisplayObjectPtr>;
using ItemListPtr = std::shared_ptr<ItemList>;

class SwipePane : public rt::Sprite, public com::mirastel::components::core::TwoPhaseView {
public:
    // The platform's plain scroll notification (no payload), raised when a page snap starts.
    static constexpr const char* SCROLL = "scroll";
    static constexpr double SCROLL_SECONDS = 0.3;

    SwipePane() = default;
    ~SwipePane() override;

    // The caller's array itself; setting it lays the pane out from scratch.
    const ItemListPtr& itemList() const { return _itemList; }
    void setItemList(ItemListPtr list);
    double space() const { return _space; }
    void setSpace(double s);
    virtual bool lockToPage() const { return _lockToPage; }
    virtual void setLockToPage(bool v) { _lockToPage = v; }
    const std::optional<rt::Point>& pageSize() const { return _pageSize; }
    void setPageSize(const rt::Point& size);
    int pageIndex() const { return _pageIndex; }
    virtual void setPageIndex(int) {}
    int numPage() const { return _numPage; }
    bool isDrag() const { return _isDrag; }
    double padding() const { return _padding; }
    void setPadding(double p) { _padding = p; }
    double leading() const { return _leading; }
    void setLeading(double l) { _leading = l; }
    virtual double position() const { return 0; }
    virtual void setPosition(double) {}
    virtual double maxPosition() const { return maxDragPosition; }
    virtual double fullWidth() const { return _pageSize ? _pageSize->x : 0; }
    virtual double fullHeight() const { return _pageSize ? _pageSize->y : 0; }
    bool scrollEnabled() const { return _scrollEnabled; }
    void setScrollEnabled(bool v);
    int itemCount() const { return _itemList ? static_cast<int>(_itemList->size()) : 0; }

    // Tweens to the target (clamped by the concrete pane); `onEnd` runs with `params` at the end of
    // this and every later scroll tween until the next scrollTo.
    virtual void scrollTo(double target, rt::Callback onEnd = {}, rt::Args params = {});
    void appendItem(const rt::DisplayObjectPtr& item);
    // `index` from 0 to the number of children; others are refused (std::out_of_range).
    void insertAt(const rt::DisplayObjectPtr& item, int index);
    void removeAt(int index);

    // The running scroll tween, if any (tests read it).
    bool isScrolling() const { return scrollTween_ && scrollTween_->isActive(); }

    std::optional<double> getTweenProperty(const std::string& name) const override;
    bool setTweenProperty(const std::string& name, double value) override;

protected:
    void initView() override;
    virtual void updateView();
    virtual void updateSpace() {}
    virtual void updateItems() {}
    virtual void onMouseDown(rt::MouseEvent& e);
    virtual void onMouseMove(rt::MouseEvent&) {}
    virtual void onMouseUp(rt::MouseEvent* e);
    virtual void scrollToPage(int) {}
    void onScrollUpdate();
    void onScrollComplete();

    // The window position along the pane's axis, written without applying the window.
    virtual double windowPosition() const { return 0; }
    virtual void setWindowPosition(double) {}
    // The scroll window setter: null removes the clipping.
    virtual void applyWindow(bool on);
    // Turns the surface switch off and tweens the window position to `target`.
    void tweenTo(double target);
    void raiseScroll(double position);

    int touchTime = 0;
    double startPosition = 0;
    double dragPosition = 0;
    ItemListPtr _itemList;
    rt::Rect dragRect;
    double maxDragPosition = 0;
    double _space = 0;
    int _pageIndex = 0;
    int _numPage = 0;
    std::optional<rt::Point> _pageSize;
    bool _lockToPage = false;
    bool _isDrag = false;
    double _padding = 0;
    double _leading = 0;
    rt::Callback onScrollEnd;
    rt::Args onScrollEndParams;
    bool _scrollEnabled = true;

private:
    void listenPress();
    com::mirastel::components::core::StageListeners stageListeners_;
    rt::TweenPtr scrollTween_;
};

}  // namespace view::utils
