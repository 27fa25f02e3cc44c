#pragma once
// A building type's info panel inside the building window. The panels and the members the window
// calls come with the building window; the city vocabulary only hands the panels out.
namespace interfaces {

class IBuildingDetailInfo {
public:
    virtual ~IBuildingDetailInfo() = default;
};

}  // namespace interfaces
