#pragma once
// The music tracks: file names under "app:/music/" (without ".mp3").
#include <array>

namespace enums {

class MusicEnum {
public:
    static constexpr const char* BATTLE = "battle";
    static constexpr const char* BOSS_BATTLE = "bossBattle";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* MAIN_CITY = "mainCity";
    static constexpr const char* READ_STORY = "readStroy";

    static constexpr std::array<const char*, 5> ALL = {BATTLE, BOSS_BATTLE, LOGIN, MAIN_CITY, READ_STORY};
};

}  // namespace enums
