/*
 * Draws the list of artefacts and the details of the chosen one, and drives feeding by hand, by
 * timer and after an automatic purchase. A cell stores the choice in `FabaoCtrl` and fires
 * `ITEM_CLICK`; the screen copies the id into `_curId` and redraws, and the cells update their
 * marks. Feeds and claims only send requests, and `RES_DO` later redraws from the stored records.
 * Automatic feeding repeats the manual button's handler, so whatever stops a manual feed also has
 * to end the timer.
 */
#include "game/fabao/FabaoView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/common/CommonPower.h"
#include "game/common/TabPages.h"
#include "game/effect/EffectCtl.h"
#include "game/fabao/FabaoCtrl.h"
#include "game/fabao/FabaoEvent.h"
#include "game/fabao/FabaoTexts.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/shop/ShopCtrl.h"
#include "game/shop/ShopEvent.h"
#include "game/tools/AttrView.h"
#include "game/tools/Costs.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/NumberText.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

// Ties this screen to the tab, which is how `FabaoCtrl::getView` can find it by name.
const TabPageRegistration<FabaoCtrl, FabaoView> kPage(FabaoTab::kFabao);

constexpr std::string_view kFabaoSheet = "res/newui/fabao.csprite";
constexpr std::string_view kStarSheet = "res/newui/huanxing.csprite";
constexpr std::string_view kModelFolder = "fabao";
/// The list keeps five cells alive besides the one coming into view.
constexpr int kLiveCells = 5;
constexpr int kStars = 10;
// One automatic feed a second.
constexpr double kAutoFeedMs = 1000;
constexpr int kBarEffect = 30004;
constexpr int kBarEffectZ = 999;
constexpr float kCostGap = 5;
constexpr uint8_t kBought = 1;
/// A covered count in green, a short one in the game's red.
CostLineStyle costStyle() {
    return {.covered = kCostCoveredGreen, .shortColor = util::ColorTools::coveredColor(false), .format = "({}/{})"};
}

FabaoCtrl& fabao() {
    return *FabaoCtrl::instance;
}

// Null both for a missing row and for a top row; callers treat the two alike, as nothing to feed.
const config::ItemAmount* feedCostOf(const config::FaqiStar* row) {
    return row ? row->feedCost() : nullptr;
}

}  // namespace

// The cells

void FabaoItem::init() {
    _uiPath = "src/data/ui/fabao/FabaoItem";
    on("itemOnClick", &FabaoItem::itemOnClick);
}

void FabaoItem::openViewCallBack() {
    // The list is dragged from its cells too.
    button("Button").setSwallowTouches(false);
    listen(FabaoEvent::ITEM_CLICK, &FabaoItem::showChosen);
    listen(RoleInfoEvent::changeOf(&Attributes::faqi_id), &FabaoItem::showWorn);
    listenToBag(scope(), [this] { showRedPoint(); });
    listen(FabaoEvent::RES_DO, [this](bool) { showRedPoint(); });
    bind();
}

// Gives a live cell another artefact. The listeners stay as they are, since they read `_param`
// when they run, so drawing again is enough.
void FabaoItem::reset(config::FaqiRow row) {
    _param = std::move(row);
    bind();
}

void FabaoItem::bind() {
    setText("Text", _param.name);
    get<engine::Sprite>("Sprite").loadCSprite(kFabaoSheet, fmt::format("{}.png", _param.skin_id));
    showWorn();
    showChosen();
    showRedPoint();
}

void FabaoItem::showChosen() {
    // Disabling the button both marks the chosen cell and keeps it from being chosen again.
    button("Button").setEnabled(_param.id != fabao().curId());
}

void FabaoItem::showWorn() {
    setVisible("tag", FabaoCtrl::isHuanhua(_param.id));
}

void FabaoItem::showRedPoint() {
    setVisible("redPoint", fabao().canById(_param.id));
}

