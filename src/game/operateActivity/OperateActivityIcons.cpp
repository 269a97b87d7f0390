// The operated events' icons on the main screen: a group's icon, the limited-time map's, which counts down to the
// map's time, and the cross-server consumption ranking's, while it runs.
#include "game/main/ActivityPanel.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/timeMap/OperateTimeMapCtrl.h"
#include "sys/Time.h"

namespace game {
namespace {

using IconType = ActivityIcon::Type;

void syncMapTime(ActivityPanel& panel) {
    for (const EventTerm& map : OperateTimeMapCtrl::instance->getMapCountTimeData()) {
        const ActivityIcon icon{IconType::ShenShou, map.id, map.end_time};
        // Each report of the map's time starts a count of its own: the icon that counted to an earlier one stopped
        // there.
        if (const ActivityItem* shown = panel.findTimed(icon.key());
            shown && shown->getParam().end_time != icon.end_time)
            panel.removeThirdOperateBtn(icon.key());
        panel.syncTimed(icon, map.end_time != 0);
    }
}

void followMapTime(ActivityPanel& panel) {
    panel.scope().listen(OperateActivityEvent::SYNC_MAP_COUNT_TIME, [&panel] { syncMapTime(panel); });
    syncMapTime(panel);
}

void syncCrossCost(ActivityPanel& panel) {
    if (const auto ranking = OperateActivityCtrl::instance->getCrossCostData()) {
        panel.syncTimed({IconType::CrossXiaofei, ranking->id, {}},
                        ranking->end_time > sys::Time::instance->getServerTime());
    }
}

void followCrossCost(ActivityPanel& panel) {
    panel.scope().listen(OperateActivityEvent::CROSS_XIAOFEI, [&panel] { syncCrossCost(panel); });
    syncCrossCost(panel);
}

const ActivityIconRegistration kMapTimeIcon(
    IconType::ShenShou, {.follow = &followMapTime,
                         .show =
                             [](ActivityItem& item) {
                                 item.showPicture("fun_open_operate_monster");
                                 item.startCountdown();
                             },
                         // it stays until the map's next time report
                         .ended = [](ActivityItem&) {},
                         .tap = [](const ActivityIcon& icon) { OperateTimeMapCtrl::instance->enterTimeMap(icon.id); }});

const ActivityIconRegistration kCrossCostIcon(IconType::CrossXiaofei,
                                              {.follow = &followCrossCost,
                                               .picture = "fun_open_cross_xiaofei",
                                               .tap = [](const ActivityIcon&) {
                                                   OperateActivityCtrl::instance->openCrossCostView();
                                               }});

const ActivityIconRegistration kGroupIcon(
    IconType::OperateAct,
    {.show = [](ActivityItem& item) { item.showPicture(ActivityItem::pictureOfGroup(item.getParam().id)); },
     .tap = [](const ActivityIcon& icon) { OperateActivityCtrl::instance->openView(icon.id); }});

}  // namespace
}  // namespace game
