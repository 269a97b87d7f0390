/*
 * Switches a team slot between a member and an empty place, and runs the recruit button's
 * countdown. `showRole` and `showEmpty` set the visibility of the same nodes, so either may follow
 * the other. The countdown keeps no count of its own: it compares the server time with the recruit
 * time held by the controller. The figure and the timer belong to the slot and are given up when
 * it closes.
 */
#include "game/multiFuben/MultiFubenTeamPeopleItem.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/Notices.h"
#include "game/common/CommonPower.h"
#include "game/common/PlayerLook.h"
#include "game/multiFuben/MultiFubenCtrl.h"
#include "game/multiFuben/MultiFubenEvent.h"
#include "game/multiFuben/MultiFubenTexts.h"
#include "sys/EventManager.h"
#include "sys/Time.h"

namespace game {
namespace {

const TemplateRegistration<MultiFubenTeamPeopleItem> kTeamPeopleTemplate("game/multiFuben/MultiFubenTeamPeopleItem");

constexpr float kModelScale = 0.8f;
/// The captain badge stands this far left of the name.
constexpr float kBadgeGap = 20;
constexpr double kTickMs = 1000;

}  // namespace

void MultiFubenTeamPeopleItem::init() {
    _uiPath = "src/data/ui/multiFuben/MultiFubenTeamPeopleItem";
    on("leaveClick", &MultiFubenTeamPeopleItem::leaveClick);
    on("invitePlayer", &MultiFubenTeamPeopleItem::invitePlayer);
    on("speakToWorld", &MultiFubenTeamPeopleItem::speakToWorld);
}

void MultiFubenTeamPeopleItem::openViewCallBack() {
    // Needed before `setBtnCD` can run, whether from the event below or from `showEmpty`.
    _cd = MultiFubenCtrl::recruitCooldown();
    listen(MultiFubenEvent::HELP_BTN_SET_CD, &MultiFubenTeamPeopleItem::setBtnCD);
    showEmpty(false);
}

void MultiFubenTeamPeopleItem::closeViewCallBack() {
    disposeModel();
    removeCDTimer();
    _member.reset();
}

void MultiFubenTeamPeopleItem::showRole(const MultiTeamSlot& member) {
    _member = member;
    for (const char* name : {"zdlNode", "roleNameText"}) setVisible(name, true);
    for (const char* name : {"emptyRole", "inviteBtn", "speakBtn"}) setVisible(name, false);
    engine::Text& name = text("roleNameText");
    name.setString(member.member.name);
    nested<CommonPower>("zdlNode").setNum(member.member.fc);
    setVisible("readyImg", member.member.ready == 1);
    setVisible("captainImg", member.isCap);
    // Only the captain sees it, and only on the other members.
    setVisible("leaveBtn", !member.isCap && member.selfIsCap);
    if (member.isCap) {
        // The name is taken as centred on its position, and its width is read after the new text
        // is set. A name 100 wide at x 200 puts the badge at 200 - 50 - 20 = 130.
        const engine::Vec2 at = name.getPosition();
        node("captainImg").setPosition(at.x - name.getContentSize().width / 2 - kBadgeGap, at.y);
    }
    // Every record draws the figure afresh; the last one goes first.
    disposeModel();
    engine::Node& holder = node("roleNode");
    holder.setScale(kModelScale);
    _model = engine::make<ShowTemplate>(holder);
    _model->setData(lookOf(member.member.show_arg));
    _model->setmountVisible(false);
}

void MultiFubenTeamPeopleItem::showEmpty(bool withButtons) {
    // Without a member `leaveClick` does nothing.
    _member.reset();
    for (const char* name : {"zdlNode", "readyImg", "leaveBtn", "roleNameText", "captainImg"}) setVisible(name, false);
    setVisible("emptyRole", true);
    disposeModel();
    setVisible("inviteBtn", withButtons);
    setVisible("speakBtn", withButtons);
    if (withButtons) setBtnCD();
}

void MultiFubenTeamPeopleItem::setBtnCD() {
    const int64_t elapsed = sys::Time::instance->getServerTime() - MultiFubenCtrl::instance->helpCdTime();
    engine::Button& speak = button("speakBtn");
    // The rest must be exceeded, not just reached: with `_cd` at 60, 15 elapsed shows "45s", 60
    // shows "0s", and 61 frees the button.
    if (elapsed > _cd) {
        speak.setEnabled(true);
        speak.setBright(true);
        return;
    }
    speak.setEnabled(false);
    speak.setBright(false);
    // A countdown may be running already; adding a timer over it would lose the first one's id,
    // and it could no longer be removed.
    removeCDTimer();
    speak.setTitleText(fmt::format("{}s", _cd - elapsed));
    _cdTimer = addTimer(kTickMs, &MultiFubenTeamPeopleItem::tickCD, sys::kRepeat);
}

void MultiFubenTeamPeopleItem::tickCD() {
    // Worked out from the clock at each tick, so a late tick still shows the true rest.
    const int64_t elapsed = sys::Time::instance->getServerTime() - MultiFubenCtrl::instance->helpCdTime();
    engine::Button& speak = button("speakBtn");
    if (elapsed > _cd) {
        removeCDTimer();
        speak.setEnabled(true);
        speak.setBright(true);
        speak.setTitleText(config::lang[MultiFubenTexts::kRecruit]);
        return;
    }
    speak.setTitleText(fmt::format("{}s", _cd - elapsed));
}

void MultiFubenTeamPeopleItem::removeCDTimer() {
    // An id of 0 means no timer, so this may be called at any time.
    if (_cdTimer != 0) removeTimer(_cdTimer);
    _cdTimer = 0;
}

void MultiFubenTeamPeopleItem::disposeModel() {
    if (_model) ShowTemplate::drop(_model);
}

void MultiFubenTeamPeopleItem::speakToWorld() {
    engine::Button& speak = button("speakBtn");
    // Shut at once, before the cooldown event starts the countdown through `setBtnCD`.
    speak.setEnabled(false);
    speak.setBright(false);
    MultiFubenCtrl::instance->chatToWorld();
    showNotice(config::lang[MultiFubenTexts::kRecruitSent]);
}

void MultiFubenTeamPeopleItem::leaveClick() {
    // Removes the member shown in this slot, not the player.
    if (_member) MultiFubenCtrl::instance->kickOutTeam(_member->member.rid);
}

void MultiFubenTeamPeopleItem::invitePlayer() {
    sys::fire(MultiFubenEvent::INVITE_TO_TEAM);
}

}  // namespace game