void FabaoItem::itemOnClick() {
    // The id is set before the event because the listeners read it from the controller.
    fabao().setCurId(_param.id);
    sys::fire(FabaoEvent::ITEM_CLICK);
}

// The screen

void FabaoView::init() {
    _uiPath = "src/data/ui/fabao/FabaoUI";
    addResource("res/newui/huanxing.csprite");
    addResource(std::string(kFabaoSheet));
    on("illusionButtonOnClick", &FabaoView::illusionButtonOnClick);
    on("startButtonOnClick", &FabaoView::startButtonOnClick);
    on("autoButtonOnClick", &FabaoView::autoButtonOnClick);
    on("actButtonOnClick", &FabaoView::actButtonOnClick);
}

// The list, the rich text and the listeners must all be in place before the last line, whose event
// makes the first drawing through `onSelect`.
void FabaoView::openViewCallBack() {
    auto& list = get<engine::ListView>("list");
    _list = util::Tools::listViewOptimize<FabaoItem>(list, kLiveCells);
    std::vector<config::FaqiRow> rows;
    // Rows go in by the table's order, so the artefact chosen at the end of this method is also
    // the first in the list.
    for (const auto& [id, row] : config::FaqiData.DATA2) rows.push_back(row);
    _list->initItems(std::move(rows));
    _richTxt = util::Tools::ConvertTextToRichText(text("stepDesc")).richText;
    _isAuto = false;
    _purchaseFor.reset();
    listen(FabaoEvent::ITEM_CLICK, &FabaoView::onSelect);
    listen(FabaoEvent::STOP_AUTO_FEED, &FabaoView::resetAutoButton);
    listen(ShopEvent::AUTO_BUY_RESULT, &FabaoView::onAutoBuyResult);
    listen(ShopEvent::BUY_FAIL, &FabaoView::onBuyFail);
    listenToBag(scope(), [this] { showRedPoint(); });
    listen(FabaoEvent::RES_DO, [this](bool) {
        // Any answer lets the next claim through. The name and model are not drawn again, as they
        // do not depend on the record.
        _claims.release();
        showAttributes();
        showStep();
        showVisibility();
    });
    listen(RoleInfoEvent::changeOf(&Attributes::faqi_id), &FabaoView::showWorn);

    // Every opening starts on the first artefact.
    if (!config::FaqiData.DATA2.empty()) fabao().setCurId(config::FaqiData.DATA2.begin()->first);
    sys::fire(FabaoEvent::ITEM_CLICK);
}

void FabaoView::closeViewCallBack() {
    // Stops the timer first, so that no automatic feed runs after the handles below are dropped.
    resetAutoButton();
    _purchaseFor.reset();
    _anim.clear();
    // Forgets the effect, so `showBar` makes a new one after the next opening.
    _barEffect = {};
    _richTxt = {};
    _list = {};
    _cost.clear();
}

const config::FaqiRow* FabaoView::shown() const {
    return config::FaqiData.DATA2.find(_curId);
}

void FabaoView::onSelect() {
    // Runs before the id changes, so that the timer does not go on to feed the newly chosen
    // artefact.
    resetAutoButton();
    _curId = fabao().curId();
    const config::FaqiRow* artefact = shown();
    if (!artefact) return;
    setText("nameText", util::Tools::getVerticalName(artefact->name));
    showModel(*artefact);
    showAttributes();
    showStep();
    showVisibility();
}

void FabaoView::showModel(const config::FaqiRow& artefact) {
    _anim.show(node("showNode"), artefact.skin_id, kModelFolder);
}

void FabaoView::showAttributes() {
    // An unclaimed artefact shows what its step 1, star 0 row would give.
    const config::FaqiStar* row = fabao().getCurData(_curId);
    const config::Attrs none;
    const config::Attrs& attrs = row ? row->attr : none;
    nested<CommonPower>("power").setNum(util::Tools::calcPower(attrs));
    util::Tools::showAttrRows(*this, attrs, "attrTxt", "attrNum", {.spacedNames = true, .mostRows = 3});
}

