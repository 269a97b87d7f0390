/*
 * Builds the function icons of the two rows with their folded copies, and slides the rows out of
 * view and back. Both public ways to add a function icon lead to addIcon, which puts one button in
 * the full rows and, for some functions, a second in the small panel. The two share an atom, and
 * taps, red points and removal find them by it. Folding and unfolding both begin with showToggle
 * and then slide moveNode; unfolding may also set a timer that folds the rows again.
 */
#include "game/main/ActivityPanel.h"

#include "data/cfg/MiscData.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/HudButtons.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr double kSlideSeconds = 0.2;

// Rows 1 and 2 share one IconRows, so the index only tells them from the timed row; the place
// within them comes from the record's pos.
bool isInRows(const ActivityButton& record) {
    return record.index == 1 || record.index == 2;
}

}  // namespace

void ActivityPanel::init() {
    _uiPath = "src/data/ui/main/ActivityPanel";
    on("activityOpenButtonOnClick", &ActivityPanel::activityOpenButtonOnClick);
    on("activityCloseButtonOnClick", &ActivityPanel::activityCloseButtonOnClick);
}

// Needs the loaded layout, since the line nodes give the rows their places. It replaces both
// IconRows, so an icon added earlier would be lost to them.
void ActivityPanel::openViewCallBack() {
    _rows = {node("line_1").getPosition(), node("line_2").getPosition()};
    _foldedRows = {node("s_line_1").getPosition(), node("s_line_2").getPosition()};
    followEvents();
    activityOpenButtonOnClick();
}

engine::Node* ActivityPanel::addButtonByMove(const FuncButtonRow& row, bool fly) {
    engine::Node* icon = addIcon(row.atom, row.pos);
    // The pop-up shows it once it has flown in.
    if (icon && fly) icon->setVisible(false);
    return icon;
}

engine::Node* ActivityPanel::addIcon(const std::string& atom, int pos, std::optional<int> group) {
    // Asking the full rows is enough, as a folded copy is made only along with an icon there.
    if (_rows.find(atom)) return nullptr;
    engine::Node& icon = createButton(atom, group, node("normalNode"));
    _rows.add(icon, pos);
    if (const config::FunctionButton* row = config::FunOpenData.DATA7.find(atom); row && row->is_show == 1) {
        _foldedRows.add(createButton(atom, group, node("smallPanel")), pos);
    }
    return &icon;
}

engine::Node& ActivityPanel::createButton(const std::string& atom, std::optional<int> group, engine::Node& parent) {
    engine::Button& icon = addHudButton(parent, atom, group ? ActivityItem::pictureOfGroup(*group) : atom);
    // Captures copies of atom and group, because the references are gone by the time of a tap.
    icon.addClickEventListener([this, atom, group] { ButtonOnClick(atom, group); });

    const config::FunctionButton* row = config::FunOpenData.DATA7.find(atom);
    if (!row || row->effect_id == 0) return icon;
    // An atom with a folded copy comes through here twice, so the map can hold two effects under
    // one key; erasing by atom drops both.
    _effectBtnArr.emplace(atom, ActivityItem::playAttention(row->effect_id, icon));
    // Fired after the effect is stored, so that a listener answering with stopAttention finds
    // something to erase.
    sys::fire(MainEvent::ROW_ICON_DRAWS_EYE, atom);
    return icon;
}

void ActivityPanel::ButtonOnClick(const std::string& atom, std::optional<int> group) {
    _effectBtnArr.erase(atom);
    group ? ActivityIconKinds::tap({ActivityIcon::Type::OperateAct, *group}) : FuncOpenConfig::open(atom);
}

void ActivityPanel::stopAttention(std::string_view atom) {
    _effectBtnArr.erase(std::string(atom));
}

void ActivityPanel::removeButton(std::string_view atom) {
    _effectBtnArr.erase(std::string(atom));
    _rows.remove(atom);
    _foldedRows.remove(atom);
}

// The small panel appears only when the folding slide has ended, so until then the answer still
// comes from the full rows.
engine::Node* ActivityPanel::getButton(std::string_view atom) const {
    return (node("smallPanel").isVisible() ? _foldedRows : _rows).find(atom);
}

void ActivityPanel::addActivityButton(const ActivityButton& record) {
    if (isInRows(record)) addIcon(record.atom, record.pos, record.group);
    if (record.index == ActivityButton::kTimedRow)
        createThirdOperateBtn({ActivityIcon::Type::OperateAct, record.group, {}});
}

void ActivityPanel::removeActivityButton(const ActivityButton& record) {
    if (isInRows(record)) removeButton(record.atom);
    if (record.index == ActivityButton::kTimedRow) removeThirdOperateBtn(record.atom);
}

void ActivityPanel::syncOperateIconRedPoint(std::string_view atom, bool show) {
    // No return here: an atom may have both a folded copy and an icon in the full rows, and both
    // need the point.
    if (engine::Node* copy = _foldedRows.find(atom)) util::Tools::addRedPoint(*copy, show);
    if (engine::Node* icon = _rows.find(atom)) return util::Tools::addRedPoint(*icon, show);
    if (ActivityItem* item = findTimed(atom)) item->setRedPoint(show);
}

void ActivityPanel::showToggle(bool isFolded) {
    // Every toggle cancels the pending fold. With a delay of 10 seconds, unfolding at 0, folding
    // at 3 and unfolding at 5 must fold at 15, not at 10.
    removeTimer(&ActivityPanel::activityCloseButtonOnClick);
    setVisible("activityOpenButton", isFolded);
    setVisible("activityCloseButton", !isFolded);
    // This also drops the call at the end of an unfinished slide; otherwise a folding cut short by
    // unfolding would still hide the rows.
    node("moveNode").stopAllActions();
    // While the rows slide, an icon's place is empty for a moment, or another icon passes over it: a tap there is
    // neither a tap on that other icon nor one on the world under the rows.
    setVisible("slideBlock", true);
}

void ActivityPanel::activityOpenButtonOnClick() {
    using namespace engine::action;
    showToggle(false);
    setVisible("smallPanel", false);
    setVisible("moveNode", true);
    // The origin is the unfolded place; the folded one lies a panel's width to its right.
    node("moveNode").runAction(sequence(moveTo(kSlideSeconds, {}), call([this] { setVisible("slideBlock", false); })));

    const auto& settings = config::MiscData.DATA1;
    // Strictly above: a role at exactly the set level keeps its rows open. The delay is configured
    // in seconds and the timer takes milliseconds.
    if (MainRoleVo::instance->role_lev > settings.auto_change_menu_level.value) {
        addTimer(settings.auto_change_menu_cd.value * 1000.0, &ActivityPanel::activityCloseButtonOnClick);
    }
}

void ActivityPanel::activityCloseButtonOnClick() {
    using namespace engine::action;
    showToggle(true);
    // A long row reaches past the panel's left edge, so that sliding it by the panel's width leaves its far end in
    // view: once folded, the rows are hidden.
    node("moveNode").runAction(sequence(moveTo(kSlideSeconds, {node("panel").getContentSize().width, 0}), call([this] {
                                            setVisible("moveNode", false);
                                            setVisible("smallPanel", true);
                                            setVisible("slideBlock", false);
                                        })));
}

}  // namespace game
