#pragma once
// The hero pages' walk through the recruited heroes (their left and right arrows) and the
// "place/count" line under the picture.
#include <string>

#include "model/hero/HeroDataCache.h"

namespace view::hero {

class RecruitList {
public:
    using HeroPtr = model::hero::HeroDataCache::HeroPtr;

    // The hero `by` places on from `current`, round the list; the first one when `current` is not
    // in the list, none when nobody is recruited.
    static HeroPtr step(const HeroPtr& current, int by);
    // "place/count" of `hero` among the recruited heroes, place 0 when it is not one of them.
    static std::string place(const HeroPtr& hero);
};

}  // namespace view::hero
