/*
 * Describes a tutorial script row, links it to its steps and makes detached copies. The "guides"
 * column goes through a setter, so reading that cell also resolves the step rows from the config
 * cache.
 */
#include "model/config/guide/GuideVo.h"

#include "managers/ConfigDataCache.h"

namespace model::config::guide {

const FieldTable& GuideVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(GuideVo, id),
        ROW_COLUMN(GuideVo, talkBG),
        ROW_COLUMN(GuideVo, bgMusic),
        property("guides", &GuideVo::guides, &GuideVo::setGuides),
    };
    return table;
}

void GuideVo::setGuides(IntList ids) {
    guides_ = std::move(ids);
    // Clearing first makes a second call replace the steps instead of adding to them.
    guideList.clear();
    guideList.reserve(guides_.size());
    const auto* cache = managers::ConfigDataCache::getInstance();
    for (int32_t step : guides_) guideList.push_back(cache->getGuideStepByID(step));
}

// Copies member by member, without setGuides(), which would link the loaded steps again. A new
// member must be added here by hand.
std::shared_ptr<GuideVo> GuideVo::clone() const {
    auto copy = std::make_shared<GuideVo>();
    copy->id = id;
    copy->bgMusic = bgMusic;
    copy->talkBG = talkBG;
    copy->guides_ = guides_;
    copy->guideList.reserve(guideList.size());
    for (const auto& step : guideList) copy->guideList.push_back(step ? step->clone() : nullptr);
    return copy;
}

}  // namespace model::config::guide
