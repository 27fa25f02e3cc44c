/*
 * Builds the full-screen building window from its skin, puts one info page just beneath the close
 * button and decides when that button works. After the tutorial the button is wired as soon as the
 * window reaches the stage. Before that it stays dead until a guide step turns scrolling off
 * through setScrollEnabled. The page is made on demand by infoPage, which also puts it back when
 * it has left its holder.
 */
#include "view/build/BuildWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/build/BuildingPanels.h"
#include "view/layers/UILayer.h"

namespace view::build {
namespace {
// The step BACK_CITY itself already counts as past the tutorial.
bool pastTutorial() {
    return model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY;
}
}  // namespace

BuildWin::BuildWin() : FullScreenWin("BuildWin") {
    // The panel factories are registered before infoPage makes the page, and pbClose_ must exist
    // by then too, since placePage dereferences it.
    BuildingPanels::registerAll();
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    pbClose_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbClose");
    pbClose_->setCooldownTime(CLOSE_COOLDOWN);
    infoPage();
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "BuildWin.onAdded", [this](rt::Event& e) {
        // Reacts to the window's own arrival on the stage and ignores an event whose target is
        // another object.
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
}

const std::shared_ptr<BuildInfoPage>& BuildWin::infoPage() {
    if (!infoPage_) infoPage_ = std::make_shared<BuildInfoPage>();
    placePage();
    return infoPage_;
}

void BuildWin::placePage() {
    // Just under the close button, which stays on top. A page already in place stays where it is:
    // moving it to the close button's index again would lift it over the button.
    auto* holder = pbClose_->parent();
    if (!holder) holder = this;
    if (infoPage_->parent() == holder) return;
    // The page takes the button's index and pushes the button up by one: with the button at 4, the
    // page lands at 4 and the button at 5. A negative index means the button is not in this
    // holder, so the page goes on top.
    const int close = holder->getChildIndex(pbClose_.get());
    holder->addChildAt(infoPage_, close >= 0 ? close : holder->numChildren());
}

double BuildWin::height() const { return model::global::GameConst::SCREEN_HEIGHT; }

void BuildWin::onAdded() {
    if (!pastTutorial()) return;
    wireClose(true);
    if (!infoPage_ || !infoPage_->parent()) infoPage();
}

void BuildWin::wireClose(bool on) {
    // The flag keeps repeated calls from adding the listener twice or removing one that was never
    // added.
    if (on == closeWired_) return;
    closeWired_ = on;
    if (on) {
        pbClose_->addEventListener(rt::MouseEvent::CLICK, this, "BuildWin.close", [this](rt::Event&) {
            // shared_from_this needs the window to be owned by a shared_ptr, which is why it is
            // called at the click and not in the constructor.
            if (auto layer = managers::StageManager::uiLayer()) layer->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
        });
    } else {
        pbClose_->removeEventListener(rt::MouseEvent::CLICK, this, "BuildWin.close");
    }
}

rt::DisplayObjectPtr BuildWin::getControlsByID(int32_t id) {
    return id == enums::GuideControlsEnum::BUILDWIN_CLOSE_BUTTON ? pbClose_ : nullptr;
}

void BuildWin::setScrollEnabled(bool enabled) {
    // After the tutorial the close button stays wired whatever a guide step does.
    if (!enabled)
        wireClose(true);
    else if (!pastTutorial())
        wireClose(false);
}

}  // namespace view::build
