// The numbers that a new feature picks by hand, each read from the one list that holds it, with the next free one:
//
//     build/debug/bin/quillet-tests --gtest_filter='FreeNumbers.*'
//
// prints them (docs/adding-a-feature.md says what each means). A list that two entries hold at one number fails.
#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "engine/io/Files.h"
#include "game/common/SettlementCtrl.h"
#include "game/guide/GuideTargetCtrl.h"
#include "support/ShippedTables.h"
#include "sys/Registry.h"

namespace {

using Place = config::FunctionButton::Place;

/// The stretches of the function menu's positions, as its panel lays them out (`game/main/BasicPanel.cpp`).
struct Stretch {
    std::string_view name;
    int first;
    int last;
};
// The column has room for three: a fourth would stand under the switch back to the skill bar, which
// FullHud.NoFunctionsButtonCoversAnotherOrLeavesTheScreen refuses.
constexpr std::array kMenuStretches{Stretch{"the bottom row, leftwards from the corner", 1, 19},
                                    Stretch{"the column, upwards from the corner", 20, 22},
                                    Stretch{"the upper row, leftwards", 30, 99}};

/// The texts of src/data/cfg/LangData/ lie below those of the start-up, LangHotData.json.
constexpr int kFirstStartUpText = 9001;

std::string nextAfter(const std::set<int>& taken, int first, int last) {
    int next = first;
    for (const int number : taken) {
        if (number >= first && number <= last) next = std::max(next, number + 1);
    }
    return next > last ? "none, it is full" : "next " + std::to_string(next);
}

TEST(FreeNumbers, EachListGivesItsNextFreeNumberAndHoldsNoneTwice) {
    support::loadShippedTables();
    std::ostringstream out;

    // By their headers, as the tests declare messages of their own too.
    std::set<int> hundreds;
    for (const auto& header : std::filesystem::directory_iterator(engine::findShippedRoot() / "src/data/proto")) {
        const std::string name = header.path().stem().string();
        if (name.starts_with("proto_")) hundreds.insert(std::stoi(name.substr(std::string_view("proto_").size())));
    }
    ASSERT_FALSE(hundreds.empty());
    out << "message hundreds (src/data/proto/proto_NNN.h): the highest is " << *hundreds.rbegin() << ", the next "
        << *hundreds.rbegin() + 1 << "\n";

    std::set<int> texts;
    for (int id = 1; id < kFirstStartUpText; ++id) {
        if (config::lang.find(id)) texts.insert(id);
    }
    ASSERT_FALSE(texts.empty());
    const int textHundred = *texts.rbegin() / 100 + 1;
    out << "text ids (src/data/cfg/LangData/): the highest is " << *texts.rbegin() << "; a new hundred starts at "
        << textHundred * 100 + 1 << ", in LangData/" << textHundred << "00.json\n";

    std::set<int> results;
    for (const game::SettlementScreen* screen : sys::Registry<game::SettlementScreen>::entries()) {
        results.insert(screen->key);
    }
    ASSERT_FALSE(results.empty());
    out << "result screens (SettlementType): the highest registered is " << *results.rbegin() << ", the next "
        << *results.rbegin() + 1 << "\n";

    std::set<int> targets;
    for (const game::GuideTarget* target : sys::Registry<game::GuideTarget>::entries()) targets.insert(target->key);
    ASSERT_FALSE(targets.empty());
    out << "tutorial targets (GuideTarType): the highest announced is " << *targets.rbegin() << ", the next "
        << *targets.rbegin() + 1 << "\n";

    std::map<int, std::string_view> menu;
    for (const auto& [atom, button] : config::FunOpenData.DATA7) {
        if (button.type != Place::BasicPanel) continue;
        const auto [held, isNew] = menu.try_emplace(button.pos, atom);
        EXPECT_TRUE(isNew) << atom << " and " << held->second << " both stand at " << button.pos
                           << " of the function menu, which then orders them by the table";
    }
    std::set<int> menuTaken;
    for (const auto& [pos, atom] : menu) menuTaken.insert(pos);
    out << "function menu positions (FunOpenData.DATA7, type 7):\n";
    for (const Stretch& stretch : kMenuStretches) {
        out << "  " << stretch.name << " (" << stretch.first << " to " << stretch.last
            << "): " << nextAfter(menuTaken, stretch.first, stretch.last) << "\n";
    }
    std::cout << out.str();
    RecordProperty("FreeNumbers", out.str());
}

}  // namespace
