#pragma once
// The facing of a unit sheet's frames.
namespace enums {

class UnitDirectionEnum {
public:
    static constexpr int RIGHT = 1;
    static constexpr int LEFT = 2;
    static constexpr int MAX_COUNT = 2;
};

}  // namespace enums
