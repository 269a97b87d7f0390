/*
 * Turns events about the role, its skills and its shortcuts into what the skill bar shows. The
 * handlers for skills, jumps, talents and the car read the current state afresh from the
 * controllers and the role, so they can be called at any time after the view is open. Cooldowns
 * are polled instead, by a repeating timer that goes through _maskList. Hints are gathered in
 * _strongDataList, one event at a time, and shown through a recycling list. init() names the
 * handlers; openViewCallBack() subscribes, adds the masks and draws the first state.
 */
#include "game/main/SkillPanel.h"

#include "data/cfg/SkillData.h"
#include "engine/scene/RadialProgress.h"
#include "engine/ui/Button.h"
#include "game/base/list/RecyclingList.h"
#include "game/effect/EffectCtl.h"
#include "game/fight/FightCtrl.h"
#include "game/fight/SkillEvent.h"
#include "game/fight/SkillId.h"
#include "game/main/StrongBtnItem.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/skill.csprite";
// These ids are also part of node names: skill 6 belongs to skillButton_6 and skillIcon_6.
constexpr int kButtonSkills[] = {6, 7, 8};
constexpr double kMaskRefreshMs = 100;
constexpr int kMostJumpsShown = 5;
constexpr int kHangEffect = 30026;
constexpr int kStrongEffect = 30034;
constexpr int kStrongTemplateLimit = 10;

std::string buttonOf(int skillId) {
    return fmt::format("skillButton_{}", skillId);
}

// Joins type and value, so that hints of one type can stand side by side: "MarryView" with the
// text "child" becomes "MarryViewchild". A value without a literal form adds nothing, which gives
// the same key as no value.
std::string keyOf(const StrongEntry& hint) {
    if (hint.value.isAbsent()) return hint.type;
    return hint.type + (hint.value.isText() ? hint.value.asText() : hint.value.toLiteral().value_or(""));
}

// Without a main role the answer is no, so the role's own buttons show.
bool isInCar() {
    return MainRole::instance && MainRole::instance->isCar();
}

}  // namespace

void SkillPanel::init() {
    _uiPath = "src/data/ui/main/SkillPanel";
    on("talentChangeButtonOnClick", &SkillPanel::talentChangeButtonOnClick);
    on("onClickTalentLayer", [this] { setVisible("talentChoosePanel", false); });
    on("strongBtnClick", &SkillPanel::strongBtnClick);
    on("hideStrongList", &SkillPanel::hideStrongList);
    nameActionHandlers();
}

void SkillPanel::openViewCallBack() {
    listen(RoleInfoEvent::changeOf(&Attributes::role_jump), &SkillPanel::updateJumpCount);
    listen(RoleInfoEvent::changeOf(&Attributes::battle_status), &SkillPanel::updateBattleState);
    listen(SkillEvent::SKILL_INIT, &SkillPanel::updateSkillIcons);
    listen(SkillEvent::SKILL_UPDATE, &SkillPanel::updateSkillIcons);
    listen(ShortcutEvent::UPDATE, &SkillPanel::updateTalentSlot);
    listen(SceneEvent::HANG_CHANGE, &SkillPanel::updateHang);
    listen(MainEvent::SET_STRONG_LIST, &SkillPanel::setStrongList);

    for (const int skillId : kButtonSkills) addMask(buttonOf(skillId), skillId);
    // The talents share their cooldown.
    addMask("talentSkillButton5", SkillId::FIRST_TALENT);
    addTimer(kMaskRefreshMs, &SkillPanel::updateMasks, sys::kRepeat);

    // Every id from first to last talent must be in the skill table, because at() throws on a
    // missing one.
    for (int id = SkillId::FIRST_TALENT; id <= SkillId::LAST_TALENT; ++id) {
        setText(fmt::format("tanlentName{}", id), config::SkillData.skill.at(id).name);
    }
    // Events tell of changes only, so the present state is drawn once by hand. The jump count
    // comes along with updateBattleState().
    updateSkillIcons();
    updateTalentSlot();
    updateBattleState();
    initStrongList();
}

void SkillPanel::addMask(std::string_view buttonName, int skillId) {
    engine::Node& owner = node(buttonName);
    auto& mask = owner.add<engine::RadialProgress>(kSheet, "cd_mask.png");
    mask.setName("cdMask");
    mask.setPosition(owner.getContentSize().center());
    mask.setReverseDirection(true);
    _maskList.push_back({skillId, mask});
}

void SkillPanel::updateMasks() {
    for (const Mask& mask : _maskList) {
        // The mask shows the share still to wait, rounded down: 1500 left of 4000 is 37.5 and
        // gives 37. A total of 0 counts as no cooldown and avoids a division by zero.
        const auto [left, total] = FightCtrl::instance->getCoolingTime(mask.skillId);
        const double share = total > 0 ? static_cast<double>(left) * 100 / static_cast<double>(total) : 0;
        mask.node->setPercentage(static_cast<float>(std::floor(share)));
    }
}

