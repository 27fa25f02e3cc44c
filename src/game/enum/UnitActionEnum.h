#pragma once
// The actions of a unit sheet and their frame counts.
namespace enums {

class UnitActionEnum {
public:
    static constexpr int ATTACK = 1;
    static constexpr int RUN = 2;
    static constexpr int DIE = 3;
    static constexpr int MAX_ACTION = 3;

    static constexpr int getFrameCount(int action) {
        switch (action) {
            case ATTACK: return 8;
            case RUN: return 8;
            case DIE: return 1;
            default: return 0;
        }
    }
};

}  // namespace enums
