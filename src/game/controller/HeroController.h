#pragma once
// The hero requests (tavern visits, soldier allocation) and the hero-list and ten-visit replies,
// which it hands to HeroDataCache. The requests change nothing locally.
#include <cstdint>

#include "utils/Singleton.h"

namespace protocol::hero {
class HeroMessage;
class RecruitHeroMessage;
}  // namespace protocol::hero

namespace controller {

class HeroController : public utils::Singleton<HeroController> {
    friend class utils::Singleton<HeroController>;

public:
    // Each returns whether the request went out (false when not connected).
    bool visitHero(int32_t heroID, bool isDimond, bool isTen);
    bool allocateUnits(int32_t heroID, int32_t unitID, int32_t count);
    bool allocateAllHeros();

    void onHeroNotify(protocol::hero::HeroMessage& message);
    void onTenVisitHero(protocol::hero::RecruitHeroMessage& message);

private:
    HeroController();
};

}  // namespace controller
