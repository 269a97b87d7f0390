/*
 * Keeps the member list, the tapped member and the action menu in step with the guild's data. A
 * tap travels from the row to selectedMember(), which chooses a menu by the player's powers and
 * places it at the last touch; the menu button's tag then decides which request is sent. The
 * selection is held twice, as a handle to the row for its highlight and as a copy of the record
 * for the action, because a row can be reused for another member. Changes to the members update
 * the list first, then drop the selection and recount the posts on which the menu's buttons
 * depend.
 */
#include "game/guild/member/GuildMemberListView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/common/Alerts.h"
#include "game/friend/FriendCtrl.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/guild/member/GuildMemberListItem.h"
#include "game/guild/member/GuildMemberTexts.h"
#include "game/guild/member/GuildVerifyPanel.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Ids.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

/// The templates kept for the rows in view.
constexpr int kLiveRows = 9;

bool isSelf(Int64 rid) {
    return util::Tools::compareId(rid, MainRoleVo::instance->id);
}

}  // namespace

void GuildMemberListView::init() {
    _uiPath = "src/data/ui/guild/GuildMemberListUI";
    on("leaveButtonOnClick", &GuildMemberListView::leaveButtonOnClick);
    on("verifyButtonOnClick", &GuildMemberListView::verifyButtonOnClick);
    on("blockTouch", [this](engine::Widget&, engine::TouchPhase phase) {
        // Acting on the first phase closes the menu as soon as a touch outside it starts, and the
        // later phases of that touch do nothing.
        if (phase == engine::TouchPhase::BEGAN) dropSelection();
    });
    on("appointButtonOnClick", &GuildMemberListView::appointButtonOnClick);
    ignore("appointBlockTouch");  // the menus only keep touches from what lies under them
}

void GuildMemberListView::openViewCallBack() {
    // The powers have to be read before refreshVerifyButton() below, which decides by them.
    readPowers();
    for (std::string_view name : {"block", "appointPanel", "appointPanel2"}) setVisible(name, false);

    _rows = util::Tools::listViewOptimize<GuildMemberListItem>(get<engine::ListView>("ListView"), kLiveRows, this);
    _rows->initItems(GuildCtrl::instance->getMemberList());
    recount();
    refreshVerifyButton();

    // The row's tap handler passes no coordinates, so the page records touches itself for
    // openMenu() to place the menu. Returning true from `began` keeps the listener on the touch,
    // so that the place where it ends is recorded too.
    const auto remember = [this](const engine::Touch& touch) { _lastTouch = touch.location; };
    node("touch").attach(engine::TouchListener{.began =
                                                   [remember](const engine::Touch& touch) {
                                                       remember(touch);
                                                       return true;
                                                   },
                                               .ended = remember});

    listen(GuildEvent::GUILD_UPDATE_MEMBER, &GuildMemberListView::onUpdateMember);
    listen(GuildEvent::GUILD_REMOVE_MEMBER, &GuildMemberListView::onRemoveMember);
    listen(GuildEvent::GUILD_UPDATE_POWERS, [this](const GuildInfo&) {
        readPowers();
        refreshVerifyButton();
    });
}

void GuildMemberListView::readPowers() {
    const GuildInfo* info = GuildCtrl::instance->getData();
    _powers = info ? info->powers : config::GuildJobRow{};
}

void GuildMemberListView::refreshVerifyButton() {
    const bool mayVerify = _powers.apply == 1;
    engine::Button& verify = button("verifyButton");
    verify.setEnabled(mayVerify);
    const proto::U15407* applicants = GuildCtrl::instance->model().getMemberApplyData();
    // Without the right to verify, the mark is cleared even if applicants wait. With the right,
    // waiting applicants set it, and an empty or absent list leaves it as it was.
    if (!mayVerify) {
        util::Tools::addRedPoint(verify, false);
    } else if (applicants && !applicants->list.empty()) {
        util::Tools::addRedPoint(verify, true);
    }
}

void GuildMemberListView::recount() {
    // The counts are rebuilt from the whole list, not adjusted, so a member who changes post needs
    // no separate handling.
    _counts = member::PostCounts(_rows->getData());
}

void GuildMemberListView::dropSelection() {
    // The handle may be empty by now, in which case there is no highlight to take off; the rest is
    // still cleared.
    if (GuildMemberListItem* row = _selectedRow.get()) row->resetSelected();
    _selectedRow.reset();
    _selected.reset();
    for (std::string_view name : {"block", "appointPanel", "appointPanel2"}) setVisible(name, false);
}

void GuildMemberListView::selectedMember(GuildMemberListItem& row) {
    // The same row object may show another member after scrolling, so a repeated tap counts as one
    // just when both the row and the id match.
    if (_selectedRow.get() == &row && _selected && util::Tools::isSameId(_selected->rid, row.getRid())) return;
    // The tapped row has already lit itself in chooseOnClick(), so it must not be reset here when
    // it is also the previous one.
    if (GuildMemberListItem* previous = _selectedRow.get(); previous && previous != &row) previous->resetSelected();
    _selectedRow = row;
    _selected = row.getRecord();
    setVisible("block", true);

    const GuildInfo* info = GuildCtrl::instance->getData();
    const bool isChief = info && util::Tools::compareId(row.getRid(), info->chief_id);
    // The choice rests on three facts: whether the player may appoint, whether the tapped member
    // is the chief, and whether it is the player's own row.
    openMenu(member::menuFor(_powers.appoint == 1, isChief, isSelf(row.getRid())), row.getRecord());
}

