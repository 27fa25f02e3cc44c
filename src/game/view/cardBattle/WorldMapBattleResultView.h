#pragma once
// The detail drawing of one world-map report, drawn once into a picture by its row: the win or
// loss background, the attack or defence title with the enemy's full name and the cell, the time,
// the soldiers lost and the resources won or lost.
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/cardBattle/WorldMapBattleReportMessage.h"

namespace view::cardBattle {

class WorldMapBattleResultView : public rt::Sprite {
public:
    static constexpr const char* SKIN = "WorldMapBattleResultInfoSkin";
    using Report = std::shared_ptr<const protocol::cardBattle::WorldMapBattleReportMessage>;

    explicit WorldMapBattleResultView(const Report& report);

    const std::shared_ptr<rt::Bitmap>& background() const { return background_; }
    const std::shared_ptr<rt::TextField>& txTitle() const { return txTitle_; }
    const std::shared_ptr<rt::TextField>& txTime() const { return txTime_; }
    const std::shared_ptr<rt::TextField>& txResourceGet() const { return txResourceGet_; }
    const std::shared_ptr<rt::Sprite>& lostUnits() const { return lostUnits_; }
    const std::shared_ptr<rt::Sprite>& resources() const { return resources_; }

private:
    std::shared_ptr<rt::Bitmap> background_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txTitle_, txTime_, txResourceGet_;
    std::shared_ptr<rt::Sprite> lostUnits_, resources_;
};

}  // namespace view::cardBattle
