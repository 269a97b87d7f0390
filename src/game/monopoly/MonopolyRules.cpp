/*
 * Answers the board's questions from the config tables and the arguments alone, keeping no state.
 * The view asks it for cell marks and pictures while drawing, for the legs of a walk after a
 * throw, and for gains and their lines at the landing.
 */
#include "game/monopoly/MonopolyRules.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "game/monopoly/MonopolyTexts.h"
#include "util/ColorTools.h"

namespace game::monopoly {
namespace {

/// The pictures of the four colour marks; the red one is frame 5.
constexpr std::array kColorFrames{"color_1.png", "color_2.png", "color_3.png", "color_5.png"};

}  // namespace

int maxCell() {
    return config::MonopolyData.monopoly.max_cell.value;
}

// A plain number is a colour without a monster; a list means a monster, and its first element is
// the colour.
std::optional<CellMark> cellMark(const config::MonopolyRoute& route, int cell) {
    const auto found = route.find(fmt::format("cell_{}", cell));
    if (found == route.end()) return std::nullopt;
    const Value& value = found->second;
    if (value.isNumber()) return CellMark{.color = static_cast<int>(value.asNumber()), .monster = false};
    const std::vector<Value> list = value.elements();
    if (list.empty() || !list.front().isNumber()) return std::nullopt;
    return CellMark{.color = static_cast<int>(list.front().asNumber()), .monster = true};
}

std::optional<std::string> colorFrame(int mark) {
    if (mark < 1 || mark > static_cast<int>(kColorFrames.size())) return std::nullopt;
    // Marks count from 1 and the array from 0, so mark 4 reads index 3, "color_5.png".
    return kColorFrames[static_cast<size_t>(mark - 1)];
}

Walk walkOf(int start, int goal) {
    const int last = maxCell();
    start = std::clamp(start, 0, last);
    // From 3 to 6 the legs are 4, 5 and 6. From 6 to 6 or back to 2 there are none, and the piece
    // is put on the goal.
    if (goal <= start || goal > last) {
        const int placed = std::clamp(goal, 0, last);
        return {.legs = {}, .goal = placed, .walks = false};
    }
    Walk walk{.goal = goal};
    for (int cell = start + 1; cell <= goal; ++cell) walk.legs.push_back(cell);
    return walk;
}

// The pointer leads into the config table's row; the caller does not own it.
const config::ItemAmount* firstGain(int rewardId) {
    const config::MonopolyRewardRow* row = config::MonopolyData.reward.find(rewardId);
    return row && !row->gain.empty() ? &row->gain.front() : nullptr;
}

config::Gains lapReward(const std::vector<proto::MonopolyReward>& rewards) {
    if (rewards.empty()) return {};
    const config::MonopolyRewardRow* row = config::MonopolyData.reward.find(rewards.front().rew_id);
    return row ? row->gain : config::Gains{};
}

std::optional<std::string> gainLine(const config::ItemAmount& gain) {
    const config::ItemRow* item = config::ItemData.DATA1.find(gain.base_id);
    if (!item) return std::nullopt;
    return config::lang.format(MonopolyTexts::kRewardLine,
                               std::string(util::ColorTools::GetColorByQuantity(item->color)), item->name, gain.num);
}

bool hasRedPoint(int64_t dice, std::optional<int> cycles) {
    // An empty lap count compares unequal to the maximum, so the dot then depends on the dice
    // alone.
    return dice > 0 && cycles != config::MonopolyData.monopoly.max_cycles.value;
}

}  // namespace game::monopoly
