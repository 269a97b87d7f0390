/*
 * Holds the fixed table of tabs and the rules that turn a rank record into what the window shows.
 * A board's number decides everything: it finds the tab's row, tells growth lines from the other
 * boards, and settles what `val1` and `val2` mean. Nothing is stored between calls, so tab
 * conditions are tested afresh each time.
 */
#include "game/rank/RankRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/cfg/GGrownData.h"
#include "data/cfg/GrownLineData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Strings.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/rank/RankTexts.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using namespace RankTexts;
constexpr int kScreenJump = 2;  ///< A jump to a feature's screen.
constexpr int kFeatureJump = 1;
constexpr int kTowerLobby = 52;

constexpr int lineTitle(int line, int column) {
    return kFirstLineTitle + (line - 1) * 2 + column;
}

// The order here is the order of the tabs on screen. The level row must stay and carry no
// condition, because the window falls back to board 1 and uses its row without a null check. The
// flower boards have no row, so `findTab` gives null for them.
const std::array kRankRulesTabs = {
    RankTab{RankListType::kLevel, "lev", kGuildTitle, kLevelTitle, 1, std::nullopt},
    RankTab{RankListType::kPower, "fight", kGuildTitle, kPowerTitle, 1, std::nullopt},
    RankTab{3, "tap_text_1", lineTitle(1, 0), lineTitle(1, 1), 2, std::pair{kScreenJump, 2001}},
    RankTab{4, "tap_text_2", lineTitle(2, 0), lineTitle(2, 1), 3, std::pair{kScreenJump, 2002}},
    RankTab{5, "tap_text_3", lineTitle(3, 0), lineTitle(3, 1), 4, std::pair{kScreenJump, 2003}},
    RankTab{6, "tap_text_4", lineTitle(4, 0), lineTitle(4, 1), 5, std::pair{kScreenJump, 2005}},
    RankTab{7, "tap_text_5", lineTitle(5, 0), lineTitle(5, 1), 6, std::pair{kScreenJump, 2006}},
    RankTab{8, "tap_text_6", lineTitle(6, 0), lineTitle(6, 1), 7, std::pair{kScreenJump, 2007}},
    RankTab{9, "tap_text_7", lineTitle(7, 0), lineTitle(7, 1), 8, std::pair{kScreenJump, 2051}},
    RankTab{RankListType::kTower, "PataFuben", kTowerTitle, kPowerTitle, 1, std::pair{kFeatureJump, kTowerLobby}},
    RankTab{RankListType::kCharm, "tap_text_11", kGuildTitle, kCharmTitle, 1, std::nullopt},
};

std::string guildOf(const proto::RankRecord& entry) {
    return entry.g_name.empty() ? config::lang[kNoGuild] : entry.g_name;
}

}  // namespace

const RankTab* RankRules::findTab(int board) {
    const auto* tab = std::ranges::find(kRankRulesTabs, board, &RankTab::board);
    return tab != kRankRulesTabs.end() ? tab : nullptr;
}

std::vector<const RankTab*> RankRules::shownTabs() {
    std::vector<const RankTab*> shown;
    for (const RankTab& tab : kRankRulesTabs) {
        if (!tab.condition || FuncOpenCtrl::checkCondition(tab.condition->first, tab.condition->second)) {
            // The pointers lead into the static table, so they stay valid after the list is gone.
            shown.push_back(&tab);
        }
    }
    return shown;
}

bool RankRules::isGrowthLine(int board) {
    return board >= RankListType::kFirstGrowthLine && board <= RankListType::kLastGrowthLine;
}

const config::GrownStep* RankRules::findStage(int board, int64_t stage) {
    if (!isGrowthLine(board)) return nullptr;
    const config::GrownLineRow* line = config::GGrownData.DATA1.find(board - RankListType::kFirstGrowthLine + 1);
    const config::GrownSteps* steps = line ? config::findGrownSteps(line->cfg_c_module) : nullptr;
    // The range is tested before the cast, since narrowing could turn a huge stage into a valid
    // one: 4294967297 would become 1.
    if (!steps || stage < 1 || stage > std::numeric_limits<int>::max()) return nullptr;
    return steps->find(static_cast<int>(stage));
}

std::vector<std::string> RankRules::columnsOf(int board, const proto::RankRecord& entry) {
    if (isGrowthLine(board)) {
        const config::GrownStep* stage = findStage(board, entry.val1);
        // A stage that the table lacks leaves the name blank but still shows its number.
        return {stage ? stage->name : "", std::to_string(entry.val1)};
    }
    switch (board) {
        case RankListType::kLevel: return {guildOf(entry), util::Tools::convertStepLev(entry.val1)};
        // The tower has no guild column; its second value is the power, as its title says.
        case RankListType::kTower: return {std::to_string(entry.val1), std::to_string(entry.val2)};
        default: return {guildOf(entry), std::to_string(entry.val1)};
    }
}

int64_t RankRules::powerOf(int board, const proto::RankRecord& entry) {
    // The power board ranks by power, so it stands in `val1`; the other boards carry it in `val2`.
    return board == RankListType::kPower ? entry.val1 : entry.val2;
}

// Takes one code point off the front per round, so a character of several bytes is never split.
// The break goes before each character but the first: "abc" becomes "a\nb\nc" with none at the
// end, and an empty name stays empty.
std::string RankRules::verticalName(std::string_view name) {
    std::string lines;
    while (!name.empty()) {
        if (!lines.empty()) lines += '\n';
        engine::appendUtf8(lines, engine::popCodePoint(name));
    }
    return lines;
}

}  // namespace game
