/*
 * Fills the offline summary from the settlement record it is opened with. The time, starting level
 * and experience come from the server message inside the record, the items from the record's list,
 * and the time left and present level from the live controllers.
 */
#include "game/hook/OfflineSummaryView.h"

#include "data/proto/proto_305.h"
#include "game/common/RewardCells.h"
#include "game/hook/HookCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

constexpr int64_t kMinutesPerHour = 60;

/// "1小时35分钟", or "35分钟" under an hour.
std::string minutesText(int64_t minutes) {
    // 59 gives only minutes, while 60 gives one hour and 0 minutes.
    if (minutes < kMinutesPerHour) return fmt::format("{}分钟", minutes);
    return fmt::format("{}小时{}分钟", minutes / kMinutesPerHour, minutes % kMinutesPerHour);
}

const SettlementViewRegistration<OfflineSummaryView> kView(HookCtrl::kSummaryViewType);

}  // namespace

void OfflineSummaryView::init() {
    _uiPath = "src/data/ui/onHook/OfflineSummaryUI";
    on("btnCloseOnClick", &OfflineSummaryView::close);
    ignore("blockTouch");
}

void OfflineSummaryView::openViewCallBack() {
    // The pointer form of any_cast yields null for another type instead of throwing, and the
    // window then shows zeros.
    const auto* summary = std::any_cast<proto::U30506>(&_param.others);
    const proto::U30506 shown = summary ? *summary : proto::U30506{};
    setText("hangTime", minutesText(shown.time));
    setText("timeLeft", minutesText(HookCtrl::instance->getTime()));
    setText("levelFrom", util::Tools::convertStepLev(shown.lev));
    setText("levelNow", util::Tools::convertStepLev(MainRoleVo::instance->role_lev));
    setText("expGain", std::to_string(shown.exp));
    // At most four items are copied; a shorter list is taken whole, since the smaller count sets
    // the end.
    const config::Gains first(_param.list.begin(),
                              _param.list.begin() + std::min<ptrdiff_t>(kItemCells, std::ssize(_param.list)));
    const int shownCells =
        showRewardCells(*this, first, {.band = CellBand{.x = 60, .width = 440, .gap = 16, .scale = 0.9F}});
    setVisible("noItems", shownCells == 0);
}

}  // namespace game
