/*
 * Lets the player pick a grade of feast and pay for it. The list draws a card for each row of the
 * grade table and reports the selected card to itemSelect, which keeps a pointer to its row. The
 * start button works from that pointer: it checks the currency, then the feasts left today, then
 * asks, and only the confirmation sends the request through the controller and closes the view.
 */
#include "game/crossFeast/CrossFeastSelectView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/crossFeast/CrossFeastCtrl.h"
#include "game/crossFeast/CrossFeastEvent.h"
#include "game/crossFeast/CrossFeastTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"

namespace game {
namespace {

constexpr std::string_view kFeastSheet = "res/newui/crossFeast.csprite";
// These two are matched against the base_id of a cost to decide which of the role's balances pays
// for the feast.
constexpr int kGold = 1;
constexpr int kBoundGold = 2;

// Only the first entry of desk_loss counts as the price. A null result means that the grade is
// free; otherwise the pointer leads into the row itself and lives as long as the row does.
const config::ItemAmount* costOf(const config::FeastGradeRow& row) {
    return row.desk_loss.empty() ? nullptr : &row.desk_loss.front();
}

}  // namespace

// A card --------------------------------------------------------------------------------------------------------------

void CrossFeastSelectItem::init() {
    _uiPath = "src/data/ui/crossFeast/CrossFeastSelectItem";
}

void CrossFeastSelectItem::onFlush() {
    const config::FeastGradeRow& row = *data();
    // The frame is named after the grade, so grade 2 shows feast_2.png.
    image("feastIcon").loadCSprite(kFeastSheet, fmt::format("feast_{}.png", row.type));
    const config::ItemAmount* cost = costOf(row);
    // A price in another currency shows no icon.
    const std::optional<std::string_view> currency = cost ? util::Tools::goldIconFrame(cost->base_id) : std::nullopt;
    engine::ImageView& icon = image("lossIcon");
    icon.setVisible(currency.has_value());
    if (currency) icon.loadCSprite(util::Tools::kGoldIconSheet, *currency);
    // A grade without a cost reads as a price of 0.
    setText("lossText", config::lang.format(CrossFeastTexts::kHoldCost, cost ? cost->num : 0));
    showRewardCells(*this, row.desk_gain, {.keepPlaces = true});
    // A redraw sets the mark from the card's present state, so it cannot keep a mark that belonged
    // to earlier data.
    selectChange(isSelect());
}

void CrossFeastSelectItem::selectChange(bool selected) {
    setVisible("select_img", selected);
}

// The choice ----------------------------------------------------------------------------------------------------------

void CrossFeastSelectView::init() {
    _uiPath = "src/data/ui/crossFeast/CrossFeastSelectUI";
    on("onClickClose", [this] { close(); });
    on("startFeast", &CrossFeastSelectView::startFeast);
    ignore("blockTouch");
}

// Each opening starts from the first grade, whatever was chosen the last time.
void CrossFeastSelectView::openViewCallBack() {
    std::vector<const config::FeastGradeRow*> rows;
    // The loop variable must stay a reference: the list keeps pointers into the table, and the
    // address of a copy would be dangling after each turn.
    for (const config::FeastGradeRow& row : config::FeastData.DATA3) rows.push_back(&row);
    _list.createView(get<engine::ListView>("feastList"), {.interval = 5});
    // The listener has to be in place before selectToIndex below, for that first selection is what
    // fills _curData.
    _list.setSelectEventListener([this](const CrossFeastSelectItem& card) { itemSelect(card); });
    _list.setDataList(std::move(rows));
    // Cleared before the selection, so that if no card gets selected the start button does nothing
    // rather than use the grade of an earlier opening.
    _curData = nullptr;
    _list.selectToIndex(1);
    listen(CrossFeastEvent::SYNC_REMAINING_NUM, &CrossFeastSelectView::drawCount);
    drawCount();
}

void CrossFeastSelectView::itemSelect(const CrossFeastSelectItem& card) {
    // A card without data leaves the earlier choice as it was.
    if (card.getData()) _curData = *card.getData();
}

void CrossFeastSelectView::drawCount() {
    setText("feastCount",
            config::lang.format(CrossFeastTexts::kHoldsLeft, CrossFeastCtrl::instance->getFeastData().remainingNum));
}

// The client's checks are for the player's sake; the server checks again. A lack of currency is told before a
// used-up allowance. A cost in anything but the two golds is asked about with an empty line.
void CrossFeastSelectView::startFeast() {
    if (!_curData || !MainRoleVo::instance) return;
    const config::FeastGradeRow& grade = *_curData;
    const config::ItemAmount* cost = costOf(grade);
    std::string question;
    if (cost && cost->base_id == kGold) {
        // The price itself is enough: at a cost of 100, a balance of 100 goes on and 99 ends here
        // with the notice.
        if (MainRoleVo::instance->assets_gold < cost->num) return showNotice(CommonTexts::kGoldShort);
        question = config::lang.format(CrossFeastTexts::kConfirmGold, cost->num, grade.name);
    } else if (cost && cost->base_id == kBoundGold) {
        if (MainRoleVo::instance->assets_gold_bind < cost->num) return showNotice(CommonTexts::kBoundGoldShort);
        question = config::lang.format(CrossFeastTexts::kConfirmBoundGold, cost->num, grade.name);
    }
    if (CrossFeastCtrl::instance->getFeastData().remainingNum == 0) return showNotice(CrossFeastTexts::kNoHoldsLeft);
    // The grade's number is copied into the callback, so the feast that is held is the one named
    // in the question, whatever _curData points to by the time of the answer.
    askToConfirm(std::move(question), guard([this, type = grade.type] {
                     CrossFeastCtrl::instance->openFeast(type);
                     close();
                 }));
}

}  // namespace game
