#pragma once
// The player's heroes, recruited ones and tavern candidates alike, one per slot (0 to 255), and by
// id. A hero stays the same object while its slot is filled. Hero-list replies are applied whole,
// then announced: added, removed, updated, and the list event when a slot was filled or emptied.
//
// At an entry into the game the server lists every hero slot. So after beginEntry the next
// hero-list reply replaces the roster: a filled slot it does not name is emptied, as if it had come
// with id 0. The heroes stay shown until that list comes; later replies change slot by slot.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/hero/HeroVo.h"
#include "platform/Event.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "utils/Singleton.h"

namespace protocol::hero {
class RecruitHeroMessage;
}

namespace model::hero {

class HeroDataCache : public utils::Singleton<HeroDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<HeroDataCache>;

public:
    using HeroPtr = std::shared_ptr<HeroVo>;
    static constexpr size_t SLOT_COUNT = 256;

    // A new entry into the game begins: the next hero-list reply is the whole roster.
    void beginEntry() { entryPending_ = true; }

    // Applies a hero-list reply (records by slot).
    void updateHeroList(const std::map<int32_t, protocol::hero::HeroDetailMessage>& heroList);
    // Keeps the equipment ids of a ten-visit reply.
    void tenVisitSuccess(const protocol::hero::RecruitHeroMessage& message);

    std::vector<HeroPtr> getAllHeros() const;
    std::vector<HeroPtr> getAllRecruitHeros() const;
    HeroPtr getHeroByID(int32_t id) const;
    // Equipment id -> 1, of the latest ten-visit reply.
    const std::map<int32_t, int32_t>& equipDict() const { return equipDict_; }

    // Logout: no heroes.
    void CleanUp();

private:
    HeroDataCache() = default;

    std::array<HeroPtr, SLOT_COUNT> slots_{};
    // The id each filled slot is keyed under in byID_.
    std::array<int32_t, SLOT_COUNT> slotKeys_{};
    std::unordered_map<int32_t, HeroPtr> byID_;
    std::map<int32_t, int32_t> equipDict_;
    bool entryPending_ = false;
};

}  // namespace model::hero
