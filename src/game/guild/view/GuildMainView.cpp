/*
 * Draws the guild's information from the controller's data and turns the buttons into requests.
 * Opening runs updateInfo, which fills the page and calls showJobs for the posts and for the
 * buttons that depend on the player's powers; later events rerun all of this or showJobs alone.
 * The chief's figure is drawn at once if the player is the chief, otherwise when the answer to
 * getShortInfo arrives. The notice has two widgets: an input field that holds the text, and a list
 * that shows it drawn while nobody is editing.
 */
#include "game/guild/view/GuildMainView.h"

#include <fmt/format.h>

#include "data/cfg/GuildData.h"
#include "data/cfg/Lang.h"
#include "data/table/TextFormat.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/common/Alerts.h"
#include "game/common/PlayerLook.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/guild/view/GuildModifyNamePanel.h"
#include "game/guild/view/GuildViewRules.h"
#include "game/guild/view/GuildViewTexts.h"
#include "game/notice/ChatShow.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "sys/Time.h"
#include "util/Markup.h"
#include "util/RichTextEx.h"
#include "util/tools/Ids.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr float kNoticeFontSize = 18;
constexpr float kNoticeInset = 9;

// Matched against the sub that GUILD_UPDATE_RED_POINT carries; unscoped, so it compares with that
// int without a cast.
enum RedPointSub { Welfare = 1, Donation = 2 };

}  // namespace

void GuildMainView::init() {
    _uiPath = "src/data/ui/guild/GuildMainUI";
    on("blockTouch", &GuildMainView::blockTouch);
    on("welfareButtonOnClick", &GuildMainView::welfareButtonOnClick);
    on("mapButtonOnClick", &GuildMainView::mapButtonOnClick);
    on("chatButtonOnClick", &GuildMainView::chatButtonOnClick);
    on("donationButtonOnClick", &GuildMainView::donationButtonOnClick);
    on("modifyButtonOnClick", &GuildMainView::modifyButtonOnClick);
    on("modifynameButtonOnClick", &GuildMainView::modifynameButtonOnClick);
    on("impeachButtonOnClick", &GuildMainView::impeachButtonOnClick);
    on("inputEvent", &GuildMainView::inputEvent);
}

void GuildMainView::openViewCallBack() {
    _notice.clear();
    updateInfo();
    const auto* info = GuildCtrl::instance->getData();
    if (info && info->gift == 0) util::Tools::addRedPoint(node("welfareButton"), true);
    listen(GuildEvent::GUILD_UPDATE_RED_POINT, &GuildMainView::updateRedPoint);
    listen(GuildEvent::GUILD_MEMBER_LIST, [this] { showJobs(); });
    listen(GuildEvent::GUILD_UPDATE_JOBS, [this] { showJobs(); });
    // The player's own post may change after the posts' holders have been redrawn.
    listen(GuildEvent::GUILD_UPDATE_POWERS, [this] { showJobs(); });
    listen(GuildEvent::GUILD_UPDATE_INFO, [this] { updateInfo(); });
    // Comes after the listeners, so that a GUILD_UPDATE_RED_POINT fired during the check reaches
    // this page.
    GuildCtrl::instance->checkRedPoint();
}

void GuildMainView::closeViewCallBack() {
    // The next opening builds the figure anew through updateInfo and showChief.
    _showNode.reset();
}

void GuildMainView::updateInfo() {
    const auto* info = GuildCtrl::instance->getData();
    if (!info) return;
    showJobs();
    _notice = info->desc;
    showChief();
    setText("Text_value_1", info->name);
    setText("Text_value_2", fmt::format("{}/{}", info->num, memberCap(info->lev)));
    setText("Text_value_3", config::lang.format(GuildViewTexts::kGuildLevel, info->lev));
    setText("Text_value_4", experienceText(info->exp, info->lev));
    setText("Text_value_5", std::to_string(info->rank));
    auto& field = get<engine::TextField>("notice_text");
    // setNotice draws from the field and not from info, so the field must get its text first.
    field.setString(info->desc);
    setNotice();
    // Only the pen gives the notice the keyboard.
    field.setTouchEnabled(false);
}

// Slots count from 1 in the node names and from 0 in the array: names[0] goes to nameText_1.
// Without guild data the two editing buttons and the impeach button are hidden.
void GuildMainView::showJobs() {
    const auto names = postSlots(GuildCtrl::instance->getMemberList());
    const std::string& vacant = config::lang[GuildViewTexts::kVacantPost];
    for (size_t slot = 1; slot <= kPostSlots; ++slot) {
        const std::string& name = names[slot - 1];
        setText(fmt::format("nameText_{}", slot), name.empty() ? vacant : name);
    }
    const auto* info = GuildCtrl::instance->getData();
    setVisible("modifyButton", info && info->powers.desc == 1);
    setVisible("modifynameButton", info && info->powers.alter_name == 1);
    checkImpeachButton();
}

// Judged by the server's time at the moment of the call. No timer here repeats it, so the button
// changes only when showJobs runs again.
void GuildMainView::checkImpeachButton() {
    const auto* info = GuildCtrl::instance->getData();
    setVisible("impeachButton", info && canImpeach(info->job, GuildCtrl::instance->getMemberList(),
                                                   sys::Time::instance->getServerTime()));
}

