#include "view/build/GreenButton.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "view/utils/BitmapButton.h"

namespace view::build {

std::shared_ptr<utils::BitmapButton> GreenButton::make(int32_t labelId, const std::string& name, double x, double y,
                                                       double scale) {
    using model::global::GameConst;
    auto b = com::mirastel::components::core::create<utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    b->setName(name);
    b->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
    b->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    b->setDisableStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    b->setTextSize(16);
    b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    b->setLabel(managers::LanguageManager::getInternalString(labelId).value_or(""));
    b->setX(x);
    b->setY(y);
    b->setScaleX(scale);
    b->setScaleY(scale);
    return b;
}

}  // namespace view::build
