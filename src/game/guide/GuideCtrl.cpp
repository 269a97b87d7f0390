#include "game/guide/GuideCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuideCtrl> kModule("guide");

}  // namespace
std::optional<int> GuideCtrl::takePreSkill() {
    notBuilt("GuideCtrl::takePreSkill");
    return std::nullopt;
}

void GuideCtrl::setStopTask(bool, bool) {
    notBuilt("GuideCtrl::setStopTask");
}

bool GuideCtrl::isStopTask() const {
    notBuilt("GuideCtrl::isStopTask");
    return false;
}

void GuideCtrl::openEquipView(const ItemRecord&) {
    notBuilt("GuideCtrl::openEquipView");
}

void GuideCtrl::clearWaitToKillMonList() {
    notBuilt("GuideCtrl::clearWaitToKillMonList");
}

void GuideCtrl::openPaintView(const PaintViewParam&) {
    notBuilt("GuideCtrl::openPaintView");
}

}  // namespace game
