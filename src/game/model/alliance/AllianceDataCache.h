#pragma once
// The alliances the player knows of; for now the player's own alliance record, which has id 0
// while the player belongs to none.
#include <memory>

#include "model/alliance/AllianceVo.h"
#include "utils/Singleton.h"

namespace model::alliance {

class AllianceDataCache : public utils::Singleton<AllianceDataCache> {
    friend class utils::Singleton<AllianceDataCache>;

public:
    // Never null: an empty record (id 0) before the server named one.
    const std::shared_ptr<AllianceVo>& myAlliance() const { return myAlliance_; }
    void setMyAlliance(std::shared_ptr<AllianceVo> vo) { myAlliance_ = vo ? std::move(vo) : std::make_shared<AllianceVo>(); }

private:
    AllianceDataCache() = default;
    std::shared_ptr<AllianceVo> myAlliance_ = std::make_shared<AllianceVo>();
};

}  // namespace model::alliance
