#pragma once
// What both arena pages are, whichever layout built them.
namespace interfaces {

class IArenaPage {
public:
    virtual ~IArenaPage() = default;
};

}  // namespace interfaces
