/*
 * Lays out the picture-and-number strips of the battle report rows and composes their texts. Both
 * drawing functions empty the box and then move a running x from left to right, so an entry that
 * is left out takes no room. Nothing is kept between calls, and a text or name that cannot be
 * found becomes an empty string.
 */
#include "view/cardBattle/BattleResultParts.h"

#include <algorithm>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "com/mirastel/utils/DateTool.h"
#include "enum/BattleResultEnum.h"
#include "enum/ResourceEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/social/FriendDataCache.h"
#include "model/social/PlayerVo.h"
#include "platform/display/Bitmap.h"
#include "view/unit/UnitIcon.h"

namespace view::cardBattle {
namespace {
void replaceFirst(std::string& s, const std::string& from, const std::string& to) {
    auto at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
}

std::shared_ptr<rt::Bitmap> digits(int64_t value) {
    return std::make_shared<rt::Bitmap>(com::mirastel::utils::BitmapNumeric::generate(std::to_string(value)));
}
}  // namespace

void BattleResultParts::drawLostUnits(rt::Sprite& box, const std::array<int32_t, 5>& counts,
                                      const std::array<int32_t, 5>& ids) {
    box.removeChildren();
    double x = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        // An id of 0 is a position without a unit. Both skips come before x is advanced, so the
        // next entry closes up, and counts[i] still belongs to ids[i].
        if (ids[i] == 0) continue;
        auto row = managers::ConfigDataCache::getInstance()->getUnitByID(ids[i]);
        if (!row) continue;
        auto icon = std::make_shared<unit::UnitIcon>();
        icon->setIcon(row->animation);
        icon->setLevel(row->level);
        icon->setScaleX(UNIT_SCALE);
        icon->setScaleY(UNIT_SCALE);
        icon->setX(x);
        box.addChild(icon);
        x += unit::UnitIcon::PICTURE_WIDTH * UNIT_SCALE;
        auto count = digits(counts[i]);
        count->setX(x);
        // Centres the digits on the scaled picture, using its width as its height too.
        count->setY((unit::UnitIcon::PICTURE_WIDTH * UNIT_SCALE - com::mirastel::utils::BitmapNumeric::NUMBER_HEIGHT) / 2);
        box.addChild(count);
        x += count->width() + GAP;
    }
}

void BattleResultParts::drawResources(rt::Sprite& box, int32_t food, int32_t stone, int32_t gold, int32_t diamond) {
    using enums::ResourceEnum;
    box.removeChildren();
    double x = 0;
    const std::pair<int32_t, int32_t> entries[] = {
        {ResourceEnum::FOOD, food}, {ResourceEnum::STONE, stone}, {ResourceEnum::GOLDCOIN, gold}, {ResourceEnum::DIAMOND, diamond}};
    for (const auto& [kind, amount] : entries) {
        // Drops zero as well as negative amounts, so a loss has to be passed in as a positive
        // number.
        if (amount <= 0) continue;
        auto number = digits(amount);
        auto icon = std::make_shared<rt::Bitmap>(ResourceEnum::getResourceIcon(kind));
        number->setX(x);
        icon->setX(x + number->width());
        // Both parts are centred on the taller one: with an icon 40 high and digits 30 high, the
        // digits sit at y 5 and the icon at y 0.
        const double h = std::max(icon->height(), number->height());
        number->setY((h - number->height()) / 2);
        icon->setY((h - icon->height()) / 2);
        box.addChild(number);
        box.addChild(icon);
        x = icon->x() + icon->width() + GAP;
    }
}

std::string BattleResultParts::title(int32_t id, const std::string& playerName, int32_t result) {
    std::string text = managers::LanguageManager::getInternalString(id).value_or("");
    replaceFirst(text, "{playerName}", playerName);
    replaceFirst(text, "{result}", enums::BattleResultEnum::getResultName(result).value_or(""));
    return text;
}

std::string BattleResultParts::time(int32_t battleTime) {
    // Reading the value as unsigned keeps times past 2147483647 seconds positive, and widening
    // before the multiplication keeps the milliseconds from overflowing: 3000000000 seconds,
    // stored as -1294967296, become 3000000000000.
    return com::mirastel::utils::DateTool::getString(static_cast<int64_t>(static_cast<uint32_t>(battleTime)) * 1000);
}

std::string BattleResultParts::playerName(int32_t playerID) {
    auto player = model::social::FriendDataCache::getInstance()->getPlayerByID(playerID);
    return player ? player->name : std::string();
}

}  // namespace view::cardBattle
