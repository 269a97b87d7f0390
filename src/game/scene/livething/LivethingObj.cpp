/*
 * Runs a figure that acts: it sets the figure up, drives its state machine, and keeps its
 * animation, tap area, title and hit points in line with its record. In `loop` the base class goes
 * first, then the states, then at most one periodic check, picked by a step counter. Requests for
 * animation end in `stateAnim`, which notes the state asked for before it derives the action's
 * name. Changes to offsets and titles end in `layout`. Concealment cuts across all this: it
 * silences animations, drops the title and stops the checks.
 */
#include "game/scene/livething/LivethingObj.h"

#include "data/cfg/OutlookData.h"
#include "engine/base/Error.h"
#include "engine/platform/Device.h"
#include "engine/ui/Panel.h"
#include "game/effect/EffectCtl.h"
#include "game/effect/FigureMarks.h"
#include "game/fight/blood/BloodCtrl.h"
#include "game/scene/Scene.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/ObjAttrEvent.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

// In frames, chosen apart so that they seldom meet.
constexpr int kTitlePeriod = 44;
constexpr int kMaskPeriod = 23;
constexpr int kSafeAreaPeriod = 24;
constexpr int kMaxStepTimes = 1'000'000;

constexpr engine::Rect kUsualTouchArea{{0, 0}, {100, 150}};
constexpr engine::Vec2 kBottomMiddle{0.5, 0};
constexpr int kIosFrameMs = 16;

}  // namespace

// The tap area and the states come from virtual calls. Made here and not in the constructor, they
// reach the overrides of each kind.
void LivethingObj::init() {
    Obj::init();
    addTouchLayer();
    initStateMachine();
}

void LivethingObj::dispose() {
    // A state that fails to quit must not keep the figure in the scene.
    engine::guarded([this] { _stateMachine.deleteMachine(); });
    // The titles hang on this figure's layer and their callback holds `this`, so they are let go
    // before the base class is torn down.
    for (Title& title : _titles) title = {};
    removeTouchLayer();
    Obj::dispose();
    // Whoever still holds a pointer this frame now gets false from `canBeAttack`.
    _isDead = true;
}

void LivethingObj::loop(float dt, double ct) {
    // Running a figure after it has left the scene is an error of the caller, not a frame to skip.
    if (!isInScene()) engine::fail("LivethingObj:loop已经被场景移除却仍然执行loop");
    Obj::loop(dt, ct);
    if (isConceal()) {
        // A hidden figure must still get where it is going, so its movement runs on. Other states
        // pause, and the step counter stands still.
        if (isMove()) _stateMachine.loop(dt, ct);
        return;
    }
    _stateMachine.loop(dt, ct);
    // The state that just ran may have taken the figure out of the scene, so this is asked again.
    if (isInScene() && !isUIShow()) runPeriodicCheck();
    if (++_stepTimes > kMaxStepTimes) _stepTimes = 0;
}

// At most one check runs a frame, and the earlier branch wins. Step 0 is a multiple of all three
// periods but only updates the title. At step 552, which is 23 × 24, the mask is checked and the
// safe area waits until 576.
void LivethingObj::runPeriodicCheck() {
    if (_stepTimes % kTitlePeriod == 0) {
        updateTitle();
    } else if (_stepTimes % kMaskPeriod == 0) {
        checkInMaskArea();
    } else if (_stepTimes % kSafeAreaPeriod == 0) {
        checkInSafeArea();
    }
}

std::optional<int> LivethingObj::checkInMaskArea() {
    const bool isMasked = checkInMaskBoss() || MapCtl::instance->isInMaskArea(getGridPos());
    // The new value is stored and compared with the old in one go, so the opacity is set only on
    // crossing an edge. Entering gives 150 once; later checks inside give nothing.
    if (std::exchange(_isInMaskArea, isMasked) == isMasked) return std::nullopt;
    const int opacity = isMasked ? kMaskedOpacity : engine::kWhite.a;
    setOpacity(opacity);
    return opacity;
}

// Animation

void LivethingObj::playStateAnim(StateAnim request) {
    if (!isConceal()) return stateAnim(std::move(request));
    // Whoever waits for the end of the animation would otherwise wait forever.
    if (request.callback) request.callback();
}

void LivethingObj::stateAnim(StateAnim request) {
    // This must be set before `getCurAnimName` below, which reads it.
    _curPalyStateId = request.stateId.value_or(getCurStateID());
    // A loop has no end at which to call back, so a callback rules looping out.
    const bool isLoop = !request.callback && !LTStateNoLoop(_curPalyStateId);
    setFlippedX(util::facesLeft(getDir()));
    playAnim({_vo->resId, getCurAnimName(), std::move(request.suffix), DirName(getDir()), getDefaultName()},
             {.isLoop = isLoop,
              .callback = std::move(request.callback),
              .force = request.force,
              .frames = std::move(request.frames),
              .showDefault = true});
}

int LivethingObj::getDefaultName() const {
    const LivethingType type = getType();
    if (type == LivethingType::MONSTER) return ModelAnimName::MONSTER;
    if (LivethingCtl::isPet(type)) return ModelAnimName::PET;
    if (LivethingCtl::isAerobat(type)) return ModelAnimName::AEROBAT;
    if (LivethingCtl::isChild(type)) return ModelAnimName::CHILD;
    if (LivethingCtl::isToy(type)) return ModelAnimName::TOY;
    if (LivethingCtl::isFaqi(type)) return ModelAnimName::FAQI;
    return ModelAnimName::BODY;
}

