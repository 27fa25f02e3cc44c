/*
 * Finds a hero by pointer in the cache's list of recruits, either to move on from it or to number
 * it.
 */
#include "view/hero/RecruitList.h"

#include <algorithm>

namespace view::hero {

RecruitList::HeroPtr RecruitList::step(const HeroPtr& current, int by) {
    const auto recruits = model::hero::HeroDataCache::getInstance()->getAllRecruitHeros();
    if (recruits.empty()) return nullptr;
    const auto at = std::find(recruits.begin(), recruits.end(), current);
    if (at == recruits.end()) return recruits.front();
    const auto n = static_cast<long>(recruits.size());
    // Adding n before the remainder lets a step back wrap round: from place 0 of 5 with by = -1,
    // (0 - 1 + 5) % 5 = 4. This holds for by down to -n.
    return recruits[static_cast<size_t>(((at - recruits.begin()) + by + n) % n)];
}

std::string RecruitList::place(const HeroPtr& hero) {
    const auto recruits = model::hero::HeroDataCache::getInstance()->getAllRecruitHeros();
    const auto at = std::find(recruits.begin(), recruits.end(), hero);
    // Places count from 1, which leaves 0 free for a hero not found.
    const size_t place = at == recruits.end() ? 0 : static_cast<size_t>(at - recruits.begin()) + 1;
    return std::to_string(place) + "/" + std::to_string(recruits.size());
}

}  // namespace view::hero
