#pragma once
// The base of components that build their own view in initView() (see ViewFactory.h). A component
// made from a skin takes the skin's children as its own, in the skin's order, before initView()
// runs. setSize scales the component to a displayed size.
#include <any>
#include <map>
#include <string>

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/interfaces/IUIComponent.h"
#include "platform/display/Sprite.h"

namespace com::mirastel::components::core {

class UIComponent : public rt::Sprite, public TwoPhaseView, public interfaces::IUIComponent {
public:
    UIComponent() = default;
    // Takes the children of the named skin (rt::SkinLibrary; a missing skin is reported there).
    explicit UIComponent(const std::string& skinName);

    void setStyle(const std::string& key, std::any value) override;
    void setSize(int width, int height) override;

    // Displayed size; assigning goes through setSize, the value cut to a whole number.
    virtual double width() const { return rt::DisplayObject::width(); }
    virtual double height() const { return rt::DisplayObject::height(); }
    void setWidth(double w);
    void setHeight(double h);

protected:
    // The value stored under the key; empty when none.
    std::any getStyle(const std::string& key) const;
    std::map<std::string, std::any> styles;
};

}  // namespace com::mirastel::components::core