void LivethingObj::setOffX(float x) {
    _offX = x;
    layout();
}

void LivethingObj::setOffY(float y) {
    _offY = y;
    layout();
}

// Touch and selection

void LivethingObj::makeTouchLayer(std::optional<engine::Rect> area) {
    // A second call changes nothing, even with another area; `removeTouchLayer` has to come first.
    if (_touchLayer) return;
    const auto [place, size] = area.value_or(kUsualTouchArea);
    auto& panel = _layer->add<engine::Panel>();
    // The position is the middle of the bottom edge, so the usual area reaches from -50 to 50
    // across and from 0 to 150 up.
    panel.setAnchorPoint(kBottomMiddle);
    panel.setContentSize(size);
    panel.setPosition(place);
    panel.setTouchEnabled(true);
    panel.addClickEventListener([this] { clickCallBack(); });
    _touchLayer = panel;

    _rect = panel.getBoundingBox();
    if (figureMarks.showObjArea) outline(_rect);
}

void LivethingObj::removeTouchLayer() {
    // The handle is emptied afterwards, so calling this again, as `dispose` may, does no harm.
    if (_touchLayer) _touchLayer->removeFromParent();
    _touchLayer.reset();
}

void LivethingObj::setSelected(bool isSelected) {
    SceneCtl::instance->getScene().setSelectedObj(isSelected ? this : nullptr);
}

void LivethingObj::setConceal(bool isConceal) {
    if (_touchLayer) _touchLayer->setVisible(!isConceal);
    Obj::setConceal(isConceal);
}

// Titles

void LivethingObj::updateTitle() {
    checkTitle(TitleSlot::First, _vo->title);
}

void LivethingObj::checkTitle(TitleSlot slot, int64_t titleId) {
    Title& title = _titles[static_cast<size_t>(slot)];
    // Id 0, an id without a row and a concealed figure all give null here, which clears the slot
    // below.
    const config::OutlookRow* row = titleId != 0 && !isConceal() ? config::OutlookData.DATA1.find(titleId) : nullptr;
    // The periodic check comes here again and again; a title already showing must not start
    // afresh.
    if (row && title.effect && title.titleId == titleId) return updateTitleVis();

    title = {};
    if (!row) return;
    const int effectId = _vo->role_sex == 1 ? row->res_xy : row->res_xx;
    title = {EffectCtl::playNormalEff(effectId, {.obj = this, .parent = &*_layer, .z = LTModelIdx::TITLE_IDX}),
             titleId};
    // The id is kept though nothing shows, but the test above also wants an effect, so the next
    // check tries again.
    if (!title.effect) return;
    title.effect->setArtAnchor(kBottomMiddle);
    // What stands over a title is raised by its height, which its art gives only once loaded.
    title.effect->setArtShownCallback([this] { layout(); });
    layout();
}

// With a model height of 160 and a name 20 high, the plate is at 160 and the title at 180. The
// point returned is the foot of the title, or the model height when there is no title.
Vec2 LivethingObj::layoutLabels() {
    Vec2 top{_offX, getModelHeight()};
    setNameOffY(top.y);
    if (Effect* title = getTitle(TitleSlot::First)) {
        if (_nameText) top.y += _nameText->getContentHei();
        title->setPosition(top);
    }
    return top;
}

void LivethingObj::setTitleVis(bool visible) {
    if (Effect* title = getTitle(TitleSlot::First)) title->setVisible(visible);
}

// Hit points, target and movement

void LivethingObj::setHp(int64_t hp) {
    _vo->hp = hp;
    // Positive hit points bring a dead figure back to life, unless it is leaving the scene. Record
    // and flag are both set before the event, so listeners read the new state.
    _isDead = hp <= 0 || isLeaveScene();
    sys::fire(ObjAttrEvent::HP_CHANGE, getObjId(), hp, getRid());
}

void LivethingObj::dectHp(int64_t value) {
    // A loss equal to what is left kills: with 100 hit points, 100 does and 99 does not. The
    // record is not lowered here.
    if (getHp() <= value) doDie();
    BloodCtrl::playBlood(*this, {.kind = BloodKind::LOSS, .value = value, .hitType = HitType::NORMAL});
}

LivethingObj* LivethingObj::getAttackTarget() const {
    // Only the id is kept, and it is looked up on each call, so a target that has been removed
    // gives null and not a stale pointer.
    return LivethingCtl::instance->getObj<LivethingObj>(_targetId);
}

LivethingObj* LivethingObj::getDoublePartner() const {
    return LivethingCtl::instance->getObjByRid<LivethingObj>(_vo->ride_double_tid);
}

float LivethingObj::getSpeed(std::optional<float> forceSpeed) const {
    const bool isIos = engine::Device::instance->getPlatform() == engine::Platform::Ios;
    // A forced speed replaces that of the record but is scaled alike. On iOS a speed of 250 gives
    // 250 × 16 / 1000 = 4 pixels a frame.
    return forceSpeed.value_or(static_cast<float>(_vo->speed)) * (isIos ? kIosFrameMs : kTableFrameMs) / 1000;
}

void LivethingObj::updateVoPos() {
    // The walk is ended first, so that it does not carry on from a position it did not reach
    // itself.
    if (isMove()) doStand();
    Obj::updateVoPos();
}

}  // namespace game
