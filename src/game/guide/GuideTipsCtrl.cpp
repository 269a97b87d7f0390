/*
 * Turns game events into guide tips, at most one at a time. An event's trigger selects a list of
 * entries, the first that matches and is not limited is chosen, and its tip replaces the one on
 * show. The tip belongs to the main UI layer; only a handle to it is kept here, along with its id
 * and row.
 */
#include "game/guide/GuideTipsCtrl.h"

#include "game/guide/GuideLimitCtrl.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/guide/GuideTips.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuideTipsCtrl> kGuideTipsCtrlModule("guideTips");

constexpr int kZOrder = 1000;
/// No screen of its own loads the tips' sheet.
constexpr const char* kGuideTipsCtrlSheet = "res/newui/guideTips.csprite";

}  // namespace

void GuideTipsCtrl::init() {
    scope().loadAsset(kGuideTipsCtrlSheet);
}

void GuideTipsCtrl::onAddTask(int taskId) {
    triggerTips(GuideTriggerType::ACCEPT_TASK, taskId);
}

void GuideTipsCtrl::onComTask(int taskId) {
    triggerTips(GuideTriggerType::COM_TASK, taskId);
}

void GuideTipsCtrl::onLevUp(int newLevel, int) {
    triggerTips(GuideTriggerType::LEV_UP, newLevel);
}

void GuideTipsCtrl::onRebirthState(bool canCollect) {
    if (canCollect) return triggerTips(GuideTriggerType::REBIRTH_STATE);
    // Once there is nothing left to collect, a tip raised by this trigger goes; tips from other
    // triggers stay.
    if (_curData && _curData->trigger == static_cast<int>(GuideTriggerType::REBIRTH_STATE)) removeTips();
}

const std::vector<config::GuideTipTrigger>* GuideTipsCtrl::getTriggerlist(GuideTriggerType trigger) {
    return config::GuideTipsData.trigger.find(static_cast<int>(trigger));
}

void GuideTipsCtrl::triggerTips(GuideTriggerType trigger, std::optional<int> obj) {
    const auto* list = getTriggerlist(trigger);
    if (!list) return;
    for (const config::GuideTipTrigger& entry : *list) {
        // With an object, as for level 10, only entries for 10 count; without one, each entry
        // does.
        if (obj && entry.trigger_obj != *obj) continue;
        if (GuideLimitCtrl::instance->isLimitTips(entry.id)) continue;
        // The search ends here even if showTips then finds no target, so later entries are not
        // tried.
        return showTips(entry.id);
    }
}

void GuideTipsCtrl::showTips(int id) {
    // The old tip goes first, even when the new one turns out to have no row or no target.
    removeTips();
    const auto* row = config::GuideTipsData.tips.find(id);
    if (!row) return;
    engine::Node* target = GuideTargetCtrl::instance->getTar(row->tar, row->param);
    // A control outside any tree has no place on screen to point at.
    if (!target || !target->getParent()) return;
    _curTipsId = id;
    _curData = *row;
    addTips(*row, *target);
}

void GuideTipsCtrl::addTips(const config::GuideTipRow& row, engine::Node& target) {
    auto made = create<GuideTips>();
    // Opened first, then hung in the layer, and only then given its data: setData places the tip
    // at once and needs a parent for that.
    made->open();
    GuideTips& tips = *made;
    sys::LayerManager::instance->getMainUILayer().addChild(UITemplate::intoRoot(std::move(made)), kZOrder);
    _tips = tips;
    tips.setData(row, target);
}

void GuideTipsCtrl::removeTips() {
    if (GuideTips* open = _tips.get()) open->getRoot()->removeFromParent();
    _tips = nullptr;
}

void GuideTipsCtrl::hideTips(int id) {
    // Ignores a request from a tip that is no longer the current one.
    if (id == _curTipsId) removeTips();
}

}  // namespace game
