#pragma once
// A building type's next-level preview inside the upgrade confirmation. The panels and the
// members the window calls come with that window; the city vocabulary only hands them out.
namespace interfaces {

class IUpgradeDetailInfo {
public:
    virtual ~IUpgradeDetailInfo() = default;
};

}  // namespace interfaces
