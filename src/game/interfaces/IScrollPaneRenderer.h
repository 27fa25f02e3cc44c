#pragma once
// A row of the recycled list (view::utils::VScrollPane). Setting data redraws the row; setting an
// empty value clears every part of it so that it shows nothing.
#include <any>

namespace rt {
class DisplayObjectContainer;
}

namespace interfaces {

class IScrollPaneRenderer {
public:
    virtual ~IScrollPaneRenderer() = default;
    // Adds the row to the container; nothing for null.
    virtual void show(rt::DisplayObjectContainer* container) = 0;
    // Takes the row out of its container, when it has one.
    virtual void remove() = 0;
    virtual const std::any& data() const = 0;
    virtual void setData(const std::any& value) = 0;
    virtual double x() const = 0;
    virtual void setX(double v) = 0;
    virtual double y() const = 0;
    virtual void setY(double v) = 0;
};

}  // namespace interfaces