void FabaoView::showStep() {
    const proto::FaqiRecord* record = fabao().getMsg(_curId);
    const int step = record ? record->step : 1;
    util::Tools::showStepNumerals(node("step"), step, util::Tools::StepGlyphRule::TENS_THEN_UNITS,
                                  util::Tools::StepColumnAlign::FOOT);
    setText("stepTxt", config::lang.format(FabaoTexts::kStepBonus, util::Tools::ConvertNumberToText(step)));
    // The description is read from the step's star 0 row whatever the current star: step 3, star 7
    // reads step 3, star 0.
    const config::FaqiStar* stepRow = fabao().getData(_curId, step, 0);
    if (_richTxt) _richTxt->reset(stepRow ? stepRow->step_desc : std::string());
}

// Sorts the artefact into one of three states: unclaimed, at its top, or still growing. The first
// two return early with the cost cleared, and only the last draws cost, dot, stars and bar.
void FabaoView::showVisibility() {
    const proto::FaqiRecord* record = fabao().getMsg(_curId);
    const bool top = fabao().isMax(_curId);
    setVisible("stepSpr", record && !top);
    setVisible("max", record && top);
    setVisible("notAct", !record);
    setVisible("actTxt", !record);
    setVisible("actButton", !record);
    setVisible("huanhuaSpr", record != nullptr);
    if (!record) {
        const config::FaqiStar* first = fabao().getCurData(_curId);
        setText("actTxt", first ? first->cond_desc : std::string());
        _cost.clear();
        return;
    }
    showWorn();
    if (top) {
        // Reaching the top leaves nothing to pay for, so a running timer is ended here.
        resetAutoButton();
        _cost.clear();
        return;
    }
    const config::FaqiStar* row = fabao().getCurData(_curId);
    showCost();
    showRedPoint();
    showStars(record->star);
    showBar(record->exp, row ? row->exp : 0);
}

void FabaoView::showWorn() {
    const bool worn = FabaoCtrl::isHuanhua(_curId);
    setVisible("huanhua", worn);
    setVisible("huanhuaBtn", !worn);
}

void FabaoView::showStars(int star) {
    for (int slot = 1; slot <= kStars; ++slot) {
        // Star 3 lights slots 1 to 3 and loads the unlit picture into 4 to 10, so a fall back to 0
        // after a new step clears them all.
        image(fmt::format("star{}", slot)).loadCSprite(kStarSheet, slot <= star ? "star1.png" : "star0.png");
    }
}

void FabaoView::showBar(int64_t exp, int64_t rowExp) {
    // 30 of 120 gives 25 percent; a missing row comes in as 0 and gives an empty bar.
    const double percent = rowExp > 0 ? static_cast<double>(exp) * 100 / static_cast<double>(rowExp) : 0;
    auto& bar = get<engine::LoadingBar>("bar");
    bar.setPercent(percent);
    setText("barTxt", fmt::format("{}/{}", exp, rowExp));
    // An empty bar has no effect at its tip, so the old one is removed and its handle cleared,
    // which lets a later call create it again.
    if (bar.getPercent() <= 0) {
        if (_barEffect) _barEffect->removeFromParent();
        _barEffect = {};
        return;
    }
    const engine::Size size = bar.getContentSize();
    // Follows the end of the filled part: a bar 400 wide at 25 percent puts the effect at 100 - 18
    // = 82.
    const engine::Vec2 at{size.width * bar.getPercent() / 100 - 18, size.height / 2 + 2};
    // Created once and then only moved, so a feed does not restart it.
    if (!_barEffect) {
        _barEffect = EffectCtl::playNormalEff(kBarEffect, {.parent = &bar, .z = kBarEffectZ, .isUI = true});
    }
    if (_barEffect) _barEffect->setPosition(at);
}

