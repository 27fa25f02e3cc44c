#pragma once
// One tile of the new-building list: the type's content baked twice, once plain and once grey
// with its requirement line, showing the grey picture while the level-1 prerequisite is missing
// (checked on entry and on every building update while on the screen). A press shrinks it about
// its centre until the next release anywhere on the stage. The whole tile is one tap target.
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "view/build/NewBuildingButtonView.h"

namespace view::build {

class NewBuildingButton : public rt::Sprite {
public:
    static constexpr double PRESS_SCALE = 0.95;
    static constexpr double PRESS_OFFSET_RATE = 0.025;

    NewBuildingButton();
    ~NewBuildingButton() override;

    int32_t buildingID() const { return content_->buildingID(); }
    void setBuildingID(int32_t id);

    // Whether the grey picture is the one showing.
    bool greyed() const { return greyed_->visible(); }
    bool pressed() const { return pressed_; }
    const std::shared_ptr<NewBuildingButtonView>& content() const { return content_; }
    const std::shared_ptr<rt::Bitmap>& enabledPicture() const { return enabled_; }
    const std::shared_ptr<rt::Bitmap>& greyedPicture() const { return greyed_; }

private:
    void bake();
    void updateState();
    void onAdded();
    void onRemoved();
    void press();
    void release();

    std::shared_ptr<NewBuildingButtonView> content_;
    std::shared_ptr<rt::Bitmap> enabled_, greyed_;
    double offsetX_ = 0, offsetY_ = 0;
    bool pressed_ = false;
    double restX_ = 0, restY_ = 0;
    std::weak_ptr<rt::DisplayObject> stage_;
};

}  // namespace view::build
