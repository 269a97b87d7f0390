// The three menus of the head plate.
#include "data/cfg/BuffData.h"
#include "data/cfg/Lang.h"
#include "game/buff/BuffCtrl.h"
#include "game/buff/BuffEvent.h"
#include "game/conceal/ConcealTexts.h"
#include "game/main/BattleStateItem.h"
#include "game/main/BuffDescItem.h"
#include "game/main/ConcealItem.h"
#include "game/main/MainCtrl.h"
#include "game/main/RolePanel.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Nodes.h"

namespace game {
namespace {

using engine::Vec2;

// initMenus() pairs these with nodes by position: PEACE fills battleStateItem1 and KILL_ALL
// battleStateItem4. Another order here reorders the menu, and a fifth mode needs a node
// battleStateItem5 in the layout.
constexpr PKModelType kModes[] = {PKModelType::PEACE, PKModelType::TEAM, PKModelType::GANG, PKModelType::KILL_ALL};

struct ConcealEntry {
    ConcealType id;
    int textId;
};
// Rows are hung in this order from the top. The ALL entry must stay, since onConcealChoose() looks
// it up without a check.
constexpr ConcealEntry kConcealEntries[] = {{ConcealType::ALL, ConcealTexts::kAll},
                                            {ConcealType::MONSTER, ConcealTexts::kMonsters},
                                            {ConcealType::OTHER_ROLE, ConcealTexts::kOtherRoles},
                                            {ConcealType::OTHER_ROLE_EFF, ConcealTexts::kOtherRolesEffects},
                                            {ConcealType::SCENE_EFF, ConcealTexts::kSceneEffects},
                                            {ConcealType::WEATHER_EFF, ConcealTexts::kWeatherEffects}};
constexpr Vec2 kConcealMenuOffset{0, -16};  ///< Of its top left corner from the button.
constexpr float kConcealRowHeight = 60;
constexpr float kMenuMargin = 4;

constexpr Vec2 kBuffListCorner{247, 620};
constexpr engine::Size kBuffRow{418, 55};
constexpr double kBuffTickMs = 500;

/// Hangs a row from `topLeft`, whatever its anchor.
void hang(engine::Node& row, Vec2 topLeft) {
    row.setAnchorPoint({0, 1});
    row.setPosition(topLeft);
}

}  // namespace

// These names are what the layout calls. The first two menus only change visibility, while the
// buff list is built anew each time it is shown.
void RolePanel::nameMenuHandlers() {
    on("battleStateButtonOnClick", [this] { toggle("battleStateButtonNode"); });
    on("onHideBattleState", [this] { setVisible("battleStateButtonNode", false); });
    on("onConcealClick", [this] { toggle("concealNode"); });
    on("onConcealLayeout", [this] { setVisible("concealNode", false); });
    // With no buff to show, the node stays hidden, so each press asks again to show it and
    // showBuffList() again leaves it hidden.
    on("onBuffBtnClick", [this] { showBuffList(!node("buffNode").isVisible()); });
}

void RolePanel::initMenus() {
    for (int place = 1; const PKModelType mode : kModes) {
        nested<BattleStateItem>(fmt::format("battleStateItem{}", place++))
            .setData(mode, guard(&RolePanel::battleStateChoose));
    }
    createConcealItems();

    // The timer only renews the times in rows that exist. Rows come and go through the buff events
    // below.
    addTimer(kBuffTickMs, &RolePanel::updateBuffTimes, sys::kRepeat);
    listen(BuffEvent::ADD_BUFF, &RolePanel::onBuffChange);
    listen(BuffEvent::REMOVE_BUFF, &RolePanel::onBuffChange);
    listen(BuffEvent::UPDATE_LIST, &RolePanel::refreshBuffList);
    showBuffList(true);
}

void RolePanel::setBattleStateButtonClose(bool enabled) {
    widget("battleStateButton").setEnabled(enabled);
}

// Closes the menu and sends the request; the role's mode is not changed here.
void RolePanel::battleStateChoose(PKModelType mode) {
    setVisible("battleStateButtonNode", false);
    MainCtrl::instance->sendChangeModel(mode);
}

void RolePanel::createConcealItems() {
    const Vec2 corner = node("concealBtn").getPosition() + kConcealMenuOffset;
    engine::Size rows;
    for (const auto& [id, textId] : kConcealEntries) {
        auto& item = addTemplate<ConcealItem>(
            node("concealNode"), ConcealItemParam{id, config::lang[textId], guard(&RolePanel::onConcealChoose)});
        // Each row hangs below the ones before it: with a margin of 4 and a height of 60, the
        // first lies 4 under the corner, the second 64 and the third 124.
        hang(item.root(), corner + Vec2{kMenuMargin, -kMenuMargin - rows.height});
        // Other players' effects are concealed from the start.
        item.setSelected(id == ConcealType::OTHER_ROLE_EFF);
        _concealItems[id] = item;
        // The height adds up, but the width is simply that of the latest row, so rows are taken to
        // be equally wide. Six rows make 360, and the background 368 with both margins.
        rows = {item.root().getContentSize().width, rows.height + kConcealRowHeight};
    }
    node("concealBg").setPosition(corner);
    node("concealBg").setContentSize({rows.width + 2 * kMenuMargin, rows.height + 2 * kMenuMargin});
}

// Does nothing if the row is missing or already in the wanted state. With `apply`, only ticking
// goes through, to the mark and to ConcealCtrl; a call to untick with `apply` is ignored. Without
// it, only the mark changes, either way.
void RolePanel::setConcealItems(ConcealType type, bool ticked, bool apply) {
    const auto found = _concealItems.find(type);
    if (found == _concealItems.end() || found->second->isSelected() == ticked || (apply && !ticked)) return;
    found->second->setSelected(ticked);
    if (apply) onConcealChoose(type, ticked);
}

void RolePanel::onConcealChoose(ConcealType type, bool ticked) {
    if (type == ConcealType::ALL) {
        // One call to conceal() with ALL covers every kind, so the other rows just take over the
        // mark.
        for (const auto& entry : _concealItems) entry.second->setSelected(ticked);
    } else {
        // Any single choice, ticked or not, ends the state "all", but only the mark goes:
        // ConcealCtrl hears of the chosen type alone.
        _concealItems.at(ConcealType::ALL)->setSelected(false);
    }
    ConcealCtrl::instance->conceal(type, ticked);
}

void RolePanel::onBuffChange(Int64 owner) {
    // Buffs of other living things raise the same events and must not rebuild this list.
    if (owner == MainRoleVo::instance->id) refreshBuffList();
}

void RolePanel::showBuffList(bool visible) {
    // The member is emptied before the first row is disposed of, so updateBuffTimes() cannot meet
    // a disposed row in it.
    for (const auto& row : std::exchange(_buffItemList, {})) row->dispose();
    // A buff that the tables do not know has nothing to show; it was logged when it came.
    std::vector<Buff> buffs = BuffCtrl::instance->getTarBuffList(MainRoleVo::instance->id);
    // Filtering comes before the checks for emptiness, so a role with nothing but unknown buffs
    // gets the grey icon and no list.
    std::erase_if(buffs, [](const Buff& buff) { return !config::BuffData.find(buff.base_id, buff.lev); });
    util::Tools::setGray(node("buffIcon"), buffs.empty());
    setVisible("buffNode", visible && !buffs.empty());
    // A hidden list keeps no rows, and the timer then has nothing to update. The icon above is
    // still brought up to date.
    if (!visible) return;

    float height = 0;
    for (const Buff& buff : buffs) {
        auto& row = addTemplate<BuffDescItem>(node("buffNode"));
        row.setData(buff.base_id, buff.lev, buff.end_time);
        // Rows go down by 55 each, so the first three hang at y 620, 565 and 510.
        hang(row.root(), kBuffListCorner - Vec2{0, height});
        _buffItemList.emplace_back(row);
        height += kBuffRow.height;
    }
    // Both nodes grow with the list: three rows give a height of 3 * 55 + 4 = 169.
    for (const auto* name : {"buffBg", "buffLayout"}) node(name).setContentSize({kBuffRow.width, height + kMenuMargin});
}

void RolePanel::updateBuffTimes() {
    for (const auto& row : _buffItemList) row->updateTime();
}

}  // namespace game
