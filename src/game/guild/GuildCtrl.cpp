/*
 * Turns server replies into the held guild model, the window's pages and the red dots. A chosen
 * tab usually sends a request and opens nothing itself; the reply handler stores the data in
 * `_model` and then shows the page or fires an event. The flags `_openMain`, `_openMember` and
 * `_isFirst` carry the player's choice from the request to the reply, so that a reply nobody waits
 * for does not switch pages. Whether the player has a guild is read from the role's guild id, not
 * from the model, which can still hold the old guild.
 */
#include "game/guild/GuildCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/GuildData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/TaskData.h"
#include "engine/base/Error.h"
#include "game/GameEvent.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/PlayerActions.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/guide/GuideCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/guild/GuildTexts.h"
#include "game/guild/hall/GuildHolyCtrl.h"
#include "game/guild/hall/GuildHolyPanel.h"
#include "game/guild/hall/GuildPracticeCtrl.h"
#include "game/guild/hall/GuildPracticePanel.h"
#include "game/guild/member/GuildMemberListView.h"
#include "game/guild/store/GuildTreasuryPanel.h"
#include "game/guild/view/GuildListCtrl.h"
#include "game/guild/view/GuildListView.h"
#include "game/guild/view/GuildMainView.h"
#include "game/guild/view/GuildView.h"
#include "game/jump/JumpManager.h"
#include "game/login/LoginEvent.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Ids.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

constexpr std::string_view kFunction = "fun_open_guild";

const sys::ModuleRegistration<GuildCtrl> kModule("guild");
// Copies the online members in held order, without the player.
const PlayerCircleRegistration kOnlineGuildMates(PlayerCircle::OnlineGuildMates, [] {
    std::vector<CirclePlayer> mates;
    for (const GuildMember& mate : GuildCtrl::instance->getOnLineMemberList(true))
        mates.push_back({.rid = mate.rid, .name = mate.name, .lev = mate.lev, .fc = mate.fc});
    return mates;
});
const FuncOpenRegistration kEntry(kFunction, {.button = FuncButton::Fixed,
                                              .openView = [](const Value&) { GuildCtrl::instance->openView(); },
                                              .checkRedPoint = [] { GuildCtrl::instance->checkRedPoint(); }});

const sys::JumpRegistration kJump(2055, [] {
    // `sendEnterMap` checks nothing itself, so the jump stops here for a player without a guild.
    if (MainRoleVo::instance->guild_id.isZero()) return showNotice(GuildTexts::kNoGuild);
    GuildCtrl::instance->sendEnterMap();
});

// The results that the controller acts on.
constexpr uint16_t kCreated = 15404, kApplied = 15405, kLeft = 15409, kQuickJoined = 15420, kHolyConfirmed = 15430;

bool inGuild() {
    return !MainRoleVo::instance->guild_id.isZero();
}

// Holders of these posts get the member page only once the applicants have come too; see
// `onLoadMemberList`.
bool judgesApplicants(int job) {
    return job == GuildJob::Chief || job == GuildJob::Deputy || job == GuildJob::Elder;
}

/// The level at which a locked function opens: its own for a level, that of its task for a task.
int64_t levelToOpen(const config::Unlock* condition) {
    // A missing condition, another type or a task absent from the table gives 0, and the notice
    // then names level 0.
    if (!condition) return 0;
    if (condition->type == config::UnlockType::Level) return condition->value;
    if (condition->type != config::UnlockType::Task) return 0;
    const auto* task = config::TaskData.DATA1.find(condition->value);
    return task ? task->level : 0;
}

}  // namespace

void GuildCtrl::init() {
    registerGameNetCallback(&GuildCtrl::onLoadGuildInfo);
    registerGameNetCallback(&GuildCtrl::onLoadApplyList);
    registerGameNetCallback(&GuildCtrl::onLoadMemberList);
    registerGameNetCallback(&GuildCtrl::onUpdateMemberList);
    registerGameNetCallback(&GuildCtrl::onLoadselfInfo);
    registerGameNetCallback(&GuildCtrl::onLoadFeedback);
    registerGameNetCallback(&GuildCtrl::onRemoveMember);

    // At login the member list is asked for before the information.
    listen(GameEvent::MAIN_UI_IS_OPEN, [this] { sendApplyList(); });
    listen(LoginEvent::LoginSuccess, [this] { sendMemberList(); });
    listen(RoleInfoEvent::changeOf(&Attributes::guild_id), &GuildCtrl::onGuildIdChanged);
    listen(LoginEvent::LoginSuccess, [this] { sendGuildInfo(); });
}

