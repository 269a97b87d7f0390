#include "game/scene/livething/Gather.h"

#include "game/base/Notices.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/state/StateStand.h"
#include "sys/PathDefine.h"
#include "util/ColorTools.h"

namespace game {
namespace {

constexpr float kTowerBuffRange = 120;
constexpr double kTowerBuffPeriod = 0.2;  // seconds

const GatherKind* findGatherKind(int stype) {
    const GatherKindEntry* found = sys::Registry<GatherKindEntry>::findLatest(stype);
    return found ? &found->kind : nullptr;
}

}  // namespace

Gather::Gather(ObjVoPtr vo)
    : LivethingObj(LivethingType::GATHER, std::move(vo)),
      _row(config::MonData.monster.at(_vo->base_id)),
      _kind(findGatherKind(_vo->stype)) {}

void Gather::init() {
    LivethingObj::init();
    _vo->resId = _row.cid;
    if (!_kind || !_kind->title) _vo->name = _row.name;
    _resPath = sys::PathDefine::getMonsterPath(_row.cid);
    createBody();
    doStand();
    createNameText();
    setNameColor(util::ColorTools::getC4bColor(util::ColorData::NPC_NAME_COLOR), true);
}

void Gather::initStateMachine() {
    addState<StateStand>(LtStateType::STAND);
}

void Gather::addTouchLayer() {
    if (!isTowerGather()) makeTouchLayer(_row.area);
}

bool Gather::isTowerGather() const {
    return _vo->stype == ObjeSmallType::TOWER_BUFF || _vo->stype == ObjeSmallType::CROSS_TOWER_BUFF;
}

void Gather::loop(float dt, double ct) {
    if (isTowerGather()) checkTowerBuff(ct);
    if (_kind && _kind->title && _runTimes % kFramesPerSecond == 0) {
        checkTitle(TitleSlot::First, _kind->title(getRid()));
    }
    LivethingObj::loop(dt, ct);
}

void Gather::checkTowerBuff(double ct) {
    if (_isReqGather || ct - _lastCheckTime <= kTowerBuffPeriod || !MainRole::instance) return;
    _lastCheckTime = ct;
    _isReqGather = getPixelPos().distance(MainRole::instance->getPixelPos()) < kTowerBuffRange;
    if (_isReqGather) SceneCtl::instance->sendObjId(getRid());
}

void Gather::clickCallBack() {
    if (isTowerGather() || MainRole::instance->isIn(LtStateType::GATHER)) return;
    if (_kind && _kind->refusal) {
        if (const std::string_view refusal = _kind->refusal(_row); !refusal.empty()) {
            return util::Tools::sendNoticeByKey(refusal);
        }
    }
    LivethingCtl::instance->setSelectTar(this);
    ActionQueue::doGather(getObjId());
}

void Gather::playStateAnim(StateAnim) {
    playAnim(ModelKey::ofProp(_row.cid));
}

void Gather::doStand(bool) {
    if (!isIn(LtStateType::STAND)) changeState(LtStateType::STAND);
    layout();
}

void Gather::updateZOrder(std::optional<int> zOrder) {
    Obj::updateZOrder(_row.layer_idx == 1 ? 0 : zOrder);
}

}  // namespace game
