/*
 * Runs the rating, fan-page and share tabs, which share one pattern: go out first, then claim. The
 * common page shows itself and centres its rewards; the rating and fan pages add one layout and
 * one flow, and differ only in the look, web page and reward they supply. There the go button
 * unlocks the claim directly, and the next showing locks it again. The share tab keeps its
 * unlocking in the model instead, and draws its claim button from that and from the reward status
 * that events announce.
 */
#include "game/welfare/WelfareAssessView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MiscData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardRow.h"
#include "game/sdk/EditionPages.h"
#include "game/sdk/SDKManager.h"
#include "game/welfare/WelfareAssessTexts.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareEvent.h"

namespace game {
namespace {

using namespace WelfareAssessTexts;

// The three pages register themselves for their tabs when the program loads, without a call from
// elsewhere.
const WelfarePageRegistration<WelfareAssessView> kRating(WelfareTab::kAssess);
const WelfarePageRegistration<WelfareFbView> kFanPage(WelfareTab::kFb);
const WelfarePageRegistration<WelfareFbShareView> kShare(WelfareTab::kFbShare);

constexpr std::string_view kSheet = "res/newui/welfare.csprite";
constexpr float kCellPitch = 90;
/// The share sheet opens from this package version on; below it the go button only enables the claim.
constexpr int kShareSheetAfterVersion = 2;
constexpr int kClaimedState = 1;

// Claimed wins over enabled: a reward already taken shows the claimed text and stays disabled
// whatever the caller passes.
void setClaim(engine::Button& claim, bool claimed, bool enabled) {
    claim.setTitleText(config::lang[claimed ? CommonTexts::kClaimed : kClaim]);
    claim.setEnabled(!claimed && enabled);
}

}  // namespace

// What the three share -----------------------------------------------------------------------------------------------

void WelfareAssessPage::show(const WelfareData&) {
    root().setVisible(true);
    updateItemList();
}

void WelfareAssessPage::updateItemList() {
    const AssessReward row = reward();
    // A page may supply no reward list; its cells are then left as they are.
    if (!row.gains) return;
    engine::Node& cells = node("itemNode");
    // The width follows the number of cells returned: three are 270 wide and start 135 left of the
    // row's x, so on the share page, with x at 900, they start at 765.
    const auto count = static_cast<float>(showRewards(cells, row.gains->value).size());
    // The cells stand 90 apart from the node's left edge, the row's middle on the page's centre line.
    cells.setPosition(row.x - kCellPitch / 2 * count, row.y - cells.getContentSize().height / 2);
}

// Rating and fan page ------------------------------------------------------------------------------------------------

void WelfareRatingPage::init() {
    _uiPath = "src/data/ui/welfare/WelfareAssessUI";
    on("onGoClick", &WelfareRatingPage::onGoClick);
    on("onGetClick", &WelfareRatingPage::onGetClick);
}

void WelfareRatingPage::openViewCallBack() {
    root().setVisible(false);
    // Picture, title and button text are fixed for the whole opening, so they are set here and not
    // at each showing.
    const Look shown = look();
    image("img").loadCSprite(kSheet, shown.picture);
    setText("titleText", config::lang[shown.title]);
    button("goBtn").setTitleText(config::lang[shown.go]);
}

void WelfareRatingPage::show(const WelfareData& data) {
    WelfareAssessPage::show(data);
    // Each showing asks the player to go out again before the claim.
    button("awardBtn").setEnabled(false);
}

void WelfareRatingPage::updateBtnStatus() {
    if (!isOpen()) return;
    const std::optional<proto::U12050>& states = WelfareCtrl::instance->getAssessFbData();
    // Without a record from the server the state is 0, unclaimed. Id 1 reads the first state and
    // the other page the second, so the ids in `look` have to match this choice.
    const uint8_t state = !states ? 0 : look().id == 1 ? states->state1 : states->state2;
    setClaim(button("awardBtn"), state == kClaimedState, true);
}

void WelfareRatingPage::onGoClick() {
    // With no page for this edition nothing opens, but the claim is still unlocked below.
    if (const std::optional<std::string> url = page()) SDKManager::instance->openWebpage(*url);
    // This is the step that undoes the disabling in `show`; a reward already claimed stays
    // disabled.
    updateBtnStatus();
}

void WelfareRatingPage::onGetClick() {
    if (!_taps.pass()) return;
    // The id tells the server request which of the two rewards is meant, as both pages share this
    // handler.
    WelfareCtrl::instance->onGetAssessAward(look().id);
}

WelfareRatingPage::Look WelfareAssessView::look() const {
    return {.id = 1, .picture = "activation_8.png", .title = kRateTitle, .go = kRateGo};
}

std::optional<std::string> WelfareAssessView::page() const {
    return EditionPages::ratingPage();
}

AssessReward WelfareAssessView::reward() const {
    return {.gains = &config::MiscData.DATA1.praise_gain};
}

WelfareRatingPage::Look WelfareFbView::look() const {
    return {.id = 2, .picture = "activation_9.png", .title = kFanTitle, .go = kFanGo};
}

std::optional<std::string> WelfareFbView::page() const {
    return EditionPages::fanPage();
}

AssessReward WelfareFbView::reward() const {
    return {.gains = &config::MiscData.DATA1.fb_gain};
}

// Share --------------------------------------------------------------------------------------------------------------

void WelfareFbShareView::init() {
    _uiPath = "src/data/ui/welfare/WelfareFBShareUI";
    on("onGoClick", &WelfareFbShareView::onGoClick);
    on("onGetClick", &WelfareFbShareView::onGetClick);
}

void WelfareFbShareView::openViewCallBack() {
    root().setVisible(false);
    switch (EditionPages::shareArt()) {
        case EditionPages::ShareArt::Partner: image("img").loadCSprite(kSheet, "fb_share_2.png"); break;
        case EditionPages::ShareArt::Partner2: image("img").loadCSprite(kSheet, "fb_share_3.png"); break;
        case EditionPages::ShareArt::Product: break;  // the layout's own picture
    }
    button("goBtn").setTitleText(config::lang[kShareGo]);
    // Drawn once by hand, because the events below report only later changes.
    updateBtnStatus();
    listen(WelfareEvent::SYNC_FBSHARE_REWARD_STATUS, &WelfareFbShareView::updateBtnStatus);
    listen(WelfareEvent::SYNC_NOW_FBSHARE_STATUS, &WelfareFbShareView::updateBtnStatus);
}

void WelfareFbShareView::updateBtnStatus() {
    if (!isOpen()) return;
    const WelfareModel& welfare = model();
    // A share status not yet known counts as not shared, so the claim starts disabled.
    setClaim(button("awardBtn"), welfare.getShareRewardStatus() == kClaimedState,
             welfare.getNowShareStatus().value_or(false));
}

AssessReward WelfareFbShareView::reward() const {
    // This page gives its own centre for the reward row, as its layout differs from that of the
    // other two.
    return {.gains = &config::MiscData.DATA1.fb_share, .x = 900, .y = 200};
}

void WelfareFbShareView::onGoClick() {
    // The comparison is strict: version 3 opens the sheet, while version 2 or an unknown one,
    // taken as 0, goes straight to the flag.
    if (EditionPages::packageVersion().value_or(0) > kShareSheetAfterVersion) {
        SDKManager::instance->openShareView(EditionPages::sharePage(), config::lang[kShareQuote]);
    }
    // Set as soon as the button is tapped, without waiting for a result from the sheet;
    // `updateBtnStatus` reads it to enable the claim.
    model().setNowShareStatus(true);
}

void WelfareFbShareView::onGetClick() {
    // The button stays enabled after the request, so the guard is what holds back a double tap.
    if (!_taps.pass()) return;
    WelfareCtrl::instance->getFBShareReward();
}

}  // namespace game
