// The flower ranking's icon in the main screen's timed row, while a ranking runs.
#include "game/flowerRank/FlowerRankCtrl.h"
#include "game/main/ActivityPanel.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "sys/Time.h"

namespace game {
namespace {

// A given term updates its own icon alone; without one, the icons of all the kept activities are
// brought up to date.
void syncRankings(ActivityPanel& panel, const std::optional<EventTerm>& ranking) {
    for (const EventTerm& each : ranking ? std::vector{*ranking} : FlowerRankCtrl::instance->getActData()) {
        // The key holds the id, so rankings with different ids have separate entries. An end equal
        // to the server's time already counts as over.
        panel.syncTimed({ActivityIcon::Type::FlowerRank, each.id, {}},
                        each.end_time > sys::Time::instance->getServerTime());
    }
}

void followRankings(ActivityPanel& panel) {
    panel.scope().listen(OperateActivityEvent::FLOWERRANK,
                         [&panel](const std::optional<EventTerm>& ranking) { syncRankings(panel, ranking); });
    // The event may have been fired before this panel began to listen, so its first state comes
    // from the kept activities.
    syncRankings(panel, {});
}

const ActivityIconRegistration kFlowerRankIcon(ActivityIcon::Type::FlowerRank,
                                               {.follow = &followRankings,
                                                .picture = "fun_open_flower_rank",
                                                .tap = [](const ActivityIcon&) {
                                                    FlowerRankCtrl::instance->openView();
                                                }});

}  // namespace
}  // namespace game
