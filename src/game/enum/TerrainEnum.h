#pragma once
// Ground types of the world map's cells and how many picture styles each has.
namespace enums {

class TerrainEnum {
public:
    static constexpr int GRASS = 1;
    static constexpr int OCEAN = 2;
    static constexpr int FOREST = 3;
    static constexpr int MOUNTAIN = 4;
    static constexpr int COAST_TL = 5;
    static constexpr int COAST_TR = 6;
    static constexpr int COAST_BL = 7;
    static constexpr int COAST_BR = 8;
    static constexpr int COAST_T = 9;
    static constexpr int COAST_L = 10;
    static constexpr int COAST_R = 11;
    static constexpr int COAST_B = 12;
    static constexpr int PLAYER_CITY = 13;
    static constexpr int MAX_TERRAIN_TYPE = 13;

    // Picture styles of the type; 0 for a value that is no ground type.
    static int getNumStyleByType(int type);
};

}  // namespace enums
