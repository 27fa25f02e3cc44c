#pragma once
// The step machine's screen in the game: the overlay through StageManager, the watched windows
// from the stage's layers.
#include "interfaces/IGuideScene.h"

namespace controller {

class GuideScene : public interfaces::IGuideScene {
public:
    void startGuide(std::shared_ptr<model::config::guide::GuideVo> guide, const rt::Callback& onComplete,
                    std::optional<rt::Args> params) override;
    void setCanSkip(bool canSkip) override;
    void signalStepComplete() override;
    void takeOverlayOff() override;

    std::shared_ptr<rt::EventDispatcher> battleWin() override;
    void setBattleButtons(bool fight, bool autoFight, bool trustee, bool retreat) override;
    std::shared_ptr<rt::EventDispatcher> battleEndWin() override;
    std::shared_ptr<rt::EventDispatcher> storyCopyPage() override;
    std::shared_ptr<rt::EventDispatcher> mainLayer() override;
    std::shared_ptr<rt::EventDispatcher> taskWin() override;

    void finishCity() override;
    void finishTaskWin() override;
};

}  // namespace controller