// The window and its pages ------------------------------------------------------------------------------------------

GuildView& GuildCtrl::window() {
    return view<GuildView>();
}

GuildView* GuildCtrl::shownWindow() const {
    return shown<GuildView>();
}

void GuildCtrl::openView() {
    if (!FuncOpenCtrl::isOpen(kFunction)) {
        const int64_t level = levelToOpen(FuncOpenCtrl::getCondition(kFunction));
        return showNotice(config::lang.format(GuildTexts::kLockedLevel, util::Tools::convertStepLev(level)));
    }
    const bool member = inGuild();
    // Refreshes the held list ahead of the window. The reply opens the member page only if
    // `_openMember` is set.
    if (member) sendMemberList();
    window().openWindow(member);
}

void GuildCtrl::closeView() {
    // Also one that is still loading.
    window().closeWindow();
}

bool GuildCtrl::viewIsOpen() const {
    return shownWindow() != nullptr;
}

engine::Node* GuildCtrl::getNode(std::string_view name) {
    GuildView* shown = shownWindow();
    return shown ? shown->findNode(name) : nullptr;
}

engine::Node* GuildCtrl::getReturnBtn() {
    GuildView* shown = shownWindow();
    return shown ? shown->getReturnBtn() : nullptr;
}

void GuildCtrl::showPage(GuildPage page) {
    GuildView* shown = shownWindow();
    // Checked before `pageView`, so that a reply coming after the window has closed does not ask
    // for a page view.
    if (!shown) return;
    shown->showPage(page, pageView(page));
}

BaseView& GuildCtrl::pageView(GuildPage page) {
    switch (page) {
        case GuildPage::Info: return view<GuildMainView>();
        case GuildPage::Members: return view<GuildMemberListView>();
        case GuildPage::List: return view<GuildListView>();
        case GuildPage::Practice: return view<GuildPracticePanel>();
        case GuildPage::Holy: return view<GuildHolyPanel>();
        case GuildPage::Treasury: return view<GuildTreasuryPanel>();
    }
    // Reached only by a number cast to `GuildPage` that matches no enumerator.
    engine::fail("The guild window has no tab {}", static_cast<int>(page));
}

bool GuildCtrl::showsPage(GuildPage page) const {
    GuildView* shown = shownWindow();
    return shown && shown->currentPage() == page;
}

void GuildCtrl::changeTab(int tab) {
    // A member list that arrives after another tab was chosen must not bring its page up.
    _openMember = false;
    // A member page that waited for its applicants would otherwise come over the page chosen now.
    _isFirst = false;
    // Without a guild, whichever tab was chosen leads to the guild list.
    if (!inGuild()) return GuildListCtrl::instance->sendGuildList();
    switch (static_cast<GuildPage>(tab)) {
        // The page does not open on the information itself but in `onLoadselfInfo`, once the
        // player's own standing has been stored.
        case GuildPage::Info: _openMain = true; return sendGuildInfo();
        case GuildPage::Members: _openMember = true; return sendMemberList();
        case GuildPage::List: return GuildListCtrl::instance->sendGuildList();
        case GuildPage::Practice: return GuildPracticeCtrl::instance->sendPracticeInfo();
        case GuildPage::Holy: return GuildHolyCtrl::instance->sendHolyInfo();
        // Opens at once; no reply is awaited here.
        case GuildPage::Treasury: return showPage(GuildPage::Treasury);
    }
}

// Requests ------------------------------------------------------------------------------------------------------------

void GuildCtrl::sendVerifyList(std::vector<proto::P15408::Verdict> list) {
    sendGameNetProto(proto::P15408{.list = std::move(list)});
}

void GuildCtrl::sendAppoint(Int64 rid, int job) {
    sendGameNetProto(proto::P15411{.rid = rid, .job = proto::fit(job)});
}

void GuildCtrl::sendDonation(int type, int64_t value) {
    sendGameNetProto(proto::P15412{.type = proto::fit(type), .value = proto::fit(value)});
}

void GuildCtrl::sendSetting(int setAuto, int64_t setFc) {
    const proto::P15414 setting{.set_auto = proto::fit(setAuto), .set_fc = proto::fit(setFc)};
    sendGameNetProto(setting);
    // Stores the values as they were after `fit`, so that the model matches what was sent, and
    // does so without waiting for a reply.
    _model.setSetting(setting.set_auto, setting.set_fc);
}

