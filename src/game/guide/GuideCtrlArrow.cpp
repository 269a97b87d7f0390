// The tutorial's arrow: where it stands on a target, and how it glides from one target to the next.
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/guide/GuideArrow.h"
#include "game/guide/GuideCtrl.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

constexpr double kFlipSeconds = 0.4;
constexpr double kTurnSeconds = 0.5;
constexpr double kGlideSeconds = 0.5;
/// A glide between the left and the right side ends this far off, and the arrow then jumps to its place.
constexpr engine::Vec2 kSideSwapShift{100, 35};

using namespace GuideArrowDir;

bool isPair(int from, int to, int a, int b) {
    return (from == a && to == b) || (from == b && to == a);
}

}  // namespace

float GuideCtrl::getDirAngle(int dir) {
    return GuideArrow::dirAngle(dir);
}

engine::Vec2 GuideCtrl::getDirTarPos(const engine::Node* node, int dir) {
    return GuideArrow::sideOffset(node, dir);
}

float GuideCtrl::getArrowDirAngle(int fromDir, int toDir) {
    if (fromDir == toDir) return 0;
    const std::pair turn{fromDir, toDir};
    using Turn = std::pair<int, int>;
    for (const Turn& clockwise : {Turn{DOWN, LEFT}, Turn{LEFT, UP}, Turn{UP, RIGHT}, Turn{RIGHT, DOWN}}) {
        if (turn == clockwise) return 90;
    }
    for (const Turn& back : {Turn{DOWN, RIGHT}, Turn{RIGHT, UP}, Turn{UP, LEFT}, Turn{LEFT, DOWN}}) {
        if (turn == back) return -90;
    }
    if (isPair(fromDir, toDir, UP, DOWN) || isPair(fromDir, toDir, LEFT, RIGHT)) return 180;
    return getDirAngle(toDir) - getDirAngle(fromDir);
}

bool GuideCtrl::checkPosEqual(const config::GuideStep& step) const {
    const config::GuideStep* shown = _arrow->curGuideData();
    return shown && shown->operate == step.operate && shown->operate_obj == step.operate_obj && shown->dir == step.dir;
}

void GuideCtrl::addCleanUpEvent(const config::GuideStep& step, engine::Node& target) {
    target.addCleanupListener(guard([this, id = step.id] { onTarRemove(id); }));
}

void GuideCtrl::showArrow(const config::GuideStep& step, engine::Node& target) {
    if (_arrow->getParent() && _glideStepId == 0 && !checkPosEqual(step)) return moveArrow(step, target);
    addCleanUpEvent(step, target);
    if (!_arrow->getParent() || _glideStepId != 0) {
        _glideStepId = 0;
        _arrow->reset();
    }
    _arrow->updateData(step, target);
}

void GuideCtrl::moveArrow(const config::GuideStep& step, engine::Node& target) {
    if (!target.getParent()) return;
    const config::GuideStep* shown = _arrow->curGuideData();
    if (!shown) return showArrow(step, target);
    const config::GuideStep old = *shown;

    engine::Node& ui = sys::LayerManager::instance->getUILayer();
    const engine::Vec2 from = ui.convertToNodeSpace(_arrow->getWorldPos());
    engine::Vec2 to = ui.convertToNodeSpace(target.convertToWorldSpace({}) + getDirTarPos(&target, step.dir));

    // The arrow crosses over the windows, and nothing can be tapped on the way.
    _arrow->addTo(ui);
    _arrow->updateData(old, ui, true, true);
    _arrow->setCameraMask(ui.getCameraMask());
    _arrow->setPosition(from);

    using namespace engine::action;
    if (isPair(old.dir, step.dir, UP, DOWN)) {
        _arrow->arrow().runAction(scaleTo(kFlipSeconds, engine::Vec2{1, -1}));
    } else if (isPair(old.dir, step.dir, LEFT, RIGHT)) {
        to = to + kSideSwapShift;
        _arrow->arrow().runAction(scaleTo(kFlipSeconds, engine::Vec2{1, -1}));
    } else if (const float turn = getArrowDirAngle(old.dir, step.dir); old.dir != step.dir && turn != 0) {
        _arrow->arrow().runAction(rotateBy(kTurnSeconds, turn));
    }

    addCleanUpEvent(step, target);
    _glideStepId = step.id;
    _arrow->runAction(sequence(moveTo(kGlideSeconds, to), call([this, target = engine::Handle(target)] {
                                   const int id = std::exchange(_glideStepId, 0);
                                   _arrow->reset();
                                   if (id == _curGuideId && target && target->getParent()) {
                                       _arrow->updateData(_curGuideData, *target);
                                   }
                               })));
}

void GuideCtrl::endGlide() {
    _glideStepId = 0;
    _arrow->reset();
}

void GuideCtrl::removeArrow(int id, bool keepArrow) {
    if (keepArrow || !_arrow->getParent()) return;
    if (_arrow->curGuideId() != id && _glideStepId != id) return;
    endGlide();
}

}  // namespace game
