#pragma once
// One tutorial script ("GameGuide.txt", keyed by id). Setting `guides` (the step ids) builds
// guideList from the loaded step rows, so "GuideContent.txt" is read before this table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/config/RowOf.h"
#include "model/config/guide/GuideStepVo.h"

namespace model::config::guide {

class GuideVo : public RowOf<GuideVo> {
public:
    int32_t id = 0;
    int32_t talkBG = 0;  // dialogue background picture, 0 for none
    std::string bgMusic;  // empty keeps the current music
    // The steps in the order of `guides`: the loaded step rows themselves, or null for an id that
    // has no step row.
    std::vector<std::shared_ptr<GuideStepVo>> guideList;

    IntList guides() const { return guides_; }
    void setGuides(IntList ids);

    // A separate script: the same id, music and background, a copy of the id list and copies of the
    // steps (an empty entry stays empty), so its texts can change without touching the loaded rows.
    std::shared_ptr<GuideVo> clone() const;

    static const FieldTable& fields();

private:
    IntList guides_;
};

}  // namespace model::config::guide
