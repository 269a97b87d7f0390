/*
 * Picks the first unlock that the player has not reached and draws it in one of two nodes, again
 * after each completed task and level change. Rows of the configuration are held by pointer, and
 * the model drawn last is remembered so that an unchanged preview is not rebuilt. Apart from that,
 * callers add and remove icons by atom; each change sorts the icons by tag and lines them up
 * again.
 */
#include "game/main/NewPanel.h"

#include <algorithm>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "engine/scene/Sprite.h"
#include "game/TaskEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/main/ActivityItem.h"
#include "game/main/HudButtons.h"
#include "game/main/MainTexts.h"
#include "game/main/PreviewModel.h"
#include "game/scene/RoleInfoEvent.h"
#include "sys/Globals.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using config::FunctionPreview;
using config::UnlockType;

// The order of the table decides, not the lowest level: the first row whose condition is unmet
// wins. A row is judged by its level or else by its task. Null means that everything is unlocked.
const FunctionPreview* nextPreview() {
    for (const FunctionPreview& row : config::FunOpenData.DATA8) {
        const auto condition = row.conds == UnlockType::Level ? config::Unlock{UnlockType::Level, row.level}
                                                              : config::Unlock{UnlockType::Task, row.task_id};
        if (!FuncOpenCtrl::isMet(condition)) return &row;
    }
    return nullptr;
}

}  // namespace

void NewPanel::openViewCallBack() {
    listen(TaskEvent::TASK_COMPLETE, &NewPanel::update);
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &NewPanel::update);
    update();
}

void NewPanel::update() {
    // This mode hides both nodes, whatever is left to unlock.
    if (globals.IS_EXAMINE) {
        setVisible("node_1", false);
        setVisible("node_2", false);
        return;
    }
    const FunctionPreview* next = nextPreview();
    // With nothing left to preview this is false, so `node_2` shows, but without its `bgImg`.
    const bool hasModel = next && next->type != FunctionPreview::Kind::Card;
    setVisible("node_1", hasModel);
    setVisible("node_2", !hasModel);
    setVisible("bgImg", next != nullptr);
    if (next) hasModel ? showModel(*next) : showCard(*next);
}

void NewPanel::showCard(const FunctionPreview& row) {
    setText("levelText", config::lang.format(MainTexts::kOpensAtLevel, util::Tools::convertStepLev(row.level)));
    setText("descText", row.desc);
    auto& icon = get<engine::Sprite>("btnImg");
    icon.loadCSprite(kMainSheet, row.name_res + ".png");
}

void NewPanel::showModel(const FunctionPreview& row) {
    setText("Text", row.desc);
    // Most updates find the same row, and its figure then stays as it is. The grade is compared
    // too, since the look of one id can differ by grade. `showCard` leaves `_shownModel` alone
    // because the figure remains in the stage, merely hidden with `node_1`.
    if (_shownModel && _shownModel->id == row.id && _shownModel->grade == row.grade) return;

    auto& name = get<engine::Sprite>("Sprite_1");
    name.loadCSprite("res/newui/interface.csprite", row.name_res + ".png");
    // Scales are stored as percentages: 80 becomes 0.8.
    name.setScale(static_cast<float>(row.name_scale) / 100);
    name.setVisible(true);

    engine::Node& stage = node("modelNode");
    // The stage holds one figure at a time; without this the new one would join the old.
    stage.removeAllChildren();
    auto& model = stage.add();
    model.setPosition(row.pos);
    model.setScale(static_cast<float>(row.scale) / 100);
    showPreviewModel(model, row);
    _shownModel = &row;
}

engine::Node* NewPanel::getButton(std::string_view atom) const {
    // A closed panel answers null, as it does for an unknown atom.
    return isOpen() ? node("btnNode").findChild(atom) : nullptr;
}

engine::Node* NewPanel::createButton(const ActivityButton& row, bool hidden) {
    // Null also while the panel is closed, so a caller has to ask again once it is open.
    if (!isOpen() || getButton(row.atom)) return nullptr;
    const bool isGroup = row.atom.find(kOperateActivityAtom) != std::string::npos;
    const auto* group = isGroup ? config::FunOpenData.DATA9.find(row.group) : nullptr;

    // A group takes its icon from its own row; without one, the atom names the icon.
    engine::Button& button = addHudButton(node("btnNode"), row.atom, group ? group->icon : row.atom);
    // The tag is the sort key of `sortButtons`.
    button.setTag(row.pos);
    button.setVisible(!hidden);
    // The row is captured by value, because the listener outlives the caller's reference.
    button.addClickEventListener([row, isGroup] {
        isGroup ? ActivityIconKinds::tap({ActivityIcon::Type::OperateAct, row.group}) : FuncOpenConfig::open(row.atom);
    });
    sortButtons();
    return &button;
}

void NewPanel::removeButton(std::string_view atom) {
    if (engine::Node* button = getButton(atom)) {
        button->removeFromParent();
        sortButtons();
    }
}

void NewPanel::sortButtons() {
    std::vector<engine::Node*> icons;
    for (const auto& icon : node("btnNode").getChildren()) icons.push_back(icon.get());
    // Stable, so icons with equal tags keep their order as children.
    std::ranges::stable_sort(icons, {}, &engine::Node::getTag);
    // Each icon goes one width of its predecessor to the left, reading the position that the
    // previous pass has just set. With the first at x 300 and widths of 60, the next stand at 240
    // and 180. Hidden icons take up a place too.
    for (size_t i = 1; i < icons.size(); ++i) {
        const engine::Node& previous = *icons[i - 1];
        icons[i]->setPosition(previous.getPosition() - engine::Vec2{previous.getContentSize().width, 0});
    }
}

}  // namespace game
