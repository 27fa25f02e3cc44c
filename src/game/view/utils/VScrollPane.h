#pragma once
// The vertical list for long data: it makes only as many rows as a page needs plus one, keeps them
// at fixed places, moves its scroll window inside one row's height and binds the rows to other
// entries whenever the first visible entry changes (raising ScrollEvent::ITEM_SCROLL with
// (first entry, 0, number of entries)). Rows are made by the row factory given to the constructor.
//
// Callers set space and pageSize before dataProvider. A press stops a running settle tween.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "com/mirastel/components/core/StageListeners.h"
#include "interfaces/IScrollPaneRenderer.h"
#include "platform/Geometry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace view::utils {

class VScrollPane : public rt::Sprite {
public:
    using RendererPtr = std::shared_ptr<interfaces::IScrollPaneRenderer>;
    using Renderer = std::function<RendererPtr()>;
    using DataList = std::vector<std::any>;  // an empty value is a null entry
    using DataListPtr = std::shared_ptr<DataList>;

    static constexpr double SCROLL_SECONDS = 0.3;

    explicit VScrollPane(Renderer renderer);
    ~VScrollPane() override;
    // The row factory of a row class made without arguments.
    template <class T>
    static Renderer rendererOf() {
        return [] { return std::make_shared<T>(); };
    }

    int space() const { return _space; }
    void setSpace(int s);
    const std::optional<rt::Point>& pageSize() const { return _pageSize; }
    void setPageSize(const rt::Point& size);
    const DataListPtr& dataProvider() const { return _dataProvider; }
    void setDataProvider(DataListPtr data);
    int startIndex() const { return _startIndex; }
    void setStartIndex(int index);
    double position() const { return _position; }
    void setPosition(double p);

    double maxDragPosition() const { return _maxDragPosition; }
    int itemPerPageCount() const { return itemPerPage; }
    const std::vector<RendererPtr>& rows() const { return itemList; }
    const rt::Rect& window() const { return maskRect; }
    bool isScrolling() const { return tween_ && tween_->isActive(); }

    std::optional<double> getTweenProperty(const std::string& name) const override;
    bool setTweenProperty(const std::string& name, double value) override;

private:
    void updateSize();
    void updateItems(int count);
    void updateView();
    int rowCountFor(size_t entries) const;
    void onMouseDown(rt::MouseEvent& e);
    void onMouseMove(rt::MouseEvent& e);
    void onMouseUp(rt::MouseEvent& e);
    void tweenTo(double target);

    DataListPtr _dataProvider;
    Renderer renderer;
    std::vector<RendererPtr> itemList;
    std::optional<rt::Point> _pageSize;
    int _space = 0;
    int itemPerPage = 0;
    int _startIndex = 0;
    double _position = 0;
    double _maxDragPosition = 0;
    double startDragPosition = 0;
    double dragPosition = 0;
    int touchTime = 0;
    rt::Rect maskRect;

    com::mirastel::components::core::StageListeners stageListeners_;
    rt::TweenPtr tween_;
};

}  // namespace view::utils
