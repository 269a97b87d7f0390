#include "game/godbook/GodBookCtrl.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/bag/BagCtrl.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/GrownLines.h"
#include "game/godbook/GodBookEvent.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<GodBookCtrl> kModule("godBook");

constexpr std::string_view kGrownStep = "grown_step";

const config::GodBookLevel* levelRow(int line, int level) {
    return config::GrownGodData.DATA2.find(config::grownGodKey(line, level));
}

const config::Condition* conditionOf(const config::GodBookLevel& row, std::string_view label) {
    const auto found = std::ranges::find(row.condition, label, &config::Condition::label);
    return found == row.condition.end() ? nullptr : &*found;
}

}  // namespace

void GodBookCtrl::init() {
    registerGameNetCallback(&GodBookCtrl::onLevel);
}

void GodBookCtrl::sendGetLevel(int line) {
    sendGameNetProto(proto::P11022{.type = proto::fit(line)});
}

void GodBookCtrl::sendLevelUp(int line) {
    _raising[line] = true;
    sendGameNetProto(proto::P11024{.type = proto::fit(line)});
}

void GodBookCtrl::onLevel(const proto::U11023& report) {
    _levels[report.type] = report.lev;
    if (std::exchange(_raising[report.type], false)) sys::fire(GodBookEvent::RES_LEV);
}

bool GodBookCtrl::getBtnVisible(int line) const {
    const config::GodBookLevel* first = levelRow(line, 1);
    if (!first || first->condition.empty()) return false;
    return sys::Time::instance->getOpenDay() >= first->condition.front().target_value;
}

bool GodBookCtrl::isAct(int line) const {
    const auto known = _levels.find(line);
    return known != _levels.end() && known->second > 0;
}

const config::GodBookLevel* GodBookCtrl::getCurData(int line) const {
    const auto known = _levels.find(line);
    return known == _levels.end() ? nullptr : levelRow(line, known->second);
}

bool GodBookCtrl::can(int line) const {
    if (!getBtnVisible(line)) return false;
    const auto known = _levels.find(line);
    const config::GodBookLevel* next = levelRow(line, known == _levels.end() ? 1 : known->second + 1);
    if (!next) return false;
    if (const config::Condition* step = conditionOf(*next, kGrownStep)) {
        const GrownInfo* info = ExteriorCtrl::instance->getGrownInfo(line);
        if (!info || info->step < step->target_value) return false;
    }
    const auto cost = firstCost(next->loss);
    return !cost || BagCtrl::instance->getItemNum(cost->base_id) >= cost->num;
}

void GodBookCtrl::openView(int) {
    notBuilt("GodBookCtrl::openView");
}

}  // namespace game
