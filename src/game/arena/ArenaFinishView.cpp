/*
 * Shows the stored result of the last fight with its reward, then counts down to the same handler
 * that the OK button calls. With no result stored, neither banner and no reward cell is shown, and
 * the text is the one for a loss.
 */
#include "game/arena/ArenaFinishView.h"

#include "data/cfg/ArenaData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ListView.h"
#include "game/arena/ArenaCtrl.h"
#include "game/arena/ArenaTexts.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

/// The width that each reward cell takes, with its gap, in the row centred on the screen.
constexpr float kCellStep = 85;
constexpr float kScreenWidth = 1280;
constexpr float kCellsY = 252;
constexpr int kCellGap = 3;

}  // namespace

void ArenaFinishView::init() {
    _uiPath = "src/data/ui/arena/ArenaFinishUI";
    ignore("blockTouch");
    on("onClickOk", &ArenaFinishView::onClickOk);
}

void ArenaFinishView::openViewCallBack() {
    const proto::U20107* result = ArenaCtrl::instance->getModel().getArenaResult();
    std::vector<ItemInfo> cells;
    if (const config::ArenaRewardRow* row = result ? config::ArenaData.reward.find(result->id) : nullptr) {
        for (const config::ItemAmount& gain : row->gain) cells.emplace_back(gain);
    }
    auto& list = get<engine::ListView>("listItem");
    _cells.createView(list, {.interval = kCellGap});
    // Counted before the cells are moved into the list, as the vector can't be relied on for its
    // size afterwards.
    const auto count = static_cast<float>(cells.size());
    _cells.setDataList(std::move(cells));
    // Centres the row by its number of cells: three take 255, so the row starts at (1280 - 255) /
    // 2 = 512.5.
    list.setPosition({(kScreenWidth - count * kCellStep) * 0.5f, kCellsY});

    const int verdict = result ? result->result : -1;
    setVisible("imgLose", verdict == 0);
    setVisible("imgWin", verdict == 1);
    // The result is read only when the verdict is 1, which a missing result, at -1, never is.
    const std::string line =
        verdict == 1 ? config::lang.format(ArenaTexts::kWonRank, result->rank) : config::lang[ArenaTexts::kLost];
    util::Tools::ConvertTextToRichText(text("textResultDesc"), line, true);
    exitCountDown(kCloseSeconds);
}

void ArenaFinishView::exitCountDown(int seconds) {
    _countdown.start(text("closeCount"), seconds, guard(&ArenaFinishView::onClickOk));
}

void ArenaFinishView::onClickOk() {
    // The callback runs before the window closes. It is tested first because calling an empty
    // std::function throws.
    if (const std::function<void()>& then = getParam()) then();
    close();
}

}  // namespace game