// Returns the cooldown mask of the talent slot, not its picture. This relies on openViewCallBack()
// adding that mask after those of kButtonSkills; before any mask exists the result is null.
engine::Node* SkillPanel::tanlentIcon() const {
    return _maskList.empty() ? nullptr : _maskList.back().node.get();
}

void SkillPanel::updateSkillIcons() {
    for (const int skillId : kButtonSkills) {
        setVisible(fmt::format("skillIcon_{}", skillId), FightCtrl::instance->getSkillIsAct(skillId));
    }
}

void SkillPanel::updateJumpCount() {
    const int64_t jumps = MainRoleVo::instance->role_jump;
    // The number is hidden at 0, above 5 and in a car: 5 jumps show "5", 6 show nothing.
    const bool shows = jumps >= 1 && jumps <= kMostJumpsShown && !isInCar();
    setVisible("evasionNum", shows);
    if (shows) setText("evasionNum", std::to_string(jumps));
}

void SkillPanel::updateBattleState() {
    const bool inCar = isInCar();
    for (const int skillId : kButtonSkills) setVisible(buttonOf(skillId), !inCar);
    setVisible("jumpButton", !inCar);
    setVisible("carBtn", inCar);
    // Entering or leaving the car also decides whether the jump count may show.
    updateJumpCount();
}

void SkillPanel::updateHang(bool isHang) {
    setVisible("autoNButton", !isHang);
    // Dropping the effect here lets the check below start a new one next time. That check also
    // keeps a repeated "on" from playing a second effect over the first.
    if (!isHang) return _effect.reset();
    if (!_effect) _effect = EffectCtl::playUiEff(kHangEffect, node("autoDButton"), {}, 1);
}

void SkillPanel::updateTalentSlot() {
    const int talent = FightCtrl::instance->getShortcutId(FightCtrl::kTalentSlotPos, FightCtrl::kTalentSlotType);
    auto& icon = get<engine::Sprite>("ttIcon5");
    icon.setVisible(SkillId::isTalentSkill(talent));
    // The picture's name is built from the talent's id, so it is loaded only when the slot really
    // holds a talent.
    if (icon.isVisible()) icon.loadCSprite(kSheet, fmt::format("skill_{}.png", talent));
    // The talent in the slot is left out of the choices, so a change of slot changes them too.
    updateTalentButtons();
}

void SkillPanel::updateTalentButtons() {
    for (int id = SkillId::FIRST_TALENT; id <= SkillId::LAST_TALENT; ++id) {
        engine::Button& choice = button(fmt::format("talentBtn{}", id));
        // Two separate rules: the talent in use disappears from the choices, while one not yet
        // active stays visible but cannot be pressed.
        choice.setVisible(!FightCtrl::instance->isEqmShortcut(id));
        choice.setEnabled(FightCtrl::instance->getSkillIsAct(id));
    }
}

void SkillPanel::talentChangeButtonOnClick() {
    setVisible("talentChoosePanel", !node("talentChoosePanel").isVisible());
    updateTalentButtons();
}

void SkillPanel::initStrongList() {
    engine::Node& strongBtn = node("strongBtn");
    EffectCtl::playUiEff(kStrongEffect, strongBtn, strongBtn.getContentSize().center());
    _strongList =
        util::Tools::listViewOptimize<StrongBtnItem>(get<engine::ListView>("strongList"), kStrongTemplateLimit);
}

// Adds the hint when `showBtn` is set and removes it otherwise, by key alone. If the key is
// already there, the stored entry stays as it is, status included; removing an absent key does
// nothing. In both cases the list is not rebuilt. A change needs _strongList, so initStrongList()
// must have run.
void SkillPanel::setStrongList(const StrongEntry& hint) {
    const std::string key = keyOf(hint);
    const bool hasChanged =
        hint.showBtn ? _strongDataList.try_emplace(key, hint).second : _strongDataList.erase(key) > 0;
    if (!hasChanged) return;

    // The map is sorted, so rows appear in the order of their keys, not of their arrival.
    std::vector<StrongEntry> rows;
    for (const auto& entry : _strongDataList) rows.push_back(entry.second);
    setVisible("strongBtn", !rows.empty());
    // The button goes with the last hint, so the panel has to close as well. While hints remain,
    // it stays as the player left it.
    if (rows.empty()) setVisible("listPanel", false);
    _strongList->initItems(std::move(rows));
}

void SkillPanel::strongBtnClick() {
    setVisible("listPanel", !node("listPanel").isVisible());
}

// What counts is where the touch began, not where it ended.
void SkillPanel::hideStrongList(engine::Widget& cover) {
    // The touch passes through the cover; on the button itself, that closes the list.
    if (!widget("strongBtn").hitTest(cover.getTouchBeganPosition())) cover.setVisible(false);
}

}  // namespace game
