/*
 * Fills two recycling lists, one of point tiers and one of tasks, from the points event's
 * configuration in the model. Opening creates both lists before the setters use them. Afterwards a
 * claim message for this event refills the tiers, while the tasks keep the order and done flags
 * worked out at opening.
 */
#include "game/operateActivity/integral/OperateActivityIntegralView.h"

#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

const OperatePageRegistration<OperateActivityIntegralView> kOperateActivityIntegralViewPage(
    OperateActivityType::ACT_INTEGRAL_TASK);

/// Four tiers and seven tasks show at once; one more of each scrolls in.
constexpr int kVisibleTiers = 4;
constexpr int kVisibleTasks = 7;

}  // namespace

void OperateActivityIntegralView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateActivityIntegral";
}

void OperateActivityIntegralView::openViewCallBack() {
    _tiers =
        util::Tools::listViewOptimize<OperateIntegralRewardItem>(get<engine::ListView>("rewardList"), kVisibleTiers);
    _tasks = util::Tools::listViewOptimize<OperateIntegralTargetItem>(get<engine::ListView>("taskList"), kVisibleTasks);
    // Until the event's description has come the page has nothing to list.
    _tiers->setEmptyHint();
    _tasks->setEmptyHint();
    setRewardList();
    setTaskList();
    showAd();
    setActTime();
    // Messages of other points events are dropped by the id check. The tiers are sorted again here
    // because a claim changes a tier's status and with it its place.
    listen(OperateActivityEvent::SYNC_INTEGRAL_HIS, [this](uint32_t event) {
        if (event == actId()) setRewardList();
    });
}

void OperateActivityIntegralView::setRewardList() {
    const proto::U30854* config = model().getIntegralCfg(actId());
    // Without a configuration the list is emptied, so no earlier rows stay behind.
    if (!config) return _tiers->initItems({});
    const OperateActivityModel& events = model();
    _tiers->initItems(IntegralRules::sortedTiers(actId(), config->gain_list,
                                                 [&](uint32_t id) { return events.checkIntegralStatus(actId(), id); }));
}

void OperateActivityIntegralView::setTaskList() {
    const proto::U30854* config = model().getIntegralCfg(actId());
    // A missing configuration gives an empty list here too, and its act_list is not touched.
    _tasks->initItems(config ? IntegralRules::preparedTasks(actId(), config->act_list, model())
                             : std::vector<IntegralTask>{});
}

}  // namespace game
