// Test-only resets of the pop-up menus on players and alliances.
#include "support/ResetRegistry.h"
#include "view/utils/AllianceMenu.h"
#include "view/utils/PlayerMenu.h"

namespace {
testsupport::ResetRegistrar menuReset([] {
    view::utils::PlayerMenu::resetForTests();
    view::utils::AllianceMenu::resetForTests();
});
}  // namespace
