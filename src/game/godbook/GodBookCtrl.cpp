/*
 * Keeps the level of each god book line as the server reports it and judges whether the next level
 * can be reached. When play opens, every line is set to 0 and asked for; the reports then
 * overwrite those zeros. The queries combine the stored level with the table row for a line and
 * level, so a missing row stands for an unknown line or the end of one. An upgrade is only
 * requested here: the level changes when the report arrives.
 */
#include "game/godbook/GodBookCtrl.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/bag/BagCtrl.h"
#include "game/base/GameState.h"
#include "game/common/LineSteps.h"
#include "game/godbook/GodBookEvent.h"
#include "game/godbook/GodBookView.h"
#include "game/tools/FirstCost.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<GodBookCtrl> kModule("godBook");

constexpr std::string_view kGrownStep = "grown_step";

const config::GodBookLevel* levelRow(int line, int level) {
    return config::GrownGodData.DATA2.find(config::grownGodKey(line, level));
}

// Gives null when the row has no such condition. The pointer leads into the row's own list, so it
// lives no longer than the row.
const config::Condition* conditionOf(const config::GodBookLevel& row, std::string_view label) {
    const auto found = std::ranges::find(row.condition, label, &config::Condition::label);
    return found == row.condition.end() ? nullptr : &*found;
}

}  // namespace

void GodBookCtrl::init() {
    registerGameNetCallback(&GodBookCtrl::onLevel);
    listen(GameEvent::MAIN_UI_IS_OPEN, &GodBookCtrl::gameStart);
}

void GodBookCtrl::gameStart(bool opened) {
    // Only the main screen's opening in play asks; setting it up again does not.
    if (!opened || !GameState::instance->isIn(GameState::State::PLAY)) return;
    _levels.clear();
    for (const auto& [key, row] : config::GrownGodData.DATA2) {
        // Each line is found by its level 0 row, so it is asked for once and not once per level.
        if (row.lev != 0) continue;
        _levels[row.type] = 0;
        sendGameNetProto(proto::P11022{.type = proto::fit(row.type)});
    }
}

void GodBookCtrl::reqLev(int line) {
    _isLev = true;
    sendGameNetProto(proto::P11024{.type = proto::fit(line)});
}

void GodBookCtrl::onLevel(const proto::U11023& report) {
    // The level is stored before the event is fired, so listeners already read the new one.
    // Reports that merely answer the opening queries fire no event, as the flag is set only by an
    // upgrade request.
    _levels[report.type] = report.lev;
    if (std::exchange(_isLev, false)) sys::fire(GodBookEvent::RES_LEV);
}

int GodBookCtrl::getCurLev(int line) const {
    const auto known = _levels.find(line);
    return known == _levels.end() ? 0 : known->second;
}

bool GodBookCtrl::getBtnVisible(int line) const {
    const config::GodBookLevel* first = levelRow(line, 1);
    if (!first || first->condition.empty()) return false;
    // The first condition's target is taken as a day count, whatever its label: with a target of 3
    // the button is hidden on day 2 and shown from day 3.
    return sys::Time::instance->getOpenDay() >= first->condition.front().target_value;
}

bool GodBookCtrl::isAct(int line) const {
    const auto known = _levels.find(line);
    return known != _levels.end() && known->second > 0;
}

// A line that has not been asked for gives null here, whereas getCurLev gives 0 for it.
const config::GodBookLevel* GodBookCtrl::getCurData(int line) const {
    const auto known = _levels.find(line);
    return known == _levels.end() ? nullptr : levelRow(line, known->second);
}

const config::GodBookLevel* GodBookCtrl::getNextData(int line) const {
    // An unknown line counts as level 0 and gives the row of level 1; at the highest level there
    // is no further row, so the result is null.
    return levelRow(line, getCurLev(line) + 1);
}

int GodBookCtrl::getStepLimit(int line) const {
    const config::GodBookLevel* next = getNextData(line);
    const config::Condition* step = next ? conditionOf(*next, kGrownStep) : nullptr;
    // 0 means that no step is required, which is how the check in can() reads it.
    return step ? step->target_value : 0;
}

bool GodBookCtrl::can(int line) const {
    if (!getBtnVisible(line)) return false;
    const config::GodBookLevel* next = getNextData(line);
    if (!next) return false;
    if (const int limit = getStepLimit(line); limit > 0) {
        const std::optional<int> step = LineSteps::stepOf(line);
        // An unknown step fails as well. With a limit of 5, step 4 is refused and step 5 passes.
        if (!step || *step < limit) return false;
    }
    const auto cost = firstCost(next->loss);
    // A level without a cost is allowed. Otherwise only the first cost is compared with the bag,
    // and holding exactly the needed number is enough.
    return !cost || BagCtrl::instance->getItemNum(cost->base_id) >= cost->num;
}

void GodBookCtrl::openView(int line) {
    GodBookView& window = view<GodBookView>();
    // Closed first, so that a window already open for another line is opened anew with this one.
    window.close();
    window.open(line);
}

void GodBookCtrl::closeView() {
    view<GodBookView>().close();
}

}  // namespace game
