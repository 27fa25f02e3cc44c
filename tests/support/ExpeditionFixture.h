#pragma once
// The expedition window of the wide layout on the hero view stage, with 80 story copies in one
// preCopy chain (copy n costs 5 stamina and has monster 7 as its boss), the king row of level 1,
// and helpers for copy progress, armies and the bag. Clicks go through the stage's hit test.
#include <initializer_list>
#include <memory>
#include <vector>

#include "support/HeroViewFixture.h"
#include "view/army/ExpeditionWinBase.h"
#include "view/army/StoryCopyPage.h"

namespace testsupport {

class ExpeditionTest : public HeroViewTest {
protected:
    void SetUp() override;

    view::army::ExpeditionWinBase& window() const;
    view::army::StoryCopyPage& page() const { return *window().storyCopyPage(); }
    // Opens the window on the main game layer.
    void openWindow();
    void finish(std::initializer_list<int32_t> copies);
    // Army `index` holding heroes 1..n of the roster (recruited on first use), each with `units`.
    void army(int32_t index, int n, int32_t status, int32_t units = 10);
    // `n` items in the bag.
    void fillBag(int n);
    // The copy's mark on the stage, tapped at its centre.
    void tapCopy(int id);

    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
};

}  // namespace testsupport
