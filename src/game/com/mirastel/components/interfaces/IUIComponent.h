#pragma once
// Sizing and styling of the component library's views.
#include <any>
#include <string>

namespace com::mirastel::components::interfaces {

class IUIComponent {
public:
    virtual ~IUIComponent() = default;
    virtual void setSize(int width, int height) = 0;
    virtual void setStyle(const std::string& key, std::any value) = 0;
};

}  // namespace com::mirastel::components::interfaces
