/*
 * Groups the ground types by their number of picture styles; a new type needs a case here, or it
 * counts as having 0 styles.
 */
#include "enum/TerrainEnum.h"

namespace enums {

int TerrainEnum::getNumStyleByType(int type) {
    switch (type) {
        case GRASS:
        case FOREST:
        case MOUNTAIN:
            return 4;
        case OCEAN:
        case COAST_TL:
        case COAST_TR:
        case COAST_BL:
        case COAST_BR:
        case PLAYER_CITY:
            return 1;
        case COAST_T:
        case COAST_L:
        case COAST_R:
        case COAST_B:
            return 2;
        default:
            return 0;
    }
}

}  // namespace enums
