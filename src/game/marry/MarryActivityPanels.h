// The panels of the hall's activities tab, one for each activity key, which register from their own sources:
//
//     const MarryActivityRegistration<ChildView> kPanel("child", "res/newui/marry/childHead.csprite");
//
// The keys are "gouliang" (the show-love packets, `DogFoodView`), "fuben" (the couple dungeon, `MarryFubenView`),
// "child" (`ChildView`) and "toy" (`ToyView`). A panel is a template that the tab opens without a parameter, puts
// under its root and closes when another activity is chosen or the tab closes.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/UITemplate.h"

namespace game {

class MarryActivityPanels {
public:
    using Maker = engine::Owned<UITemplate> (*)();

    static void add(std::string_view key, Maker maker, std::string_view sheet);
    /// Takes the key's panel away again.
    static void remove(std::string_view key);
    /// A new panel of the key, not open yet; none for a key that no panel has registered.
    static engine::Owned<UITemplate> make(std::string_view key);
    /// The sheets that the registered panels draw from, which the tab loads for them.
    static std::vector<std::string> sheets();
    /// Whether the key is one of the four activities.
    static bool isActivity(std::string_view key);

private:
    struct Entry {
        Maker maker;
        std::string sheet;
    };
    static std::map<std::string, Entry, std::less<>>& entries();
};

template <std::derived_from<UITemplate> Panel>
struct MarryActivityRegistration {
    MarryActivityRegistration(std::string_view key, std::string_view sheet) {
        MarryActivityPanels::add(
            key, [] { return engine::Owned<UITemplate>(create<Panel>()); }, sheet);
    }
};

}  // namespace game
