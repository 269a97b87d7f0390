#include "support/Scenario.h"

#include <filesystem>

#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "game/base/BaseView.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "sys/ModuleManager.h"

namespace support {
namespace {

/// The button that unfolds the function menu, and the longest that its icons take to fan out.
constexpr std::string_view kMenuSwitch = "basicOpenButton";
constexpr double kMenuFanSeconds = 1;

}  // namespace

void Scenario::shot(std::string_view name) {
    if (!shotFolder()) return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::create_directories(shotFolder());
    const std::string file = fmt::format("{}--{}.{}.png", name, test.test_suite_name(), test.name());
    screenshot().savePng(std::filesystem::path(shotFolder()) / engine::replaceAll(file, "/", "-"));
}

void Scenario::shootOpenViews() {
    if (!shotFolder() || !sys::ModuleManager::instance) return;
    const auto& views = sys::ModuleManager::instance->getOpenViews();
    for (const game::BaseView* view : views) {
        const bool isNew = _shotViews.emplace(view->getUIName()).second;
        if (isNew || view == views.back()) shot(view->getUIName());
    }
}

void Scenario::tapFunction(std::string_view atom) {
    // The advancement lines share one button, which opens its own first line rather than the one named.
    if (const std::string_view button = game::FuncOpenConfig::buttonAtomOf(atom); button != atom)
        engine::fail("{} has no button of its own: tap {}, whose window shows each of its lines", atom, button);
    if (!isShown(atom)) {
        // A button of the function menu stands folded away with it, whether or not the menu's own button may stand in
        // for it elsewhere: unfold the menu, and wait for the button to come to rest.
        const game::FuncOpenEntry* entry = game::FuncOpenConfig::find(atom);
        const bool inMenu =
            entry && (entry->button == game::FuncButton::Menu || entry->button == game::FuncButton::MenuOrSwitch);
        engine::Node* opener = inMenu ? findNode(kMenuSwitch) : game::FuncOpenConfig::findButton(atom, true);
        if (!opener || !opener->isVisibleInTree())
            engine::fail("the main screen shows no {}: {}", atom, describeScreen());
        tap(*opener);
        if (inMenu) {
            runUntil([&] { return isShown(atom) && !find(atom).hasActions(); }, kMenuFanSeconds);
        } else {
            settle();
        }
    }
    tap(atom);
}

}  // namespace support
