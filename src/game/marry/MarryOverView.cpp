/*
 * Draws the relation page from two model records, the overview and the partner's own record, which
 * may be absent. Opening the page draws the player's side, hides the relation's parts and starts
 * listening; showPage sends the request, and GET_OVER_INFO leads to drawOverview, which fills the
 * certificate and then the partner's side. A request made before the page is open is remembered in
 * _askOnOpen and sent on opening. The buttons read the model afresh when tapped and pass the work
 * to the controllers.
 */
#include "game/marry/MarryOverView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "game/base/Notices.h"
#include "game/common/CommonPower.h"
#include "game/common/CommonTexts.h"
#include "game/common/PlayerLook.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryTokenTexts.h"
#include "game/marry/RelationRules.h"
#include "game/marry/RelationTexts.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"
#include "util/Markup.h"

namespace game {
namespace {

using namespace RelationTexts;
namespace rules = relation_rules;

const MarryTabRegistration<MarryOverView> kTab(MarryTab::kOverview);

// These values are compared with the server's relation type and also form the names of the panels
// mc_0 to mc_2, so they can't be renumbered freely.
constexpr int kSingle = 0;
constexpr int kLovers = 1;
constexpr int kMarried = 2;
constexpr int kPartnerWindowTab = 1;

// Gives null while no partner is known. The pointer leads into the model's data, so callers fetch
// it anew for each draw or tap and copy what a later callback needs.
const proto::U17302* partnerRecord() {
    const auto& partner = MarryCtrl::instance->getModel().getTargetData();
    return partner ? &*partner : nullptr;
}

/// "20元宝" or "20绑元": an option's label by its place in a two-option cost.
std::string optionLabel(int option, int amount) {
    // Option 1 is the gold one; any other number gets the bound gold label.
    return config::lang.format(option == 1 ? kGoldOption : kBoundGoldOption, amount);
}

}  // namespace

void MarryOverView::init() {
    _uiPath = "src/data/ui/marry/MarryOverUI";
    on("onExpressClick", [] { MarryCtrl::instance->openExpressSendView(); });
    on("onFlowerClick", &MarryOverView::onFlowerClick);
    on("onMarryClick", [] { MarryCtrl::instance->selectedTab(MarryTab::kWedding); });
    on("onLoverClick", &MarryOverView::onLoverClick);
    on("onDinnerClick", [] { showNotice(kNoDinner); });
    on("onSeeClick", &MarryOverView::onSeeClick);
    on("onBreakupClick", &MarryOverView::onBreakupClick);
    on("onDivorceClick", [] { MarryCtrl::instance->openDivorceView(true); });
    on("openJieShao", [] { MarryCtrl::instance->showJieShao(); });
}

void MarryOverView::openViewCallBack() {
    _myFigure = engine::make<ShowTemplate>(node("my_container"));
    _myFigure->setData(Look::of(*MainRoleVo::instance));
    _myFigure->setmountVisible(false);
    nested<CommonPower>("my_power").setNum(MainRoleVo::instance->role_fc);
    // The relation shows once the overview has come.
    for (const char* name : {"mc_0", "mc_1", "mc_2", "intimate_mc", "other_power", "jieShao_btn"}) {
        setVisible(name, false);
    }
    listen(MarryEvent::GET_OVER_INFO, &MarryOverView::drawOverview);
    // Reads and clears the flag in one step, so a postponed request is sent once. The listener is
    // registered above it, ready for the answer.
    if (std::exchange(_askOnOpen, false)) MarryCtrl::instance->sentToGetOverInfo();
}

void MarryOverView::closeViewCallBack() {
    // Both figures are rebuilt after reopening: the player's in openViewCallBack, the partner's
    // with the next overview.
    _myFigure.reset();
    _otherFigure.reset();
}

void MarryOverView::showPage() {
    // The answer must find the panel listening.
    if (!isOpen()) {
        // A flag rather than a counter: several calls before the page opens still lead to a single
        // request.
        _askOnOpen = true;
        return;
    }
    MarryCtrl::instance->sentToGetOverInfo();
}

void MarryOverView::drawOverview() {
    const proto::U30905& overview = MarryCtrl::instance->getModel().getOverData();
    const proto::U17302* partner = partnerRecord();
    drawCertificate(overview, partner);
    drawPartner(overview, partner);
}

void MarryOverView::drawCertificate(const proto::U30905& overview, const proto::U17302* partner) {
    // An unknown type counts as single: 5 becomes 0, so mc_0 shows and mc_1 and mc_2 hide. One
    // panel is thus visible whatever the server sends.
    const int type = overview.type == kLovers || overview.type == kMarried ? overview.type : kSingle;
    for (int panel = kSingle; panel <= kMarried; ++panel) setVisible(fmt::format("mc_{}", panel), panel == type);
    setVisible("jieShao_btn", type == kSingle);

    const std::string& myName = MainRoleVo::instance->name;
    // Without the partner's record the name is left blank, while the certificate with its date and
    // days is still drawn.
    const std::string partnerName = partner ? partner->name : std::string();
    const std::string days =
        config::lang.format(kDays, rules::relationDays(sys::Time::instance->getServerTime(), overview.begin_time));
    const std::string date = rules::relationDate(overview.begin_time);
    switch (type) {
        case kSingle:
            setText("type_txt", config::lang[kSingleTitle]);
            setText("single_name_txt", myName);
            setText("single_time_txt", days);
            break;
        case kLovers:
            setText("type_txt", config::lang[kLoversTitle]);
            setText("lover_my_name_txt", myName);
            setText("lover_name_txt", partnerName);
            setText("lover_time_txt_1", date);
            setText("lover_time_txt_2", days);
            break;
        // Can only be the married state, since the type was narrowed to three values above.
        default:
            setText("type_txt", config::lang[kMarriedTitle]);
            setText("marry_my_name_txt", myName);
            setText("marry_name_txt", partnerName);
            setText("marry_time_txt_1", date);
            setText("marry_time_txt_2", days);
            // The number is derived from the start time of the relation, so it stays the same from
            // one draw to the next.
            setText("marry_card_txt", rules::certificateNumber(overview.begin_time));
            break;
    }
}

void MarryOverView::drawPartner(const proto::U30905& overview, const proto::U17302* partner) {
    // Dropped before any return, so a redraw after the relation has ended, or without a partner
    // record, leaves no old figure standing.
    _otherFigure.reset();
    const bool paired = overview.type == kLovers || overview.type == kMarried;
    setVisible("intimate_mc", paired);
    // The relation and the partner's record are separate data: a paired player without the record
    // sees the intimacy but no power and no figure.
    setVisible("other_power", paired && partner);
    if (!paired) return;
    setText("intimate_num", std::to_string(overview.intimacy));
    if (!partner) return;
    _otherFigure = engine::make<ShowTemplate>(node("other_container"));
    _otherFigure->setData(lookOf(partner->show_arg));
    _otherFigure->setmountVisible(false);
    nested<CommonPower>("other_power").setNum(partner->fc);
}

void MarryOverView::onFlowerClick() {
    // This check reads the player's own state, not the overview. A paired player whose partner
    // record is absent gets neither the notice nor the flower view.
    if (MainRoleVo::instance->marry_type == kSingle) return showNotice(MarryTokenTexts::kNoPartnerForFlowers);
    if (const proto::U17302* partner = partnerRecord()) MarryCtrl::instance->openFlowerView(partner->rid);
}

void MarryOverView::onLoverClick() {
    if (MainRoleVo::instance->marry_type == kSingle) return showNotice(kNoPartnerForActivities);
    MarryCtrl::instance->selectedTab(MarryTab::kActivity);
}

void MarryOverView::onSeeClick() {
    if (const proto::U17302* partner = partnerRecord()) {
        OtherPlayerInfoCtrl::instance->openView(partner->rid, kPartnerWindowTab);
    }
}

void MarryOverView::onBreakupClick() {
    const proto::U17302* partner = partnerRecord();
    if (!partner) return;
    const std::vector<int>& costs = config::MarryData.keyvalue.remove_lover_cost.value;
    // The name is written by a player and goes into formatted descriptions, so its markup
    // characters are escaped to show as plain text.
    const std::string name = util::escapeMarkup(partner->name);
    // Options are numbered from 1. The same number picks the amount here and the currency in
    // optionLabel, so the two must stay in step.
    const int first = rules::amountOfOption(costs, 1);
    const int second = rules::amountOfOption(costs, 2);
    // The callback keeps a copy of the partner's id, because the model's record may have changed
    // by the time the player chooses.
    MarryCtrl::instance->openMarryAlertView({
        .title = config::lang[CommonTexts::kTipsTitle],
        .check1 = optionLabel(1, first),
        .check2 = optionLabel(2, second),
        .desc_1 = config::lang.format(kBreakupForGold, first, name),
        .desc_2 = config::lang.format(kBreakupForBound, second, name),
        .callback = [rid = partner->rid](int option) { MarryCtrl::instance->toBreakupLovers(rid, option); },
    });
}

}  // namespace game
