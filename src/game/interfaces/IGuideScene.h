#pragma once
// What the tutorial's step machine reaches of the screen: the overlay that shows a script, the
// windows whose events it waits for, and the two windows it frees when the tutorial ends. The game
// goes through StageManager (controller/GuideScene); tests put a recording stand-in in its place.
#include <memory>
#include <optional>

#include "platform/Callback.h"
#include "platform/Event.h"

namespace model::config::guide {
class GuideVo;
}

namespace interfaces {

class IGuideScene {
public:
    virtual ~IGuideScene() = default;

    // Shows a script from its first step, dropping the one showing; `onComplete` runs with
    // `params` when its last step completes (or Skip is pressed).
    virtual void startGuide(std::shared_ptr<model::config::guide::GuideVo> guide, const rt::Callback& onComplete,
                            std::optional<rt::Args> params) = 0;
    virtual void setCanSkip(bool canSkip) = 0;
    // The plain completion event on the overlay: completes a step that waits for a signal.
    virtual void signalStepComplete() = 0;
    // Takes the overlay off without running the showing script's completion.
    virtual void takeOverlayOff() = 0;

    // The battle window (fight ends, hero-slot swaps) and its action buttons.
    virtual std::shared_ptr<rt::EventDispatcher> battleWin() = 0;
    virtual void setBattleButtons(bool fight, bool autoFight, bool trustee, bool retreat) = 0;
    // Watched for being added to the stage.
    virtual std::shared_ptr<rt::EventDispatcher> battleEndWin() = 0;
    virtual std::shared_ptr<rt::EventDispatcher> storyCopyPage() = 0;
    virtual std::shared_ptr<rt::EventDispatcher> mainLayer() = 0;
    // The task window: its completion event reports the main tasks listed.
    virtual std::shared_ptr<rt::EventDispatcher> taskWin() = 0;

    // The end of the tutorial: the city wires every tap, the task window shows its celebration.
    virtual void finishCity() = 0;
    virtual void finishTaskWin() = 0;
};

}  // namespace interfaces
