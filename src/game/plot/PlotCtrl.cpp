/*
 * Turns a monster's arrival into a story talk. The table is indexed once at init, an arriving
 * monster is looked up by its base id, and a match that passes its limit arms a timer that opens
 * the view. Only one timer is held, so a later match replaces a talk still waiting.
 */
#include "game/plot/PlotCtrl.h"

#include "game/guide/GuideLimitCtrl.h"
#include "game/plot/PlotView.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/vo/ObjVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<PlotCtrl> kModule("plot");

}  // namespace

void PlotCtrl::init() {
    const auto& stories = config::PlotData.plot;
    // Rows that share a trigger kind and object overwrite each other here, so the last one in the
    // table is the one found.
    for (size_t i = 0; i < stories.size(); ++i) _targgerList[stories[i].targger][stories[i].targger_obj] = i;
    listen(SceneEvent::MONSTER_ADDED, &PlotCtrl::checkAddMon);
}

void PlotCtrl::clean() {
    removeTimer();
}

void PlotCtrl::checkAddMon(const ObjVo& monster) {
    const auto kind = _targgerList.find(config::PlotStory::kMonsterAdded);
    if (kind == _targgerList.end()) return;
    const auto found = kind->second.find(monster.base_id);
    if (found == kind->second.end()) return;
    if (found->second >= config::PlotData.plot.size()) return;
    const config::PlotStory& story = config::PlotData.plot[found->second];
    if (story.limit && GuideLimitCtrl::isLimitByData(*story.limit)) return;

    removeTimer();
    _timerId = addTimer(story.delay, [this, id = story.id] {
        // The timer has run out, so its id is forgotten before the view opens.
        _timerId = 0;
        openView(id);
    });
}

void PlotCtrl::openView(int storyId) {
    PlotView& talk = view<PlotView>();
    // A talk that is still loading counts too; the new one is dropped, not queued.
    if (talk.isOpen() || talk.isLoading()) return;
    talk.open(storyId);
}

void PlotCtrl::closeView() {
    view<PlotView>().close();
}

void PlotCtrl::removeTimer() {
    // The id is zeroed as it is handed over, so a second call does nothing. The base must be
    // named, as this method hides its namesake there.
    if (_timerId) BaseCtrl::removeTimer(std::exchange(_timerId, 0));
}

}  // namespace game