void GuildMemberListView::openMenu(member::Menu menu, const GuildMember& member) {
    // Both panels are set on each call, so a menu left open for the previous member closes when
    // the next one needs the other menu or none.
    setVisible("appointPanel", menu == member::Menu::Full);
    setVisible("appointPanel2", menu == member::Menu::Short);
    if (menu == member::Menu::None) return;

    if (menu == member::Menu::Full) {
        const GuildInfo* info = GuildCtrl::instance->getData();
        // The caps belong to the guild's present level and are null when the guild's data or the
        // level's row is missing.
        const config::GuildLevelRow* caps = info ? config::GuildData.DATA2.find(info->lev) : nullptr;
        const member::FullMenuButtons enabled =
            member::fullMenuButtons(member, _counts, caps, GuildCtrl::instance->checkSelfIsChief());
        button("appointButton_0").setEnabled(enabled.stepAside);
        button("appointButton_1").setEnabled(enabled.deputy);
        button("appointButton_2").setEnabled(enabled.elder);
        button("appointButton_3").setEnabled(enabled.baby);
        button("appointButton_4").setEnabled(enabled.member);
        button("appointButton_6").setEnabled(enabled.expel);
    }
    engine::Node& panel = node(menu == member::Menu::Full ? "appointPanel" : "appointPanel2");
    // Positions are relative to the parent, so the touch, recorded in the scene's coordinates, is
    // converted before the menu is placed.
    const engine::Vec2 touch = panel.getParent()->convertToNodeSpace(_lastTouch);
    panel.setPosition(member::menuTop(touch, panel.getContentSize(), menu));
}

void GuildMemberListView::appointButtonOnClick(engine::Widget& button) {
    if (!_selected) return;
    // The copy has to precede dropSelection(), which empties _selected; the switch below works on
    // the copy.
    const GuildMember member = *_selected;
    dropSelection();
    const member::MenuAction action = member::actionOfTag(button.getTag());
    GuildCtrl& guild = *GuildCtrl::instance;
    switch (action.kind) {
        case member::MenuAction::Info: OtherPlayerInfoCtrl::instance->openView(member.rid); break;
        case member::MenuAction::Friend: FriendCtrl::instance->sendAddRelation(member.rid, Relation::Friend); break;
        // The question is plain text, so the name stands as its player wrote it.
        case member::MenuAction::StepAside:
            util::Tools::showAlert({.str = config::lang.format(GuildMemberTexts::kStepAsideAsk, member.name),
                                    .callback = [rid = member.rid] { GuildCtrl::instance->sendStepAside(rid); }});
            break;
        case member::MenuAction::Expel:
            util::Tools::showAlert({.str = config::lang.format(GuildMemberTexts::kExpelAsk, member.name),
                                    .callback = [rid = member.rid] { GuildCtrl::instance->sendKillGUild(rid); }});
            break;
        case member::MenuAction::Appoint: guild.sendAppoint(member.rid, action.job); break;
    }
}

void GuildMemberListView::leaveButtonOnClick() {
    util::Tools::showAlert(
        {.str = config::lang[GuildMemberTexts::kLeaveAsk], .callback = [] { GuildCtrl::instance->sendLeaveGuild(); }});
}

void GuildMemberListView::verifyButtonOnClick() {
    util::Tools::addRedPoint(button("verifyButton"), false);
    sys::fire(GuildEvent::GUILD_UPDATE_RED_POINT, false, 2, 0);
    GuildCtrl::instance->view<GuildVerifyPanel>().open();
}

void GuildMemberListView::onUpdateMember(const proto::U15417& changes) {
    // The update may concern the player's own post, so the powers are read again before the verify
    // button is refreshed.
    readPowers();
    for (const GuildMember& record : changes.list) {
        const auto& rows = _rows->getData();
        const auto held = std::ranges::find_if(
            rows, [&](const GuildMember& row) { return util::Tools::compareId(row.rid, record.rid); });
        // A member not yet in the list is appended, and a known one is replaced in its place,
        // which leaves the order of the others alone.
        if (held == rows.end()) {
            _rows->addItem(record);
        } else {
            // The list counts its items from 1, so a record found at the start of the vector,
            // offset 0, is item 1.
            _rows->updateItem(record, static_cast<int>(held - rows.begin()) + 1);
        }
    }
    refreshVerifyButton();
    // The open menu was built from the old record and counts, so it closes rather than offer
    // outdated actions.
    dropSelection();
    recount();
}

void GuildMemberListView::onRemoveMember(const proto::U15422& removed) {
    const auto& rows = _rows->getData();
    const auto held = std::ranges::find_if(
        rows, [&](const GuildMember& row) { return util::Tools::compareId(row.rid, removed.rid); });
    // An id that is not in the list deletes nothing, though the selection is dropped all the same.
    if (held != rows.end()) _rows->deleteItem(static_cast<int>(held - rows.begin()) + 1);
    dropSelection();
    recount();
}

}  // namespace game
