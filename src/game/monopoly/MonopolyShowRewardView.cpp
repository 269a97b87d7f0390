/*
 * Fills a fixed grid of item widgets from the config's reward rows when the window opens, hiding
 * the widgets that have no item.
 */
#include "game/monopoly/MonopolyShowRewardView.h"

#include <fmt/format.h>

#include "data/cfg/MonopolyData.h"
#include "game/bag/ItemRecord.h"
#include "game/common/GameItem.h"

namespace game {
namespace {

constexpr int kRows = 3;
constexpr int kColumns = 4;

}  // namespace

void MonopolyShowRewardView::init() {
    _uiPath = "src/data/ui/monopoly/MonopolyShowRewardUI";
    on("onClickClose", [this] { close(); });
}

void MonopolyShowRewardView::openViewCallBack() {
    for (int row = 1; row <= kRows; ++row) {
        const config::MonopolyShowRow* rewards = config::MonopolyData.showReward.find(row);
        for (int column = 1; column <= kColumns; ++column) {
            const std::string name = fmt::format("itemReward_{}_{}", row, column);
            // Columns count from 1, so the fourth needs a list of at least four. A missing config
            // row hides its whole line of widgets.
            const bool shown = rewards && static_cast<size_t>(column) <= rewards->rewardList.size();
            setVisible(name, shown);
            if (shown) nested<GameItem>(name).setData(ItemInfo(rewards->rewardList[static_cast<size_t>(column - 1)]));
        }
    }
}

}  // namespace game
