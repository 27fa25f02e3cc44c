#pragma once
// Item qualities (EquipTypeVo.quality) with their name colours, icon backgrounds and stone-quality
// names. A value outside 0 to 4 has none of them (colour 0x000000).
#include <cstdint>
#include <optional>
#include <string>

namespace enums {

class EquipQualityEnum {
public:
    static constexpr int32_t WHITE = 0;
    static constexpr int32_t GREEN = 1;
    static constexpr int32_t BLUE = 2;
    static constexpr int32_t PURPLE = 3;
    static constexpr int32_t ORANGE = 4;

    static constexpr const char* STONE_QUALITY_FILE = "StoneQuality";
    // The text colour of a quality (0xRRGGBB); 0x000000 for any other value.
    static constexpr uint32_t getEquipColor(int32_t quality) {
        switch (quality) {
            case WHITE: return 0xFFFFFF;
            case GREEN: return 0x00FF00;
            case BLUE: return 0x0000FF;
            case PURPLE: return 0xFF00FF;
            case ORANGE: return 0xFFFF00;
            default: return 0x000000;
        }
    }
    // The asset-library class of the icon background of a quality; none outside 0 to 4.
    static std::optional<std::string> getIconBackground(int32_t quality) {
        static constexpr const char* backgrounds[] = {
            "com.mirastel.ui.EquipIconWhite", "com.mirastel.ui.EquipIconGreen", "com.mirastel.ui.EquipIconBlue",
            "com.mirastel.ui.EquipIconPurple", "com.mirastel.ui.EquipIconOrange"};
        if (quality < WHITE || quality > ORANGE) return std::nullopt;
        return std::string(backgrounds[quality]);
    }
    // The stone-quality name: line quality + 1 of "StoneQuality.txt"; none outside 0 to 4.
    static std::optional<std::string> getStoneQuality(int32_t quality);
};

}  // namespace enums