void FabaoView::showCost() {
    const config::ItemAmount* cost = feedCostOf(fabao().getCurData(_curId));
    if (!cost) return _cost.clear();
    const config::ItemRow* item = config::ItemData.DATA1.find(cost->base_id);
    auto& name = text("itemName");
    name.setString(item ? item->name : std::string());
    auto& count = text("itemNum");
    // The name has to be set before this line, because its width places the count: a name at 100
    // that is 80 wide puts the count at 185.
    count.setPosition({name.getPosition().x + name.getContentSize().width + kCostGap, count.getPosition().y});
    _cost.show(count, *cost, costStyle());
}

void FabaoView::showRedPoint() {
    util::Tools::addRedPoint(node("autoButton"), fabao().canById(_curId));
}

void FabaoView::illusionButtonOnClick() {
    fabao().reqHuanhua(_curId);
}

void FabaoView::actButtonOnClick() {
    // A request for a claimed artefact would feed it, so it is stopped here. `_claims` holds back
    // further presses until `RES_DO` releases it.
    if (fabao().isAct(_curId) || !_claims.pass(_curId)) return;
    fabao().reqDo(_curId);
}

// Serves both the button and the timer. Without a cost it stops the timer; with enough items it
// feeds; when short, the check box decides between buying automatically, which leaves the timer
// running, and the purchase request that ends it.
void FabaoView::startButtonOnClick() {
    const config::ItemAmount* cost = feedCostOf(fabao().getCurData(_curId));
    if (!cost) return resetAutoButton();
    if (util::Tools::isEnough(*cost)) return fabao().reqDo(_curId);
    const QuickPurchaseRequest request{
        .itemId = cost->base_id, .num = cost->num, .hasNum = BagCtrl::instance->getItemNum(cost->base_id)};
    if (get<engine::CheckBox>("check").isSelected()) {
        // Remembered before the purchase is requested, so that the result can be matched to this
        // artefact.
        _purchaseFor = _curId;
        ShopCtrl::instance->quickAutoPurchase(request);
        return;
    }
    ShopCtrl::instance->quickPurchase(request);
    resetAutoButton();
}

void FabaoView::autoButtonOnClick() {
    // A second press stops the feeding.
    if (_isAuto) return resetAutoButton();
    _isAuto = true;
    button("autoButton").setTitleText(config::lang[FabaoTexts::kStopFeed]);
    // The id and `_isAuto` are set before the first feed below, because that call may already have
    // to cancel the timer through `resetAutoButton`.
    _timerId = addTimer(kAutoFeedMs, &FabaoView::startButtonOnClick, sys::kRepeat);
    // Feeds at once instead of waiting for the first tick.
    startButtonOnClick();
}

void FabaoView::resetAutoButton() {
    // Many paths call this without knowing whether the timer runs; when it does not, nothing is
    // touched.
    if (!_isAuto) return;
    removeTimer(_timerId);
    _timerId = 0;
    _isAuto = false;
    // The timer is gone by now in any case; the title is set only while there is a root to hold
    // the button.
    if (getRoot()) button("autoButton").setTitleText(config::lang[FabaoTexts::kAutoFeed]);
}

void FabaoView::onAutoBuyResult(const proto::U12104& reply) {
    // Only this screen's own purchase feeds, and only the artefact it was bought for: another feature's purchase, or
    // one made before the player chose another artefact (which might not be claimed yet), feeds nothing.
    const std::optional<int> boughtFor = std::exchange(_purchaseFor, std::nullopt);
    if (!boughtFor) return;
    if (reply.res != kBought) return resetAutoButton();
    // Bought for artefact 3 while 5 is now chosen: the mark is already cleared and no feed is
    // sent.
    if (*boughtFor == _curId) fabao().reqDo(_curId);
}

void FabaoView::onBuyFail() {
    // Another feature's failed purchase finds no mark and leaves the automatic feeding running.
    if (!std::exchange(_purchaseFor, std::nullopt)) return;
    resetAutoButton();
}

}  // namespace game
