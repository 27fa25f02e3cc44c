#pragma once
// Hands every building type's info panel and upgrade preview to BuildingEnum.
namespace view::build {

class BuildingPanels {
public:
    // Registers one info panel per type and port flag and one preview per type; again after a
    // reset of BuildingEnum's tables.
    static void registerAll();
};

}  // namespace view::build
