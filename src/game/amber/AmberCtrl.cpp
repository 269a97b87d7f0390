/*
 * Asks the server for the level of each line in the amber table when the main screen opens, and
 * keeps the answers in one map from which the level questions are answered. A report overwrites
 * its line's entry and then fires UPDATE_INFO. No level is raised locally, so a request to level
 * up shows only once a report has come. Conditions are judged by AmberRules against a standing
 * that is built afresh for each question.
 */
#include "game/amber/AmberCtrl.h"

#include "game/GameEvent.h"
#include "game/amber/AmberEvent.h"
#include "game/amber/AmberRules.h"
#include "game/amber/AmberView.h"
#include "game/bag/BagCtrl.h"
#include "game/common/LineSteps.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<AmberCtrl> kModule("amber");

AmberRules::Standing standingOf(int line) {
    AmberRules::Standing standing{.openDay = sys::Time::instance->getOpenDay()};
    // Without a step the field stays empty rather than 0, so even a "grown_step" condition with a
    // target of 0 fails.
    if (const std::optional<int> step = LineSteps::stepOf(line)) standing.step = *step;
    return standing;
}

}  // namespace

void AmberCtrl::init() {
    // The table has a row for each level, so a type comes up repeatedly; try_emplace adds it once
    // and leaves an entry that is already there alone.
    for (const auto& [key, row] : config::GrownGodData.DATA3) _amberInfoList.try_emplace(row.type, 0);
    registerGameNetCallback(&AmberCtrl::updateAmber);
    listen(GameEvent::MAIN_UI_IS_OPEN, &AmberCtrl::onMainUiOpen);
}

void AmberCtrl::onMainUiOpen(bool opened) {
    // Only the first opening of the main screen asks; setting it up again while open does not.
    if (!opened) return;
    for (const auto& [line, level] : _amberInfoList) reqAmberData(line);
}

void AmberCtrl::reqAmberData(int line) {
    sendGameNetProto(proto::P11025{.type = proto::fit(line)});
}

void AmberCtrl::reqLvUpAmber(int line) {
    sendGameNetProto(proto::P11027{.type = proto::fit(line)});
}

void AmberCtrl::updateAmber(const proto::U11026& report) {
    // A line that the table does not list gains an entry here too, and is then asked for at the
    // next opening of the main screen.
    _amberInfoList[report.type] = report.lev;
    sys::fire(AmberEvent::UPDATE_INFO);
}

int AmberCtrl::getAmberLv(int line) const {
    const auto found = _amberInfoList.find(line);
    return found == _amberInfoList.end() ? 0 : found->second;
}

const config::AmberLevel* AmberCtrl::getDataByLv(int line, int lev) {
    return config::GrownGodData.DATA3.find(config::grownGodKey(line, lev));
}

bool AmberCtrl::isCondition(int line, const config::AmberLevel* record) const {
    return AmberRules::anyFails(record, standingOf(line));
}

bool AmberCtrl::isOpen(int line) const {
    const config::AmberLevel* first = getDataByLv(line, 1);
    // The null test has to stand beside the conditions: a missing record fails nothing, so without
    // it a line with no first level would count as open.
    return first && !isCondition(line, first);
}

std::pair<bool, const config::AmberLevel*> AmberCtrl::canLvUp(int line) const {
    const config::AmberLevel* next = getNextData(line);
    // At the top level the first value is true only because a null record fails nothing, so a
    // caller must test the pointer before it takes the line as raisable.
    return {!isCondition(line, next), next};
}

bool AmberCtrl::canAmber(int line) const {
    if (!isOpen(line)) return false;
    const auto [conditionsHold, next] = canLvUp(line);
    if (!conditionsHold || !next || next->loss.empty()) return false;
    const config::ItemAmount& cost = next->loss.front();
    return BagCtrl::instance->model().getForeverItemNum(cost.base_id) >= cost.num;
}

void AmberCtrl::openView(int line) {
    AmberView& window = view<AmberView>();
    if (!window.isClose()) return;
    window.open(line);
}

void AmberCtrl::closeView() {
    view<AmberView>().close();
}

}  // namespace game
