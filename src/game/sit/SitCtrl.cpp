/*
 * Passes meditation requests to the server and turns its replies into stored lists, totals and
 * figure states. The request methods change nothing here; the figure sits or stands only when the
 * role's sit or sit_id attribute changes, through onSitState and onDoubleState. Both go through
 * startSittingIfStanding, which clears the experience and start time of the last sitting. Views
 * read the stored values through the getters after a SitEvent tells them of a change.
 */
#include "game/sit/SitCtrl.h"

#include <algorithm>

#include "game/fight/blood/BloodCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/operate/OperateEvent.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/MainRole.h"
#include "game/sit/SitEvent.h"
#include "game/sit/SitViews.h"

namespace game {
namespace {

const sys::ModuleRegistration<SitCtrl> kModule("sit");

/// An id with a zero half names nobody, as an id of 0 does.
bool hasPartner(Int64 id) {
    return id.high != 0 && id.low != 0;
}

}  // namespace

void SitCtrl::init() {
    registerGameNetCallback(&SitCtrl::onDoubleList);
    registerGameNetCallback(&SitCtrl::onSitExp);
    registerGameNetCallback(&SitCtrl::onSitTime);
    registerGameNetCallback(&SitCtrl::onDoubleRequest);
    registerGameNetCallback(&SitCtrl::onAnswerDoubleRequest);
    listen(RoleInfoEvent::changeOf(&Attributes::sit), &SitCtrl::onSitState);
    listen(OperateEvent::REACHED_DOUBLE_PARTNER, &SitCtrl::doDouble);
    listen(RoleInfoEvent::changeOf(&Attributes::sit_id), &SitCtrl::onDoubleState);
    listen(RoleStatusEvent::SitAsked, &SitCtrl::doSit);
}

void SitCtrl::doSit() {
    sendGameNetProto(proto::P12027{});
}

void SitCtrl::doDouble(Int64 rid) {
    sendGameNetProto(proto::P12028{.id = rid});
}

void SitCtrl::reqDoubleList() {
    sendGameNetProto(proto::P12029{});
}

void SitCtrl::reqDouble(Int64 rid) {
    sendGameNetProto(proto::P12036{.rid = rid});
}

void SitCtrl::answerDouble(Int64 rid, int res) {
    sendGameNetProto(proto::P12038{.rid = rid, .res = proto::fit(res)});
}

std::optional<size_t> SitCtrl::isContainRid(Int64 rid) const {
    const auto found = std::ranges::find(_answerList, rid, &proto::SitPartner::rid);
    if (found == _answerList.end()) return std::nullopt;
    return static_cast<size_t>(found - _answerList.begin());
}

void SitCtrl::cleanAnswerSitList(Int64 rid) {
    // The erase comes before the event, so that listeners read the shortened list.
    std::erase_if(_answerList, [rid](const proto::SitPartner& invitation) { return invitation.rid == rid; });
    sys::fire(SitEvent::UPDATE_ANSWER_DOUBLE_LIST);
}

void SitCtrl::openListView() {
    view<SitListView>().open();
}

void SitCtrl::closeListView() {
    view<SitListView>().close();
}

void SitCtrl::openAnswerView() {
    view<SitAnswerListView>().open();
}

void SitCtrl::closeAnswerView() {
    view<SitAnswerListView>().close();
}

void SitCtrl::onDoubleList(const proto::U12030& list) {
    _sitList = list.list;
    sys::fire(SitEvent::UPDATE_LIST);
}

void SitCtrl::onSitExp(const proto::U12031& step) {
    // Without a role the step is neither counted nor shown, as the number is played on its figure.
    if (!MainRole::instance) return;
    // Held to the widest count a step can carry, whatever a server sends.
    _exp = std::min<int64_t>(_exp + step.exp, uint53::kMax);
    // Shows this step's gain, not the sum: a step of 50 after 300 shows 50 while getExp gives 350.
    BloodCtrl::playBlood(*MainRole::instance, {.kind = BloodKind::EXPERIENCE, .value = step.exp});
}

void SitCtrl::onSitTime(const proto::U12033& start) {
    _sitTime = start.ts;
    sys::fire(SitEvent::UPDATE_TIME);
}

void SitCtrl::onDoubleRequest(const proto::U12037& invitation) {
    // A repeated invitation is dropped without an event; the first one keeps its place and its
    // details.
    if (isContainRid(invitation.rid)) return;
    _answerList.push_back(
        {invitation.rid, invitation.name, invitation.lev, invitation.sex, invitation.vip, invitation.icon_id});
    sys::fire(SitEvent::UPDATE_ANSWER_DOUBLE_LIST);
}

void SitCtrl::onAnswerDoubleRequest(const proto::U12039& accepted) {
    // P12028 is not sent here: OperateCtl takes over, and doDouble of this class sends it once
    // REACHED_DOUBLE_PARTNER fires.
    OperateCtl::instance->doDouble(accepted.rid);
}

void SitCtrl::startSittingIfStanding() {
    // Must run before the figure's state changes, while isSit still tells of the old one. A
    // partner who joins a seated role therefore keeps its 300 experience, while a standing role
    // starts from 0. Callers have checked that the role exists.
    if (MainRole::instance->isSit()) return;
    _exp = 0;
    _sitTime = 0;
}

void SitCtrl::onSitState(const NumberChange& change) {
    if (!MainRole::instance) return;
    MainRole& role = *MainRole::instance;
    if (change.value == 1) {
        startSittingIfStanding();
        role.doSit();
    } else if (change.value == 0 && role.isSit()) {
        // Reached only by a seated figure, so a 0 that arrives while the role stands does nothing.
        // Values other than 0 and 1 are ignored.
        role.doStand();
    }
}

void SitCtrl::onDoubleState(const IdChange& change) {
    if (!MainRole::instance) return;
    MainRole& role = *MainRole::instance;
    if (hasPartner(change.value)) {
        startSittingIfStanding();
        role.doDouble();
    } else if (role.isSit()) {
        // Losing the partner makes a seated figure stand, whatever the sit attribute holds at that
        // moment.
        role.doStand();
    }
}

}  // namespace game
