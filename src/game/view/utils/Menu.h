#pragma once
// The base of the small pop-up menus: a column of bitmap buttons on a background picture. A press
// on a button runs doFunc with the button's action id (its name); the next press anywhere on the
// stage closes the menu. Subclasses give the background, space and padding, createItem, updateSize
// and doFunc, and fill the menu with clear(), addItem(id)..., updateSize().
#include <memory>
#include <vector>

#include "com/mirastel/components/core/StageListeners.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "view/utils/BitmapButton.h"

namespace view::utils {

class Menu : public rt::Sprite {
public:
    Menu();
    ~Menu() override = default;

    const std::vector<std::shared_ptr<BitmapButton>>& items() const { return itemList; }

protected:
    virtual void onAdded();
    virtual void onRemoved();
    virtual void onStageMouseDown();
    virtual void addItem(int id);
    virtual void clear();
    // The button for an id, or null to add none. The base refuses (InheritError MUST_OVERRIDE).
    virtual std::shared_ptr<BitmapButton> createItem(int id);
    virtual void updateSize() {}
    virtual void onItemClick(rt::MouseEvent& e);
    virtual void doFunc(int) {}
    // Puts the menu's top-left corner at (left, top) of the stage, moved only as far as it takes to
    // keep the whole menu (its background) on the screen.
    void placeOnScreen(double left, double top);
    // The speech-bubble menus: a bubble picture of the given width behind the column of buttons,
    // sized to the buttons by fitBubble, and shown on the tip layer with its right edge at the tap
    // and its bottom `belowTap` below it, moved only as far as it takes to stay on the screen.
    void makeBubble(const char* picture, double width);
    void fitBubble();
    void showBubbleAt(double tapX, double tapY, double belowTap);

    rt::DisplayObjectPtr background;
    int space = 0;
    int padding = 0;
    std::vector<std::shared_ptr<BitmapButton>> itemList;

private:
    com::mirastel::components::core::StageListeners stageListeners_;
};

}  // namespace view::utils
