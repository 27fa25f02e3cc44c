#pragma once
// The building window: a layout with a close button over the one building info page. It reports
// the screen height whatever its content. Its close button works from the end of the tutorial
// on, and before that only while a guide step points into the window.
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "interfaces/IGuideWindow.h"
#include "platform/display/MovieClip.h"
#include "view/build/BuildInfoPage.h"
#include "view/utils/FullScreenWin.h"

namespace view::build {

class BuildWin : public view::utils::FullScreenWin, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "BuildSkin";
    static constexpr uint32_t CLOSE_COOLDOWN = 300;

    BuildWin();

    // Made with the window; made again if it went missing.
    const std::shared_ptr<BuildInfoPage>& infoPage();
    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbClose() const { return pbClose_; }
    bool closeWired() const { return closeWired_; }
    double height() const;

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool enabled) override;

private:
    void wireClose(bool on);
    void placePage();
    void onAdded();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbClose_;
    std::shared_ptr<BuildInfoPage> infoPage_;
    bool closeWired_ = false;
};

}  // namespace view::build
