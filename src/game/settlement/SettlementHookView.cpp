/*
 * Fills the summary once, as it opens: the reply carried in `_param.others` gives the three text
 * lines and `_param.list` gives the reward cells. The second value of the time line and of the
 * level line is read at that moment from the hook controller and the main role, and nothing
 * redraws it afterwards.
 */
#include "game/settlement/SettlementHookView.h"

#include "data/cfg/Lang.h"
#include "data/proto/proto_305.h"
#include "game/common/RewardCells.h"
#include "game/hook/HookCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/settlement/SettlementTexts.h"
#include "util/tools/Levels.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr int64_t kSecondsPerMinute = 60;

// Takes minutes, while the formatter is handed seconds: 90 goes in as 5400.
std::string minutes(int64_t count) {
    return util::Tools::formatTime2(count * kSecondsPerMinute, {.padded = true});
}

const SettlementViewRegistration<SettlementHookView> kSettlementHookViewView(SettlementType::hook);

}  // namespace

void SettlementHookView::init() {
    _uiPath = "src/data/ui/settlement/SettlementHookView";
    on("closeView", &SettlementHookView::close);
}

void SettlementHookView::openViewCallBack() {
    // The pointer form of `any_cast` yields null instead of throwing when `others` is empty or
    // holds another type; the lines are then drawn from a default reply.
    const auto* summary = std::any_cast<proto::U30506>(&_param.others);
    const proto::U30506 shown = summary ? *summary : proto::U30506{};
    // The cells stand in a fixed row: one is hidden where the list ends.
    showRewardCells(*this, _param.list, {.keepPlaces = true});
    setText("timeLine", config::lang.format(SettlementTexts::kHookTimes, minutes(shown.time),
                                            minutes(HookCtrl::instance->getTime())));
    setText("levelLine", config::lang.format(SettlementTexts::kHookLevels, util::Tools::convertStepLev(shown.lev),
                                             util::Tools::convertStepLev(MainRoleVo::instance->role_lev)));
    setText("expLine", config::lang.format(SettlementTexts::kHookExp, shown.exp));
}

}  // namespace game
