/*
 * Lets the player choose a kind and then a skill, and shows that skill's details. Selecting a tab
 * runs showTab, which fills either a row of icons or the titled passive groups. Both report a
 * choice to onIconChosen, which stores the id that showSkill draws from, together with the learned
 * level held by FightCtrl. A skill update calls showSkill directly and so redraws the skill
 * already chosen.
 */
#include "game/skill/SkillView.h"

#include <fmt/format.h>

#include "data/cfg/SkillData.h"
#include "game/common/CommonHorizonTab.h"
#include "game/common/CommonTab.h"
#include "game/fight/FightCtrl.h"
#include "game/fight/SkillEvent.h"
#include "game/jump/JumpManager.h"
#include "game/skill/SkillCtrl.h"
#include "game/skill/SkillIcon.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr float kFightPitch = 160;
constexpr float kTokenPitch = 130;
constexpr engine::Size kStripSize{920, 130};

SkillIcon& addIcon(engine::Node& parent, int skillId) {
    auto& icon = addTemplate<SkillIcon>(parent);
    icon.setSkillId(skillId);
    return icon;
}

}  // namespace

void SkillView::init() {
    _uiPath = "src/data/ui/skill/SkillUI";
    on("onCloseBtnClick", [this] { close(); });
    on("onActClick", &SkillView::onActClick);
    // The dimmer only keeps touches from the world.
    ignore("blockTouch");
}

void SkillView::openViewCallBack() {
    using util::Tools::ConvertTextToRichText;
    listen(SkillEvent::SKILL_UPDATE, &SkillView::showSkill);
    tintForReview("bg1");
    nested<SkillIcon>("skillIcon").setNoClick();
    // These three handles must be set before selectTab below, because the selection can lead
    // through showTab to showSkill, which writes to them.
    _skillDesc = ConvertTextToRichText(text("skillDesc")).richText;
    _lvDesc = ConvertTextToRichText(text("lvDesc"), {}, true).richText;
    _actDesc = ConvertTextToRichText(text("actDesc"), {}, true).richText;
    // Until an icon is chosen, a skill update must not draw the skill left from an earlier
    // opening.
    _curId = 0;

    CommonTabList::Items tabs;
    // The group's callback passes a tab's place on as the kind, so this order must match the
    // numbers of the kinds. The same numbers also form the names of the nested tabs and their
    // pictures.
    for (const int kind : {config::SKILL_FIGHT, config::SKILL_TOKEN, config::SKILL_PASSIVE}) {
        auto& tab = nested<CommonTab>(fmt::format("tab{}", kind));
        const std::string label = fmt::format("tab{}.png", kind);
        tab.setLabels("res/newui/skill.csprite", label, label);
        tabs.emplace_back(tab);
    }
    _tabs.setGroupList(std::move(tabs), [this](int kind, TabItem&) { showTab(kind); });
    _tabs.selectTab(config::SKILL_FIGHT);
}

void SkillView::showTab(int kind) {
    const bool isPassive = kind == config::SKILL_PASSIVE;
    setVisible("btnPanel", !isPassive);
    setVisible("horizonPanel", isPassive);
    if (isPassive) return showPassiveGroups();
    showRow(kind, kind == config::SKILL_FIGHT ? kFightPitch : kTokenPitch);
}

void SkillView::showRow(int kind, float pitch) {
    engine::Node& row = node("btnPanel");
    // _icons holds the removed icons until setGroupList replaces them, so nothing may be selected
    // in between.
    row.removeAllChildren();
    CommonTabList::Items icons;
    for (const int id : SkillCtrl::getSkillListByType(kind)) {
        icons.emplace_back(addIcon(row, id));
        // The size already counts the icon just added, so at a pitch of 160 the icons stand at
        // 160, 320, 480.
        icons.back()->root().setPositionX(static_cast<float>(icons.size()) * pitch);
    }
    _icons.setGroupList(std::move(icons), bind(&SkillView::onIconChosen));
    _icons.selectTab(1);
}

void SkillView::showPassiveGroups() {
    std::vector<HorizonTabRow> groups;
    for (const int group : {SkillCtrl::PASSIVE_WEAK, SkillCtrl::PASSIVE_LIVE, SkillCtrl::PASSIVE_FIGHT}) {
        groups.push_back({.title = SkillCtrl::getPassiveTitle(group)});
        for (const int id : SkillCtrl::getPassiveSkills(group)) {
            // Only a recipe is stored here; the strip makes the icon later, under a parent of its
            // own. The id is therefore captured by value, as the loop variable is gone by then.
            groups.back().btnList.push_back({[id](engine::Node& parent) -> TabItem& { return addIcon(parent, id); }});
        }
    }
    nested<CommonHorizonTab>("horizonPanel")
        .showList(std::move(groups), bind(&SkillView::onIconChosen), {.size = kStripSize});
}

void SkillView::onIconChosen(int, TabItem& icon) {
    // The cast holds because both the row and the passive groups create their items through
    // addIcon.
    _curId = engine::checkedCast<SkillIcon>(icon).getSkillId();
    showSkill();
}

void SkillView::showSkill() {
    const config::SkillRow* skill = config::SkillData.skill.find(_curId);
    if (!skill) return;
    const int level = FightCtrl::instance->getSkillLev(_curId);
    nested<SkillIcon>("skillIcon").setSkillId(_curId);
    setText("skillName", skill->name);
    if (const config::SkillLevel* info = SkillCtrl::getLevInfo(_curId, level)) _skillDesc->reset(info->desc);
    // At learned level 3 the conditions come from level 4's row and the cost from level 3's. At
    // the highest level the next row is missing, and getCondsDesc answers with its last-level
    // text.
    _lvDesc->reset(SkillCtrl::getCondsDesc(_curId, level + 1));
    _actDesc->reset(SkillCtrl::getLossDesc(_curId));

    // Fighting skills show neither the button nor the mark; the other kinds show exactly one of
    // them.
    const bool needsActivating = skill->type != config::SKILL_FIGHT;
    const bool isActive = FightCtrl::instance->getSkillIsAct(_curId);
    setVisible("actBtn", needsActivating && !isActive);
    setVisible("actImg", needsActivating && isActive);
}

void SkillView::onActClick() {
    const config::SkillRow* skill = config::SkillData.skill.find(_curId);
    if (skill && skill->param) sys::JumpManager::jumpToView(*skill->param);
}

}  // namespace game