// Queries -------------------------------------------------------------------------------------------------------------

std::vector<GuildMember> GuildCtrl::getOnLineMemberList(bool excludeSelf) const {
    std::vector<GuildMember> online;
    const Int64 self = MainRoleVo::instance->id;
    for (const GuildMember& member : _model.getMemberList()) {
        if (member.is_online != 1 || (excludeSelf && util::Tools::compareId(member.rid, self))) continue;
        online.push_back(member);
    }
    return online;
}

int GuildCtrl::getGuildLevel() const {
    const GuildInfo* info = _model.getData();
    return info ? info->lev : 0;
}

// Answers from the held information, so it is false before any has come, and it says nothing about
// whether the role is still in that guild.
bool GuildCtrl::checkSelfIsChief() const {
    const GuildInfo* info = _model.getData();
    return info && util::Tools::isSameId(info->chief_id, MainRoleVo::instance->id);
}

bool GuildCtrl::checkIsSelfCreate() const {
    const GuildInfo* info = _model.getData();
    return info && util::Tools::isSameId(info->create_id, MainRoleVo::instance->id);
}

// Replies -------------------------------------------------------------------------------------------------------------

void GuildCtrl::onLoadGuildInfo(const proto::U15403& info) {
    // True means that this information starts a guild afresh. Only then are the applicants and the
    // holy data asked for, and GUILD_UPDATE_INFO is left out; a listener that must hear the first
    // information too needs GUILD_DATA_UPDATE.
    if (_model.setGuildInfo(info)) {
        sendApplyList();
        GuildHolyCtrl::instance->sendHolyInfo();
    } else {
        sys::fire(GuildEvent::GUILD_UPDATE_INFO, *_model.getData());
    }
    sys::fire(GuildEvent::GUILD_DATA_UPDATE);
}

void GuildCtrl::onLoadselfInfo(const proto::U15419& self) {
    // A standing that comes before the information has nothing to be stored in and is dropped.
    // `_openMain` stays set, so the next standing can still open the page.
    if (!_model.setSelfInfo(self)) return;
    // Either the event fires or the page opens, not both: a page opened now finds the new standing
    // in the model.
    if (!_openMain) return sys::fire(GuildEvent::GUILD_UPDATE_POWERS, *_model.getData());
    _openMain = false;
    showPage(GuildPage::Info);
}

void GuildCtrl::onLoadMemberList(const proto::U15416& list) {
    // Must come before `setMemberList`, after which a list is held and the first one can no longer
    // be told from later ones.
    if (!_model.hasMemberList()) sys::fire(GuildEvent::GUILD_MEMBER_LIST, list);
    _model.setMemberList(list);
    GuildView* shown = shownWindow();
    // The list is stored in any case; a page follows only if the window is open, already has a
    // page and the member tab was the last one chosen.
    if (!shown || !_openMember || !shown->currentPage()) return;
    const GuildInfo* info = _model.getData();
    // A chief who goes from tab 1 to tab 2 gets here with the information page still showing:
    // `_isFirst` is set, the applicants are asked for, and `onLoadApplyList` opens the page with
    // both lists held. If the member page already shows, it is refreshed at once instead.
    if (!showsPage(GuildPage::Members) && info && judgesApplicants(info->job)) {
        _isFirst = true;
        return sendApplyList();
    }
    showPage(GuildPage::Members);
}

void GuildCtrl::onLoadApplyList(const proto::U15407& list) {
    _model.setApplyData(list);
    // Tab 2 as a whole, since sub is 0. It fires even while the window is closed.
    sys::fire(GuildEvent::GUILD_UPDATE_RED_POINT, !list.list.empty(), 2, 0);
    // Goes on in two cases: the member page waits for this list, or it already shows and needs the
    // new applicants. Otherwise the list is only stored.
    if (!shownWindow() || (!_isFirst && !showsPage(GuildPage::Members))) return;
    // Cleared so that a later list, coming while another page shows, does not switch to the
    // members.
    _isFirst = false;
    showPage(GuildPage::Members);
}

void GuildCtrl::onUpdateMemberList(const proto::U15417& changes) {
    // Fires before the model changes, so a listener can still compare with the old records.
    // GUILD_UPDATE_JOBS comes after, when `getGuildJobNum` already counts the new posts.
    sys::fire(GuildEvent::GUILD_UPDATE_MEMBER, changes);
    // Members new to the list join it here, whether or not a member page is open to see them.
    _model.updateMembers(changes);
    sys::fire(GuildEvent::GUILD_UPDATE_JOBS);
}

