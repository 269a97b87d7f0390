/*
 * Fills the entry page as it opens and handles its two buttons. Opening writes the name and the
 * time, lays out the reward cells and then announces the jump. The rule button opens a
 * description, and the enter button asks to join the scene and clears the views.
 */
#include "game/mammon/MammonView.h"

#include <fmt/format.h>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MammonData.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/activity/ActivityCtrl.h"
#include "game/bag/ItemRecord.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/mammon/MammonCtrl.h"
#include "game/mammon/MammonTexts.h"
#include "game/tips/TipCtrl.h"

namespace game {
namespace {

constexpr int kRewardCells = 4;
/// The jump that the page announces as it opens, on which the tutorial waits.
const OpenedView kMammonJump{.kind = 1, .id = 24};

}  // namespace

void MammonView::init() {
    _uiPath = "src/data/ui/mammon/MammonUI";
    on("onClickRule", &MammonView::onClickRule);
    on("onClickEnter", &MammonView::onClickEnter);
}

void MammonView::openViewCallBack() {
    setText("title_txt", config::lang[MammonTexts::kEventName]);
    setText("title_time_txt", ActiveHallCtrl::getActTimeStr(config::ACT_HALL_TYPE::MAMMON));
    updateReardList();
    // Fired last, so that whoever waits for the jump finds the page filled.
    sys::fire(MainEvent::OPEN_VIEW, kMammonJump);
}

void MammonView::updateReardList() {
    const config::Gains& gains = config::MammonData.mammon.ui_show_gain.value;
    for (int cell = 1; cell <= kRewardCells; ++cell) {
        const auto index = static_cast<size_t>(cell - 1);
        const std::string name = fmt::format("itemReward{}", cell);
        // The cells are fixed: with two gains, cells 1 and 2 are filled and 3 and 4 hidden, while
        // gains past the fourth are not drawn.
        setVisible(name, index < gains.size());
        if (index < gains.size()) nested<GameItem>(name).setData(ItemInfo(gains[index]));
    }
}

void MammonView::onClickRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[MammonTexts::kRules]);
}

void MammonView::onClickEnter() {
    // While the event is not running the player gets a notice, and neither the request nor the
    // clearing of views happens.
    if (!ActivityCtrl::instance->checkIsOpenByType(config::ACTIVITY::ACT_TYPE_MAMMON)) {
        return showNotice(CommonTexts::kActivityNotRunning);
    }
    MammonCtrl::instance->sendEnterMammonScene(proto::P30301::kEnter);
    CommonCtrl::instance->cleanView();
}

}  // namespace game
