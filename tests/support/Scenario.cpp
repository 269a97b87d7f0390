#include "support/Scenario.h"

#include <filesystem>

#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "game/base/BaseView.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "sys/ModuleManager.h"

namespace support {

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
    if (!isShown(atom)) {
        engine::Node* menu = game::FuncOpenConfig::findButton(atom, true);
        if (!menu || !menu->isVisibleInTree()) engine::fail("the main screen shows no {}: {}", atom, describeScreen());
        tap(*menu);
        settle();
    }
    tap(atom);
}

}  // namespace support
