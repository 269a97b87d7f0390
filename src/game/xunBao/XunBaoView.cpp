/*
 * Shows the model's data for the current group and turns clicks into requests to the controller.
 * Opening picks a group, stores it as current in the controller, subscribes to the events and
 * builds the lists; choosing a tab changes that stored group, and the other methods read it back
 * from there. The two record events carry no data: their handlers have the current group's entry
 * looked up in the model.
 */
#include "game/xunBao/XunBaoView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/TreasureData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/shop/ShopCtrl.h"
#include "game/tips/TipCtrl.h"
#include "game/xunBao/XunBaoCtrl.h"
#include "game/xunBao/XunBaoEvent.h"
#include "game/xunBao/XunBaoTexts.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

/// The live winner rows: a list of 25-high rows shows fewer at once.
constexpr int kRecordRows = 20;
constexpr float kTabGap = 15;
/// The shop of the draws' points.
constexpr int kPointsShop = 9;
constexpr int kXunBaoViewTenDraws = 10;
// Stands in when no group is open, so that the request at opening and the price lines still have a
// group.
constexpr int kDefaultGroup = 1;
constexpr std::string_view kBanners = "res/newui/activityAdImage/";

XunBaoCtrl& ctrl() {
    return *XunBaoCtrl::instance;
}

}  // namespace

void XunBaoView::init() {
    _uiPath = "src/data/ui/xunBao/XunBaoViewUI";
    on("closeButtonOnClick", &XunBaoView::close);
    on("onBtnGuiZe", &XunBaoView::onBtnGuiZe);
    on("onBtnClickJiLu", &XunBaoView::onBtnClickJiLu);
    on("onBtnClickJiFen", &XunBaoView::onBtnClickJiFen);
    on("onBtnClickExtract_1", [this] { draw(proto::P31102::kOnce); });
    on("onBtnClickExtract_10", [this] { draw(proto::P31102::kTen); });
    // The dimmer only keeps touches from the world.
    ignore("blockTouch");
}

std::optional<int> XunBaoView::getCurTag() const {
    return ctrl().getCurTag();
}

void XunBaoView::openViewCallBack() {
    const XunBaoModel& model = ctrl().getModel();
    const std::vector<XunBaoModel::Group>& open = model.getOpenActivity();
    const std::optional<int> first = model.getFirstTag();
    // A group whose key is held comes first, then the first open one, then the default. With
    // groups 2 and 3 open and a key for 3 alone, the window starts on 3.
    const int current = first ? *first : open.empty() ? kDefaultGroup : open.front().grp;
    // Must precede the drawing below, since `showCosts` and `showPool` take the group from the
    // controller.
    ctrl().setCurTag(current);
    ctrl().send31104(current);

    listen(XunBaoEvent::SEND_MY_RECORD, &XunBaoView::onMyRecord);
    listen(XunBaoEvent::SEND_ALL_RECORD, &XunBaoView::onAllRecord);
    listen(XunBaoEvent::SHOW_RED_POINT, &XunBaoView::onRedPoint);

    button("btnExtract_1").setTitleText(config::lang.format(XunBaoTexts::kDrawTimes, 1));
    button("btnExtract_2").setTitleText(config::lang.format(XunBaoTexts::kDrawTimes, kXunBaoViewTenDraws));
    showCosts();
    setText("lblRecord", config::lang[XunBaoTexts::kWinnersCaption]);

    auto& list = get<engine::ListView>("recordList");
    _records = util::Tools::listViewOptimize<XunBaoRecordItem>(list, kRecordRows);
    // Stays hidden until `onAllRecord` has a winner to show.
    list.setVisible(false);

    _tabs.createView(get<engine::ListView>("titleList"), {.interval = kTabGap});
    // Set before the selection below, which reaches `chooseTab` through it and so gets its banner.
    _tabs.setSelectEventListener([this](const XunBaoBtnTagItem& tab) { chooseTab(tab); });
    _tabs.setDataList(open);
    _tabsBuilt = true;
    // Choosing the current group's tab asks for its winners a second time; without one, the window shows group 1
    // with no banner.
    for (int index = 1; index <= std::ssize(open); ++index) {
        // Tab positions count from 1, the vector from 0.
        if (open[index - 1].grp == current) {
            _tabs.selectToIndex(index);
            break;
        }
    }
    // When no tab was selected above, this is the call that fills or empties the prize cells.
    showPool();
}

