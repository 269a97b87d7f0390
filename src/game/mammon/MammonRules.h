// The god of wealth's rules that need no screen: how a share is written, how a kill task reads, and which section the
// scene panel shows for what the server last told.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/proto/proto_303.h"

namespace game::mammon {

/// A share in hundredths of a percent in its shortest form: 5000 "50%", 4567 "45.67%", 1230 "12.3%".
std::string shareText(int64_t hundredths);

/// The kills of a task against its goal: "(12/200)", or the finished text once the goal is reached.
std::string taskProgress(int kills, int goal);

/// The markup of one task row, whose link is the task's number.
std::string taskRow(int task, std::string_view monsterName, std::string_view progress);

enum class Section { None, Boss, Boys };

/// What the server last told, as the choice between the boss and the boys reads it.
struct SceneState {
    bool boysComing = false;  ///< The count to the boys' coming runs.
    std::optional<proto::U30305> refresh;
    std::optional<proto::U30308> boss;
    std::optional<proto::U30307> surplus;
    int64_t now = 0;
};

/// None while the boys' coming is counted (nothing changes then) or while nothing is known of the boss.
std::optional<Section> chooseSection(const SceneState& state);

/// The boss is down for good and no boy is left: the boss section shows its final state.
bool isOver(const std::optional<proto::U30308>& boss, const std::optional<proto::U30307>& surplus);

}  // namespace game::mammon