// Needs guild data: info is used untested, and updateInfo calls this only after its own test.
void GuildMainView::showChief() {
    const auto* info = GuildCtrl::instance->getData();
    const MainRoleVo& role = *MainRoleVo::instance;
    if (!util::Tools::compareId(role.id, info->chief_id)) {
        return PlayerInfoCtrl::instance->getShortInfo(info->chief_id, guard(&GuildMainView::onChiefInfo));
    }
    // The old figure goes first, because the assignment alone would build the new one on role_node
    // while the old one still stood there.
    _showNode.reset();
    _showNode = engine::make<ShowTemplate>(node("role_node"));
    _showNode->setData(Look::of(role));
    _showNode->setmountVisible(false);
    setText("role_name", role.name);
}

void GuildMainView::onChiefInfo(const proto::U17304& info) {
    _showNode.reset();
    _showNode = engine::make<ShowTemplate>(node("role_node"));
    _showNode->setData(lookOf(info.show_arg));
    _showNode->setmountVisible(false);
    setText("role_name", info.name);
}

void GuildMainView::setNotice() {
    auto& list = get<engine::ListView>("ListView_1");
    list.removeAllItems();
    const auto& field = get<engine::TextField>("notice_text");
    const float width = field.getContentSize().width;
    // A player wrote the notice: it shows as plain text, whatever it holds.
    auto text = engine::make<util::RichTextEx>(util::escapeMarkup(field.getString()),
                                               util::MarkupStyle{.fontSize = kNoticeFontSize});
    // The inset is taken from the width as well as added to the position: in a field 300 wide the
    // text wraps at 291 and starts at 9, so it ends at the right edge.
    text->setWrapWidth(width - kNoticeInset);
    const float height = text->getContentSize().height;
    text->setAnchorPoint({0, 1});
    auto holder = engine::make<engine::Widget>();
    holder->setContentSize({width, height});
    // The anchor is the text's top left corner, so a y of the full height lines its top up with
    // the holder's.
    text->setPosition(kNoticeInset, height);
    holder->addChild(std::move(text));
    list.pushBackCustomItem(std::move(holder));
}

void GuildMainView::updateRedPoint(bool show, int tab, int sub) {
    // The event serves every tab of the window; marks for other pages are dropped here.
    if (tab != static_cast<int>(GuildPage::Info)) return;
    if (sub == Welfare) util::Tools::addRedPoint(node("welfareButton"), show);
    if (sub == Donation) util::Tools::addRedPoint(node("donationButton"), show);
}

void GuildMainView::welfareButtonOnClick() {
    GuildCtrl::instance->sendReceiveWelfare();
    // The mark goes at the tap, without waiting for the server's answer.
    util::Tools::addRedPoint(node("welfareButton"), false);
}

void GuildMainView::mapButtonOnClick() {
    GuildCtrl::instance->sendEnterMap();
    GuildCtrl::instance->closeView();
}

void GuildMainView::chatButtonOnClick() {
    sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT, ChatShow{.show = true, .channel = NoticeChannel::GUILD_CHAT});
    GuildCtrl::instance->closeView();
}

void GuildMainView::donationButtonOnClick() {
    // Looked up at each tap, so a later registration takes over without a change here.
    const GuildDonationOpener* const opener = sys::Registry<GuildDonationOpener>::newest();
    if (!opener) engine::fail("No donation window has registered");
    opener->open();
}

void GuildMainView::modifyButtonOnClick() {
    // The field stands in for the drawn notice while it has the keyboard, so the player sees what he types.
    auto& field = get<engine::TextField>("notice_text");
    field.setVisible(true);
    node("ListView_1").setVisible(false);
    field.attachWithIME();
}

void GuildMainView::modifynameButtonOnClick() {
    // The rename panel shows the price but does not test it, so a player who is short is turned
    // back here.
    if (!util::Tools::checkDiamond(config::GuildData.DATA5.alter_cost.value)) return;
    GuildCtrl::instance->addView<GuildModifyNamePanel>().open();
}

void GuildMainView::impeachButtonOnClick() {
    const int64_t cost = config::GuildData.DATA5.impeach_cost.value;
    if (!util::Tools::checkDiamond(cost)) return;
    // The gold is tested before the question is asked; the request itself goes out only from the
    // alert's callback.
    util::Tools::showAlert({.str = config::lang.format(GuildViewTexts::kImpeachCost, cost),
                            .callback = [] { GuildCtrl::instance->sendImpeach(); }});
}

// Puts the drawn notice back first, so the page is restored even when nothing is sent. _notice
// changes before the server answers: with "A" stored, ending on "A" sends nothing, ending on "B"
// stores and sends it, and ending on "B" again sends nothing.
void GuildMainView::inputEvent(engine::Widget& field, engine::WidgetEvent event) {
    if (event != engine::WidgetEvent::EDITING_ENDED) return;
    field.setVisible(false);
    node("ListView_1").setVisible(true);
    setNotice();
    const std::string text = dynamic_cast<engine::TextField&>(field).getString();
    if (text == _notice) return;
    _notice = text;
    GuildCtrl::instance->sendModifyNotice(text);
}

// Only the finger's lift counts; it takes the keyboard from the field and redraws the notice from
// what the field then holds.
void GuildMainView::blockTouch(engine::Widget&, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::ENDED) return;
    get<engine::TextField>("notice_text").detachWithIME();
    setNotice();
}

}  // namespace game
