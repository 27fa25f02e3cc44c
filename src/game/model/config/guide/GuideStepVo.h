#pragma once
// One step of a tutorial script ("GuideContent.txt", keyed by id): its text and speaker, the window
// and controls it points at (GuideWindowEnum, GuideControlsEnum), the pointer (GuideTypeEnum) and
// what completes it.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"
#include <memory>

namespace model::config::guide {

class GuideStepVo : public RowOf<GuideStepVo> {
public:
    int32_t id = 0;
    std::string content;
    int32_t window = 0;  // 0 for none
    int32_t target = 0;  // 0 for none
    int32_t target2 = 0;  // 0 for none
    int32_t guideType = 0;
    int32_t npcHeadImg = 0;
    std::string npcName;
    bool isLeftSide = false;
    std::string sound;
    int32_t completeEvent = 0;
    bool isNpcTalk = false;
    bool disableAction = false;
    bool mask = false;

    // A copy with every field, for code that changes a step's text without touching the loaded row.
    std::shared_ptr<GuideStepVo> clone() const { return std::make_shared<GuideStepVo>(*this); }

    static const FieldTable& fields();
};

}  // namespace model::config::guide
