// What each board of the rank window shows: its tab, its column titles, what goes into its columns and its power, and
// how the stage of a growth line is named and written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/rank/RankModel.h"

namespace config {
struct GrownStep;
}

namespace game {

struct RankTab {
    int board = 0;
    std::string_view image;  ///< The caption is this followed by "_n.png".
    int col3Title = 0;
    int col4Title = 0;
    int infoTab = 1;  ///< The other player's window opens on this of the tabs unlocked.
    /// A jump that must be possible for the tab to show; none for the tabs that always show.
    std::optional<std::pair<int, int>> condition;
};

namespace RankRules {

inline constexpr int kFirstTab = 1;

/// Null for a board that has no tab.
const RankTab* findTab(int board);
/// The tabs whose condition holds now.
std::vector<const RankTab*> shownTabs();

bool isGrowthLine(int board);
/// The stage of a growth-line board's entry; null when the line's table lacks it.
const config::GrownStep* findStage(int board, int64_t stage);

/// The board's two columns after the name.
std::vector<std::string> columnsOf(int board, const proto::RankRecord& entry);
/// The number that the power widget shows.
int64_t powerOf(int board, const proto::RankRecord& entry);
/// The stage name one character a line, split by code point.
std::string verticalName(std::string_view name);

}  // namespace RankRules
}  // namespace game
