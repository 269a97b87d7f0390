/*
 * Runs the couple dungeon's page from opening to start. Opening fixes the dungeon id by which
 * counts, limit and prices are looked up, draws the page from the present counts and asks for the
 * partner's. Later events redraw the matching lines. The buttons send requests and leave the
 * numbers alone, so a count changes on the page when its event comes. Asking the partner and
 * inviting first pass the same check that the partner is online.
 */
#include "game/marry/fuben/MarryFubenView.h"

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMarryData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/friend/FriendCtrl.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/marry/MarryActivityPanels.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryDeclarationTexts.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/fuben/MarryFubenCtrl.h"
#include "game/marry/fuben/MarryFubenTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/team/TeamCtrl.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

const MarryActivityRegistration<MarryFubenView> kMarryFubenViewPanel("fuben", "res/newui/marry/fuben.csprite");

// A `marry_type` of 0 counts as unmarried, which stops buying, asking and inviting and keeps the
// red dot off the start button.
bool isSingle() {
    return MainRoleVo::instance->marry_type == 0;
}

/// The most entries a player may buy in a day.
int buyMaximum(int dungeonId) {
    // A dungeon without a limit row gets 0, so before any buy its button is already disabled and
    // no buys are shown as left.
    const config::DungeonResetLimit* limit = config::DungeonData.resetTime.find(dungeonId);
    return limit ? limit->count : 0;
}

}  // namespace

void MarryFubenView::init() {
    _uiPath = "src/data/ui/marry/fuben/MarryFuben";
    on("onBuyClick", &MarryFubenView::onBuyClick);
    on("onGivingClick", &MarryFubenView::onGivingClick);
    on("yaoqingClick", &MarryFubenView::yaoqingClick);
    on("startBtnClick", &MarryFubenView::startBtnClick);
}

void MarryFubenView::openViewCallBack() {
    setText("ruleTtext", config::lang[MarryFubenTexts::kRuleText]);
    // setData looks the counts up by this id, so it has to be set first.
    _dungeonId = config::DungeonMarryData.DATA3.dungeon_id.value;
    setData();
    listen(FBEvent::FB_COUNT_UPDATE, &MarryFubenView::setData);
    listen(MarryEvent::SYNC_PARTNER_FUBEN_TIMES, &MarryFubenView::setPartnerTimes);
    _partner = MarryCtrl::instance->getModel().getTargetData();
    // Until the partner's count comes, its line keeps the layout's text and the request stays possible.
    MarryFubenCtrl::instance->getPartnerFubenTimes();
}

void MarryFubenView::closeViewCallBack() {
    _partner.reset();
}

void MarryFubenView::setData() {
    if (!getRoot()) return;
    // The rewards come from the table and are drawn before the counts are looked at, so they show
    // even while the counts are unknown.
    showRewardCells(*this, config::DungeonMarryData.DATA3.pass_gain.value, {.keepPlaces = true});
    const proto::FubenEnterCount* entries = FuBenMainCtrl::instance->getEnterDataById(_dungeonId);
    if (!entries) return;
    setText("fbTimesText", config::lang.format(MarryFubenTexts::kEntriesLeft, entries->count));
    updateFubenTimes();
}

void MarryFubenView::updateFubenTimes() {
    const proto::FubenEnterCount* entries = FuBenMainCtrl::instance->getEnterDataById(_dungeonId);
    if (!entries || !getRoot()) return;
    const int maximum = buyMaximum(_dungeonId);
    // With a limit of 3 and 1 bought, the button is live and the line says 2; at 3 bought it is
    // disabled.
    button("button_1_2").setEnabled(entries->reset != maximum);
    util::Tools::addRedPoint(node("startBtn"), entries->count > 0 && !isSingle());
    setText("selfBuyText", config::lang.format(MarryFubenTexts::kOwnBuysLeft, maximum - entries->reset));
}

void MarryFubenView::setPartnerTimes() {
    if (!getRoot()) return;
    const int left = MarryFubenCtrl::instance->partnerFubenTimesLeft();
    button("button_1_2_0").setEnabled(left != 0);
    setText("otherBuyText", config::lang.format(MarryFubenTexts::kPartnerBuys, left));
}

void MarryFubenView::onBuyClick() {
    if (isSingle()) return showNotice(MarryFubenTexts::kSingleCannotBuy);
    const proto::FubenEnterCount* entries = FuBenMainCtrl::instance->getEnterDataById(_dungeonId);
    const std::vector<config::DungeonResetPrice>* prices = config::DungeonData.resetLoss.find(_dungeonId);
    // Past the priced purchases there is nothing to buy.
    if (!entries || !prices || entries->reset >= prices->size()) return;
    // The number of buys made is the index of the next price: the first buy, at 0, costs the first
    // entry, and with three prices the check above stops a fourth.
    const config::DungeonResetPrice& price = (*prices)[entries->reset];
    const int64_t amount = price.loss.empty() ? 0 : price.loss.front().num;
    // The confirmation can come after the page is gone, so its callback holds a copy of the id and
    // not the page.
    const int dungeonId = _dungeonId;
    askToConfirm(config::lang.format(MarryFubenTexts::kBuyPrice, amount),
                 [dungeonId] { FuBenMainCtrl::instance->fubenReset(dungeonId); });
}

void MarryFubenView::whenPartnerOnline(std::function<void()> then) {
    if (isSingle()) return showNotice(MarryFubenTexts::kNoPartner);
    if (!_partner) return;
    // `then` moves into the reply's callback and runs later, so it must not hold references to the
    // caller's locals.
    FriendCtrl::instance->sendSearchRoleOnline(_partner->rid, [then = std::move(then)](const proto::U15117& reply) {
        if (reply.online == 0) return showNotice(MarryDeclarationTexts::kOffline);
        then();
    });
}

void MarryFubenView::onGivingClick() {
    whenPartnerOnline([] {
        MarryFubenCtrl::instance->requestMarryFuBenBuy();
        showNotice(CommonTexts::kRequestSent);
    });
}

void MarryFubenView::yaoqingClick() {
    // The partner's id is read at the click; without a partner it is a mere default, but then
    // whenPartnerOnline returns before this callback can run.
    whenPartnerOnline([rid = _partner ? _partner->rid : Int64{}] {
        TeamCtrl::instance->sendCreatTeam();
        TeamCtrl::instance->sendInviteJoinT(rid);
    });
}

void MarryFubenView::startBtnClick() {
    // The dungeon framework and the server decide; the hall closes whether the start is refused or not.
    if (const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(_dungeonId)) {
        FuBenMainCtrl::instance->enterFuben(*row);
    }
    MarryCtrl::instance->closeView();
}

}  // namespace game