void GuildCtrl::onRemoveMember(const proto::U15422& removed) {
    // Same order as for changes: the member is still in the model during this event and gone by
    // the next.
    sys::fire(GuildEvent::GUILD_REMOVE_MEMBER, removed);
    _model.removeMember(removed.rid);
    sys::fire(GuildEvent::GUILD_UPDATE_JOBS);
}

void GuildCtrl::onLoadFeedback(const proto::U15421& result) {
    if (result.res == 0) return;
    switch (result.cmd) {
        case kCreated: return openView();
        case kApplied:
        case kQuickJoined:
            // An accepted request to join need not have made the role a member yet, so the window
            // opens only if the guild id is already set.
            if (inGuild()) openView();
            return;
        // Drops the guild's information as well, whereas `onGuildIdChanged` keeps it and only has
        // it marked stale.
        case kLeft: return _model.forgetGuild();
        case kHolyConfirmed: return GuildHolyCtrl::instance->onConfirmed();
        default: return;
    }
}

void GuildCtrl::onGuildIdChanged() {
    // Only the loss of a guild is handled here; gaining one, or moving to another id, changes
    // nothing.
    if (inGuild()) return;
    _model.forgetMembership();
    closeView();
    GuideCtrl::instance->setStopTask(false, true);
    // The id is zero by now, so this only takes the dot off the main screen's button.
    checkRedPoint();
}

// Red dots ------------------------------------------------------------------------------------------------------------

void GuildCtrl::checkRedPoint() {
    const auto dot = [](bool show, int tab, int sub = 0) {
        sys::fire(GuildEvent::GUILD_UPDATE_RED_POINT, show, tab, sub);
    };
    // The dots of the window's tabs are not sent in this case.
    if (!inGuild()) return sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kFunction), false);

    const auto& guild = config::GuildData;
    const BagCtrl& bag = *BagCtrl::instance;
    bool marked = false;
    // The code below only ever turns these two on, so they are first turned off; otherwise a dot
    // would stay after its reason has gone.
    dot(false, 1, 1);
    dot(false, 1, 2);
    bool information = false;
    if (const GuildInfo* info = _model.getData(); info && info->gift == 0) {
        dot(true, 1, 1);
        information = true;
    }
    const proto::U15407* applicants = _model.getApplyData();
    const bool waiting = applicants && !applicants->list.empty();
    dot(waiting, 2);
    marked |= waiting;
    // One affordable kind is enough. Only the first item of the price is compared, and holding
    // exactly the price counts: with 5 held and a price of 5, the dot shows. A kind without a row
    // or a price is passed over.
    for (const int kind : {2, 3}) {
        const config::GuildDonationRow* row = guild.DATA3.find(kind);
        if (!row || row->loss.empty()) continue;
        const config::ItemAmount& price = row->loss.front();
        if (bag.getItemNum(price.base_id, price.bind) < price.num) continue;
        dot(true, 1, 2);
        information = true;
    }
    dot(information, 1);
    marked |= information;
    const bool practice = bag.getItemNum(guild.DATA5.item.value) > 0;
    dot(practice, 4);
    marked |= practice;
    // Until holy data is held, no dot of tab 5 is sent and the tab adds nothing to the button's
    // dot.
    if (const GuildHoly* holy = _model.getHolyData()) {
        const bool affordable = MainRoleVo::instance->get(assets_guild) >= guild.DATA5.holy_one.value;
        bool holyMarked = false;
        // Each holy type's dot goes on the tab of that type, whatever the order of the server's list.
        for (uint8_t type = 1; type <= 3; ++type) {
            const auto entry = std::ranges::find(holy->list, type, &proto::HolyEntry::type);
            // With its pending gain, so that a try that fills the attribute takes its dot off at once.
            const bool open =
                affordable && entry != holy->list.end() && int64_t{entry->value} + entry->confirm < entry->max;
            // Sent for each type, on or off. With a max of 100 and a value of 90, a pending gain
            // of 10 makes 100 and the dot goes off, while a gain of 9 leaves it on if the price
            // can be paid. The sum is taken in 64 bits so that it cannot wrap.
            dot(open, 5, type);
            holyMarked |= open;
        }
        dot(holyMarked, 5);
        marked |= holyMarked;
    }
    // On when at least one of the tabs checked above has a dot.
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kFunction), marked);
}

}  // namespace game
