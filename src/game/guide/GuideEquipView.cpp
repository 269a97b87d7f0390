#include "game/guide/GuideEquipView.h"

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "game/effect/EffectCtl.h"
#include "game/guide/GuideCtrl.h"
#include "game/scene/livething/MainRole.h"

namespace game {
namespace {

constexpr float kCellSpacing = 70;
constexpr float kFirstCellX = 665;
constexpr float kCellY = 155;
constexpr float kCellScale = 0.7f;
constexpr float kScrollX = 640;
constexpr int kUnrollTick = GuideEquipView::kCells + 1;
constexpr double kRollSeconds = 0.5;
constexpr float kClosedScaleX = 0.1f;
constexpr engine::Vec2 kMarkOffset{27, 30};
constexpr int kCellEffect = 30036;
constexpr int kRingEffect = 30037;
constexpr int kEffectZ = 100;

}  // namespace

void GuideEquipView::init() {
    _uiPath = "src/data/ui/guide/GuideEquipUI";
    setLayer(sys::Layer::UI);
    _uiOrder = 10;
}

void GuideEquipView::openViewCallBack() {
    root().setVisible(false);
    _equipList.clear();
    _markPos.reset();
    const engine::Size scroll = node("bg").getContentSize();
    const engine::Size mask = node("mask").getContentSize();
    _totalScale = {scroll.width / mask.width, scroll.height / mask.height};
    _times = 0;
    addTimer(kTickMs, &GuideEquipView::onTimer, sys::kRepeat);
}

void GuideEquipView::closeViewCallBack() {
    disposeEffects();
    _equipList.clear();
    _mask = {};
}

void GuideEquipView::onTimer() {
    if (_times >= kShownTicks) {
        removeTimer(&GuideEquipView::onTimer);
        return rollUp();
    }
    ++_times;
    if (_times <= kCells) addCell(_times);
    if (_times == kUnrollTick) {
        unroll();
        fillCells();
        for (const engine::Handle<GameItem>& cell : _equipList) {
            if (cell) cell->root().setVisible(true);
        }
    }
}

void GuideEquipView::addCell(int slot) {
    const float halfScroll = node("bg").getContentSize().width / 2;
    auto& cell = addTemplate<GameItem>(node("itemNode"));
    cell.root().setPosition(kFirstCellX + kCellSpacing * static_cast<float>(slot - 1) - halfScroll, kCellY);
    cell.root().setScale(kCellScale);
    cell.root().setVisible(false);
    _equipList.emplace_back(cell);
}

void GuideEquipView::unroll() {
    using namespace engine::action;
    root().setVisible(true);
    auto& clip = root().add<engine::ClippingNode>();
    if (engine::Owned<engine::Node> content = node("content").detach()) clip.addChild(std::move(content));
    engine::Node& mask = clip.setStencil(node("mask").detach());
    mask.setScale({kClosedScaleX, _totalScale.y});
    _mask = mask;

    const float halfScroll = node("bg").getContentSize().width / 2;
    for (auto [name, edge] : {std::pair("juanLeft", -halfScroll), std::pair("juanRight", halfScroll)}) {
        engine::Node& rod = node(name);
        rod.setPositionX(kScrollX);
        rod.runAction(moveTo(kRollSeconds, {kScrollX + edge, rod.getPosition().y}));
    }
    mask.runAction(sequence(scaleTo(kRollSeconds, _totalScale), call(guard(&GuideEquipView::playEffects))));
}

void GuideEquipView::fillCells() {
    const auto& worn = BagCtrl::instance->getEquipList();
    for (int slot = 1; slot <= static_cast<int>(_equipList.size()); ++slot) {
        GameItem* cell = _equipList[slot - 1].get();
        if (!cell) continue;
        const auto piece = worn.find(slot);
        if (piece == worn.end()) {
            cell->clearData();
            continue;
        }
        cell->setData(piece->second);
        if (piece->second.base_id == getParam().base_id) _markPos = cell->root().getPosition() + kMarkOffset;
    }
}

void GuideEquipView::playEffects() {
    if (!_markPos) return;
    disposeEffects();
    EffectOptions options{
        .position = *_markPos, .obj = MainRole::instance.get(), .parent = &root(), .z = kEffectZ, .isUI = true};
    _cellEffect = EffectCtl::playNormalEff(kCellEffect, options);
    _ringEffect = EffectCtl::playNormalEff(kRingEffect, options);
}

void GuideEquipView::rollUp() {
    using namespace engine::action;
    disposeEffects();
    if (!_mask) return GuideCtrl::instance->closeEquipView();
    _mask->setScale(_totalScale);
    const float halfScroll = node("bg").getContentSize().width / 2;
    for (auto [name, edge] : {std::pair("juanLeft", -halfScroll), std::pair("juanRight", halfScroll)}) {
        engine::Node& rod = node(name);
        rod.setPositionX(kScrollX + edge);
        rod.runAction(moveTo(kRollSeconds, {kScrollX, rod.getPosition().y}));
    }
    _mask->runAction(sequence(scaleTo(kRollSeconds, {kClosedScaleX, _totalScale.y}),
                              call(guard([] { GuideCtrl::instance->closeEquipView(); }))));
}

void GuideEquipView::disposeEffects() {
    _cellEffect.reset();
    _ringEffect.reset();
}

}  // namespace game
