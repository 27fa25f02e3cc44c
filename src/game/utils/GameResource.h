#pragma once
// The pictures of the built-in asset library, one shared bitmap per full class name. Callers show
// the pixel data (in bitmaps of their own) and never change it.
#include <map>
#include <optional>
#include <string>

#include "platform/display/BitmapData.h"

namespace utils {

class GameResource {
public:
    static constexpr const char* BUILD_LANDSCAPE_CLASS = "com.mirastel.ui.build.BuildingLandscape";
    static constexpr const char* RACE_BORDER_CLASS = "com.mirastel.ui.hero.RaceBorder";
    static constexpr const char* HERO_IMG_CLASS = "com.mirastel.ui.hero.";
    static constexpr const char* HERO_HEADIMG_CLASS = "com.mirastel.ui.hero.head.";
    static constexpr const char* HERO_BATTLE_HEAD_CLASS = "com.mirastel.ui.hero.head2.";
    static constexpr const char* SKILL_ICON_CLASS = "com.mirastel.ui.skill.SkillIcon";
    static constexpr const char* UNIT_ICON_CLASS = "com.mirastel.ui.unit.UnitIcon";
    static constexpr const char* EQUIP_ICON_CLASS = "com.mirastel.ui.equip.icon.";
    static constexpr const char* POTION_ICON_CLASS = "com.mirastel.ui.potion.Power";
    static constexpr const char* REWARD_ICON_CLASS = "com.mirastel.ui.reward.icon.";
    static constexpr const char* DUTY_ICON_CLASS = "com.mirastel.ui.duty";
    static constexpr const char* MISSION_ICON_CLASS = "com.mirastel.ui.mission";
    static constexpr const char* SHOPITEM_ICON_CLASS = "com.mirastel.ui.shop.ShopProduct";
    static constexpr const char* VIP_CARD_ICON_CLASS = "com.mirastel.ui.vip.";
    static constexpr const char* NPC_IMG_CLASS = "com.mirastel.ui.npc.NpcImg";
    static constexpr const char* STORY_BG_CLASS = "com.mirastel.ui.story.StoryBackground";
    static constexpr const char* COPYSCENE_CLOUD_CLASS = "com.mirastel.ui.army.CopySceneCloud";
    static constexpr const char* COPYSCENE_TERRAIN = "com.mirastel.ui.copy.Terrain";
    static constexpr const char* PLAYER_CHAT_HEAD = "com.mirastel.ui.chat.PlayerHead";
    static constexpr const char* ALLIANCE_ICON_CLASS = "com.mirastel.ui.alliance.AllianceIcon";
    static constexpr const char* TERRAIN_CLASS = "com.mirastel.map.MapAsset";

    // The bitmap of the class with that full name; null for no name, a class that is not a bitmap
    // (a skin), an unknown class or a name that could leave the asset folder.
    static rt::BitmapDataPtr getBitmapResource(const std::optional<std::string>& className);
    static rt::BitmapDataPtr getResourceByID(const std::string& prefix, int id);
    static rt::BitmapDataPtr getResourceByName(const std::string& prefix, const std::string& name);

    // Test-only.
    static void resetForTests() { classBmpCache.clear(); }

private:
    static inline std::map<std::string, rt::BitmapDataPtr> classBmpCache;
};

}  // namespace utils
