/*
 * Builds the role creation window from its skin and keeps the selected portrait, its gender tab
 * and the shared head id in step. A tab press runs showBoys or showGirls, which swap the visible
 * portraits and end in pick; a portrait press goes straight to pick, which moves the selection and
 * writes the id. Enter reads the name from the text field, the gender from male_ and the head id
 * back from the cache, so a pick has to come before it; the constructor sees to that by ending in
 * showBoys.
 */
#include "view/login/RegisterWin.h"

#include <array>
#include <cmath>
#include <random>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "controller/LoginController.h"
#include "controller/StatisticsController.h"
#include "controller/WordFilterController.h"
#include "managers/LanguageManager.h"
#include "model/login/LoginDataCache.h"
#include "platform/RandomSeed.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"

namespace view::login {
namespace {

using com::mirastel::components::button::pushButtonFromSkin;

void setHead(int id) { model::login::LoginDataCache::getInstance()->headID = id; }

}  // namespace

RegisterWin::RegisterWin() : FullScreenWin("RegisterWin") {
    skin = rt::SkinLibrary::build(SKIN);
    skin->setMouseEnabled(false);
    addChild(skin);
    for (const char* name : {"bg", "txTitle", "txNameLabel", "mcNameFrame"})
        rt::SkinLibrary::child<rt::DisplayObject>(*skin, name)->setMouseEnabled(false);
    txName = rt::SkinLibrary::child<rt::TextField>(*skin, "txName");
    txName->setRestrict(std::string(controller::WordFilterController::NAME_RESTRICT));
    txName->setMaxChars(MAX_NAME_CHARS);
    pbRollName = pushButtonFromSkin(*skin, "pbRollName");
    tbBoy = pushButtonFromSkin(*skin, "tbBoy");
    tbGirl = pushButtonFromSkin(*skin, "tbGirl");
    boy1 = pushButtonFromSkin(*skin, "boy1");
    boy2 = pushButtonFromSkin(*skin, "boy2");
    boy3 = pushButtonFromSkin(*skin, "boy3");
    girl1 = pushButtonFromSkin(*skin, "girl1");
    girl2 = pushButtonFromSkin(*skin, "girl2");
    girl3 = pushButtonFromSkin(*skin, "girl3");
    pbEnter = pushButtonFromSkin(*skin, "pbEnter");
    pbEnter->setCooldownTime(ENTER_COOLDOWN);

    // The engine sits behind a shared pointer so that the non-mutable lambda can advance it and
    // copies of the function draw from one sequence instead of each repeating it.
    random = [engine = std::make_shared<std::mt19937>(rt::randomSeed())] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
    };

    const auto on = [this](const PushButtonPtr& control, std::function<void()> action) {
        control->addEventListener(rt::MouseEvent::CLICK, this, "on" + control->name(),
                                  [action = std::move(action)](rt::Event&) { action(); });
    };
    on(tbBoy, [this] { showBoys(); });
    on(tbGirl, [this] { showGirls(); });
    for (const auto& portrait : {boy1, boy2, boy3, girl1, girl2, girl3}) {
        // The portrait stores this listener, so a shared pointer captured here would make the
        // button keep itself alive.
        std::weak_ptr<com::mirastel::components::button::PushButton> weak = portrait;
        on(portrait, [this, weak] {
            if (auto p = weak.lock()) pick(p);
        });
    }
    on(pbRollName, [this] { rollName(); });
    on(pbEnter, [this] { onEnter(); });
    // Each showing writes the shown portrait's head id, which a logout in between set to 0.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAddedToStage", [this](rt::Event& e) {
        // Only the window's own arrival counts, not an event whose target is a child.
        if (e.target() != static_cast<rt::EventDispatcher*>(this)) return;
        for (const auto& portrait : {boy1, boy2, boy3, girl1, girl2, girl3})
            if (portrait->visible() && portrait->selected()) setHead(headIdOf(portrait->name()));
    });
    showBoys();
}

// Matches the control names in the skin exactly; a renamed portrait would fall through to 0, the
// value a logout leaves.
int RegisterWin::headIdOf(const std::string& portrait) {
    if (portrait == "boy1") return 5;
    if (portrait == "boy2") return 3;
    if (portrait == "boy3") return 1;
    if (portrait == "girl1") return 4;
    if (portrait == "girl2") return 2;
    if (portrait == "girl3") return 6;
    return 0;
}

// The girls are deselected here because pick clears the selection within one gender only. Each
// press of the tab goes back to boy2, head id 3, even if another boy was chosen before.
void RegisterWin::showBoys() {
    male_ = true;
    tbBoy->setSelected(true);
    tbGirl->setSelected(false);
    for (const auto& girl : {girl1, girl2, girl3}) {
        girl->setVisible(false);
        girl->setSelected(false);
    }
    for (const auto& boy : {boy1, boy2, boy3}) boy->setVisible(true);
    pick(boy2);
}

// Mirrors showBoys and ends on girl2, head id 2.
void RegisterWin::showGirls() {
    male_ = false;
    tbGirl->setSelected(true);
    tbBoy->setSelected(false);
    for (const auto& boy : {boy1, boy2, boy3}) {
        boy->setVisible(false);
        boy->setSelected(false);
    }
    for (const auto& girl : {girl1, girl2, girl3}) girl->setVisible(true);
    pick(girl2);
}

void RegisterWin::pick(const PushButtonPtr& portrait) {
    const bool boy = portrait == boy1 || portrait == boy2 || portrait == boy3;
    const std::array<PushButtonPtr, 3> sameGender = boy ? std::array{boy1, boy2, boy3} : std::array{girl1, girl2, girl3};
    for (const auto& other : sameGender) other->setSelected(other == portrait);
    setHead(headIdOf(portrait->name()));
}

// Scales the draw and rounds up: 0.001 gives 0.65 and so entry 1, 0.5 gives entry 325. The upper
// bound matters only for a replaced random that returns more than 1.
int RegisterWin::drawEntry() {
    // A draw of exactly 0 would name entry 0, which the file does not have.
    const int n = static_cast<int>(std::ceil(random() * NAME_COUNT));
    return n < 1 ? 1 : n > NAME_COUNT ? NAME_COUNT : n;
}

void RegisterWin::rollName() {
    int a = drawEntry();
    int b = drawEntry();
    // Draws both numbers again until they differ, so no name is one entry doubled. A replacement
    // for random has to vary, or the loop does not end.
    while (a == b) {
        a = drawEntry();
        b = drawEntry();
    }
    const auto text = [](int id) { return managers::LanguageManager::getStringFromFile(NAME_FILE, id).value_or(""); };
    txName->setText(text(a) + text(b));
}

// The creation request carries only the name and the head id; the gender flag goes to the
// statistics alone.
void RegisterWin::onEnter() {
    auto* statistics = controller::StatisticsController::getInstance();
    statistics->setGender(male_);
    statistics->setName(txName->text());
    controller::LoginController::getInstance()->createRole(txName->text(), model::login::LoginDataCache::getInstance()->headID);
}

}  // namespace view::login
