/*
 * Looks up the registered panels by key, where the newest registration of a key wins, and gathers
 * the sheets they need.
 */
#include "game/marry/MarryActivityPanels.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, 4> kActivities{"gouliang", "fuben", "child", "toy"};

using MarryPanels = sys::Registry<MarryActivityPanel>;

}  // namespace

engine::Owned<UITemplate> MarryActivityPanels::make(std::string_view key) {
    const MarryActivityPanel* panel = MarryPanels::findLatest(key);
    return panel ? panel->make() : nullptr;
}

std::vector<std::string> MarryActivityPanels::sheets() {
    std::vector<const MarryActivityPanel*> byKey;
    for (const MarryActivityPanel* panel : MarryPanels::entries()) {
        // An older registration of the same key is passed over, so its sheet is not loaded for a
        // panel that make would not build.
        if (MarryPanels::findLatest(panel->key) == panel) byKey.push_back(panel);
    }
    // Sorting by key makes the result independent of the order of registration. Panels sharing a
    // sheet list it once, and an empty sheet is left out.
    std::ranges::sort(byKey, {}, &MarryActivityPanel::key);
    std::vector<std::string> sheets;
    for (const MarryActivityPanel* panel : byKey) {
        if (!panel->sheet.empty() && std::ranges::count(sheets, panel->sheet) == 0) sheets.push_back(panel->sheet);
    }
    return sheets;
}

bool MarryActivityPanels::isActivity(std::string_view key) {
    return std::ranges::count(kActivities, key) > 0;
}

}  // namespace game