void XunBaoView::closeViewCallBack() {
    // With the handle empty and the flag down, `onAllRecord` and `onRedPoint` return at once until
    // the next opening builds the lists again.
    _records = {};
    _tabs.clean();
    _tabsBuilt = false;
    _banner.clear();
}

void XunBaoView::chooseTab(const XunBaoBtnTagItem& tab) {
    if (!tab.getData()) return;
    const int group = tab.getData()->grp;
    // Made current first, because `showPool` and `showCosts` read it back.
    ctrl().setCurTag(group);
    showPool();
    ctrl().send31104(group);
    const config::TreasureTables::Group* row = config::TreasureData.findGroup(group);
    _banner.show(image("imgAD"), kBanners, row ? std::optional(row->pic) : std::nullopt);
    showCosts();
}

void XunBaoView::showPool() {
    const std::optional<int> group = getCurTag();
    const std::vector<proto::U31109::Entry>* pool = group ? ctrl().getModel().getShowAward(*group) : nullptr;
    // The walk stops at the first entry without a prize, and every cell it does not reach is emptied, so that no
    // other group's prize stays in the pool.
    bool stopped = !pool;
    for (int cell = 1; cell <= kPoolCells; ++cell) {
        auto& item = nested<GameItem>(fmt::format("panelItem_{}", cell));
        // The order of the tests matters: a null pool has already set `stopped`, so `*pool` is not
        // read, and the size is checked before the index is used. With three entries of which the
        // second has no prize, cell 1 is filled and cells 2 to 17 are emptied, the third entry's
        // included.
        stopped = stopped || cell > std::ssize(*pool) || (*pool)[cell - 1].list.empty();
        if (stopped) {
            item.clearData();
            continue;
        }
        const proto::ItemEntry& prize = (*pool)[cell - 1].list.front();
        item.setData(ItemInfo(prize.base_id, prize.quantity, prize.bind));
    }
}

void XunBaoView::showCosts() {
    const int group = getCurTag().value_or(kDefaultGroup);
    setText("lblExtract_1", XunBaoModel::priceText(XunBaoModel::drawPrice(group, true)));
    setText("lblExtract_2", XunBaoModel::priceText(XunBaoModel::drawPrice(group, false)));
}

void XunBaoView::onAllRecord() {
    if (!_records) return;
    const std::optional<int> group = getCurTag();
    const std::vector<proto::U31105::Winner>* winners = group ? ctrl().getModel().getAllRecord(*group) : nullptr;
    // A group without a reply yet gets an empty list, so that the rows of the tab shown before do
    // not stay.
    _records->initItems(winners ? *winners : std::vector<proto::U31105::Winner>{});
    if (winners && !winners->empty()) _records->getRoot().setVisible(true);
}

void XunBaoView::onMyRecord() {
    ctrl().showView();
}

void XunBaoView::onRedPoint(const std::vector<bool>& flags) {
    if (!_tabsBuilt) return;
    const std::optional<int> group = getCurTag();
    for (XunBaoBtnTagItem* tab : _tabs.getAllItem()) {
        const int index = tab->getIndex();
        // The flags follow the open groups at the time of the event, the tabs those at opening, so
        // the counts may differ: with two flags, a third tab gets no dot.
        const bool dotted = index >= 1 && index <= std::ssize(flags) && flags[index - 1];
        tab->setRedPoint(dotted);
        // The single-draw button shares the dot of the current group's tab, as only a single draw
        // can use the key.
        if (tab->getData() && group && tab->getData()->grp == *group)
            util::Tools::addRedPoint(button("btnExtract_1"), dotted);
    }
    // Gaining or using up a key switches the single draw's price between key and gold, so the
    // prices are worked out again with the dots.
    showCosts();
}

void XunBaoView::onBtnGuiZe() {
    // `find` gives null for a missing text, and the pop-up then opens with an empty body.
    const std::string* rules = config::lang.find(XunBaoTexts::kRules);
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], rules ? *rules : std::string());
}

void XunBaoView::onBtnClickJiLu() {
    // Only asks; the pop-up opens from `onMyRecord` once the reply has come.
    if (const std::optional<int> group = getCurTag()) ctrl().send31106(*group);
}

void XunBaoView::onBtnClickJiFen() {
    ShopCtrl::instance->openView(kPointsShop);
}

void XunBaoView::draw(int type) {
    if (const std::optional<int> group = getCurTag()) ctrl().send31102({.group = *group, .type = type});
}

}  // namespace game
