/*
 * Selects and faces the gatherable, then fills a progress bar as time passes. The bar is shown
 * even when the object cannot be found. A custom gather may bring its own text, duration and
 * callback; `finish` undoes the setup, both after that callback and on `quit`.
 */
#include "game/scene/livething/state/StateGather.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "game/base/Hud.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/Role.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Globals.h"
#include "sys/Time.h"

namespace game {

namespace {

constexpr int kFull = 100;

// A custom text wins, then the description for the object's own `base_id`, then the general one.
std::string barText(const GatherParam& gather, const LivethingObj* gatherable) {
    if (gather.customObj && !gather.customObj->txt.empty()) return gather.customObj->txt;
    const auto* own = gatherable ? config::MonData.gatherDesc.find(gatherable->getVo().base_id) : nullptr;
    return own ? own->desc : config::lang[SceneTexts::kGathering];
}

}  // namespace

StateGather::StateGather(Role& role) : StateWith(role), _role(role) {}

void StateGather::onEnter(const GatherParam& gather) {
    _gather = gather;
    _timeCounter = 0;
    auto* gatherable = LivethingCtl::instance->getObj<LivethingObj>(gather.objId);
    if (gatherable) approach(*gatherable);
    Hud::showGatherBar(barText(gather, gatherable));
    Hud::setGatherPercent(0);
}

void StateGather::approach(LivethingObj& gatherable) {
    LivethingCtl::instance->setSelectTar(&gatherable);
    SceneCtl::instance->sendObjId(gatherable.getRid());
    _role.faceAlong(gatherable.getPixelPos() - _role.getPixelPos());
    _role.playStateAnim();
}

void StateGather::loop(float dt, double) {
    auto& custom = _gather.customObj;
    const std::optional<double> duration =
        custom && custom->time > 0 ? std::optional<double>(custom->time) : _role.getGatherTime();
    // Without a duration the bar stays where it is and no time is counted.
    if (!duration) return;

    _timeCounter += dt;
    // 1.5 of 4 seconds give 37 percent. A duration of 0 goes straight to 100 and is never divided
    // by.
    const int percent = _timeCounter < *duration ? static_cast<int>(_timeCounter / *duration * kFull) : kFull;
    Hud::setGatherPercent(percent);
    if (percent < kFull || !custom || !custom->callback) return;

    // Made before the callback, which may leave the state: `quit` has then run `finish` already,
    // and the guard keeps it from running again.
    auto finishUnlessLeft = guard(&StateGather::finish);
    std::exchange(custom->callback, {})();
    finishUnlessLeft();
}

void StateGather::quit(NextState) {
    finish();
}

void StateGather::finish() {
    Hud::hideGatherBar();
    // Looked up again by id, as the object may have been removed since.
    if (auto* gatherable = LivethingCtl::instance->getObj<LivethingObj>(_gather.objId)) gatherable->setSelected(false);
    _role.setGatherObjId(0);
    LivethingCtl::instance->cleanSelectTar();
    _gather.customObj.reset();
    MainRoleVo::instance->lastGatherTime = sys::Time::instance->getServerTime();
    if (globals.IS_EXAMINE) sys::fire(SceneEvent::EXAMINE_TASK_STEP);
}

}  // namespace game
