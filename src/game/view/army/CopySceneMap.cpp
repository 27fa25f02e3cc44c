/*
 * Switches between chapter maps. The constructor takes the marks out of the skin and keeps them in
 * one array; switchMap then changes the background and moves marks on or off the map.
 */
#include "view/army/CopySceneMap.h"

#include "model/army/ArmyDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"

namespace view::army {

CopySceneMap::CopySceneMap() {
    setName("CopySceneMap");
    background_ = std::make_shared<rt::Bitmap>();
    background_->setName("background");
    addChild(background_);
    auto skin = rt::SkinLibrary::build(SKIN);
    for (int id = 1; id <= TOTAL_COPY; ++id) {
        auto mark = rt::SkinLibrary::child<rt::MovieClip>(*skin, "copy" + std::to_string(id));
        if (mark->parent()) mark->parent()->removeChild(mark.get());
        mark->gotoAndStop(FINISHED_FRAME);
        marks_[static_cast<size_t>(id - 1)] = mark;
    }
    // Runs last, since switchMap uses all the marks.
    switchMap(0);
}

std::shared_ptr<rt::MovieClip> CopySceneMap::mark(int id) const {
    if (id < 1 || id > TOTAL_COPY) return nullptr;
    return marks_[static_cast<size_t>(id - 1)];
}

void CopySceneMap::switchMap(int map) {
    // A chapter outside the range leaves the current map as it is.
    if (map < 0 || map >= NUM_MAP) return;
    currentMap_ = map;
    background_->setBitmapData(::utils::GameResource::getResourceByID(BACKGROUND_CLASS, map + 1));
    const auto* armies = model::army::ArmyDataCache::getInstance();
    for (int id = 1; id <= TOTAL_COPY; ++id) {
        const auto& m = marks_[static_cast<size_t>(id - 1)];
        // Integer division finds the chapter: copy 20 gives 19 / 20 = 0, copy 21 gives 20 / 20 =
        // 1.
        if ((id - 1) / NUM_COPY == map) {
            addChild(m);
            if (armies->copyIsFinished(id)) m->gotoAndStop(FINISHED_FRAME);
        } else if (m->parent() == this) {
            removeChild(m.get());
        }
    }
}

}  // namespace view::army
