// The panels of the hall's activities tab, one for each activity key, which register from their own sources:
//
//     const MarryActivityRegistration<ChildView> kPanel("child", "res/newui/marry/childHead.csprite");
//
// The keys are "gouliang" (the show-love packets, `DogFoodView`), "fuben" (the couple dungeon, `MarryFubenView`),
// "child" (`ChildView`) and "toy" (`ToyView`). A panel is a template that the tab opens without a parameter, puts
// under its root and closes when another activity is chosen or the tab closes.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/UITemplate.h"
#include "sys/Registry.h"

namespace game {

struct MarryActivityPanel {
    std::string key;
    engine::Owned<UITemplate> (*make)();
    std::string sheet;
};

namespace MarryActivityPanels {

/// A new panel of the key, by its newest registration, not open yet; none for a key that no panel has registered.
engine::Owned<UITemplate> make(std::string_view key);
/// The sheets that the registered panels draw from, which the tab loads for them.
std::vector<std::string> sheets();
/// Whether the key is one of the four activities.
bool isActivity(std::string_view key);

}  // namespace MarryActivityPanels

template <std::derived_from<UITemplate> Panel>
struct MarryActivityRegistration : sys::Registration<MarryActivityPanel> {
    MarryActivityRegistration(std::string_view key, std::string_view sheet,
                              std::source_location where = std::source_location::current())
        : Registration(where, std::string(key), &makePanel, std::string(sheet)) {}

private:
    static engine::Owned<UITemplate> makePanel() { return engine::Owned<UITemplate>(create<Panel>()); }
};

}  // namespace game
