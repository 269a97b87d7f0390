/*
 * Shows one shop at a time and buys from it. Choosing a tab sets _tabChangeNum and rebuilds the
 * rows through resetTabMsg; choosing a row sets _selectItemNum and fills the panel through
 * touchGiftMessage. The count lives in the input field itself, read by readCount and written
 * together with its total by writeCount. Entries are looked up by position in ShopCtrl's lists on
 * each use, so the view stores no pointer to one. The buttons step or cap the count, and
 * btnBuyOnClick checks stock, funds and offer time before it sends the request.
 */
#include "game/shop/ShopView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/ShopData.h"
#include "engine/base/Clock.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/examine/ExamineCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/notice/NoticeTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/ShopCtrl.h"
#include "game/shop/ShopEvent.h"
#include "game/shop/ShopTexts.h"
#include "game/tools/CostLine.h"
#include "game/tools/Costs.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using engine::TouchPhase;

/// The row widgets that the goods list keeps, beyond those in view.
constexpr int kShopViewRowsInView = 7;
constexpr float kTabGap = 9;
constexpr uint8_t kTimedOffer = 3;

// Shops with an equal idx keep the table's own order. The pointers lead into the table, so nothing
// is copied.
std::vector<const config::ShopTabRow*> tabsByIdx() {
    std::vector<const config::ShopTabRow*> rows;
    for (const auto& [type, row] : config::ShopData.tab) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, &config::ShopTabRow::idx);
    return rows;
}

}  // namespace

void ShopView::init() {
    _uiPath = "src/data/ui/shop/ShopUI";
    addResource("res/newui/item.csprite");
    on("btnCloseOnClick", &ShopView::close);
    on("btnBuyOnClick", &ShopView::btnBuyOnClick);
    on("addButtonTouch", [this](engine::Widget&, TouchPhase phase) { _addRepeat.onTouch(phase); });
    on("subButtonTouch", [this](engine::Widget&, TouchPhase phase) { _subRepeat.onTouch(phase); });
    on("maxButtonOnClick", &ShopView::maxButtonOnClick);
    on("addHaveButtonOnClick", [] { FuncOpenConfig::open("fun_open_charge"); });
}

void ShopView::openViewCallBack() {
    _openTab = _param;
    // Set before any tab is chosen, so that the handlers already work on the shop asked for; while
    // that one has no list, chosen() is null and the buttons do nothing.
    _tabChangeNum = _param.value_or(ShopType::kGold);
    _recParamPrice = 0;
    _selectItemNum = 0;
    // The row list must exist before initTabs, because a chosen tab leads through selectedTag to
    // resetTabMsg, which fills it.
    _rows = util::Tools::listViewOptimize<ShopItems>(get<engine::ListView>("giftlistView"), kShopViewRowsInView, this);
    _tabBuyMsg.clear();
    for (const auto& [type, row] : config::ShopData.tab) _tabBuyMsg[row.type] = row.desc;
    initTabs();
    listen(ShopEvent::UPDATE_DATA, &ShopView::updateList);
    listen(ShopEvent::RED_POINT, &ShopView::updateRedpoint);
    listen(ShopEvent::CURRENCY_CHANGE, &ShopView::getRoleAttr);
    // Tabs are built with their dots off, so this check comes after both the tabs and the
    // RED_POINT listener are in place.
    ShopCtrl::instance->checkRedPoint();
    tintForReview("Image_BG");
}

void ShopView::closeViewCallBack() {
    _tabs.clean();
    _openTab.reset();
    _selectItemNum = 0;
}

void ShopView::initTabs() {
    std::vector<ShopTabData> tabs;
    const auto rows = tabsByIdx();
    for (const config::ShopTabRow* row : rows) {
        const auto* list = ShopCtrl::instance->getStroageData(row->type);
        if (!list || list->empty()) continue;
        // Tabs are numbered among those kept, not by the table: of three shops whose second has no
        // goods, the third becomes tab 2.
        tabs.push_back({.tab = int(tabs.size()) + 1, .realTab = row->type, .name = row->name});
    }
    _tabs.createView(get<engine::ListView>("tablistView"), {.interval = kTabGap});
    _tabs.setSelectEventListener([this](ShopTab& tab) { selectedTag(tab); });
    _tabs.setDataList(tabs);

    // Asked for a shop, that one's tab; else the first tab, when the first shop in order has one.
    const int wanted = _openTab ? *_openTab : (rows.empty() ? 0 : rows.front()->type);
    const auto found = std::ranges::find(tabs, wanted, &ShopTabData::realTab);
    if (found != tabs.end()) _tabs.selectToIndex(found->tab);
}

void ShopView::selectedTag(ShopTab& tab) {
    // The type must be stored first, since recordAt reads the list of _tabChangeNum while the rows
    // and the panel are filled.
    _tabChangeNum = tab.getRealTab();
    resetTabMsg(_tabChangeNum);
}

void ShopView::resetTabMsg(int type) {
    const auto* list = ShopCtrl::instance->getStroageData(type);
    // Leaves before anything is touched, so the rows and panel drawn earlier stay.
    if (!list) return showNotice(CommonTexts::kNotOpenYet);
    const std::string icon = ShopCtrl::getGiftName(type);
    for (std::string_view name : {"imageWing_1", "imageWing_1_0"}) {
        image(name).loadCSprite("res/newui/common.csprite", icon);
    }
    const bool gold = type == ShopType::kGold;
    setVisible("addButton_Have", gold);
    setVisible("Image_have", gold);
    setVisible("Image_have1", !gold);

    // Rows carry positions from 1, as recordAt expects: three goods give 1, 2 and 3, which leaves
    // 0 to mean no choice.
    std::vector<int> positions(list->size());
    for (size_t index = 0; index < positions.size(); ++index) positions[index] = int(index) + 1;
    // The old choice is dropped before the new rows are set, so that a position chosen in the
    // previous shop is not taken for one in this shop.
    _selectItemNum = 0;
    _rows->initItems(std::move(positions));
    if (!list->empty()) selectItem(1, true);
    drawRoleHave();
}

const proto::ShopGoodsEntry* ShopView::recordAt(int position) const {
    const auto* list = ShopCtrl::instance->getStroageData(_tabChangeNum);
    // A position can outlast a list that has shrunk, hence the check at both ends. The pointer
    // leads into ShopCtrl's list and should not be held past a change of that list.
    if (!list || position < 1 || position > int(list->size())) return nullptr;
    return &(*list)[size_t(position) - 1];
}

void ShopView::selectItem(int position, bool redraw) {
    // Stored before the flush, so that rows drawn by it already see the new choice in selectedNum.
    _selectItemNum = position;
    if (redraw) _rows->flush(true);
    touchGiftMessage();
}

void ShopView::touchGiftMessage() {
    const proto::ShopGoodsEntry* record = chosen();
    if (!record) return;
    const bool timed = record->item_type == kTimedOffer && record->time > sys::Time::instance->getServerTime();
    setVisible("ramainDes", timed);
    if (timed) {
        const std::tm end = engine::Clock::instance->localDate(record->time);
        // tm_mon counts from 0, hence the 1 added. An end on 5 March at 9:07 fills in 03, 05, 09
        // and 07.
        setText("ramainDes", config::lang.format(ShopTexts::kOfferEnds, fmt::format("{:02}", end.tm_mon + 1),
                                                 fmt::format("{:02}", end.tm_mday), fmt::format("{:02}", end.tm_hour),
                                                 fmt::format("{:02}", end.tm_min)));
    }
    // The price goes in before drawRoleHave, which colours the own amount by it.
    _recParamPrice = record->price;
    drawRoleHave();
    writeCount(1);

    const config::ItemRow* item = config::ItemData.DATA1.find(int(record->base_id));
    const std::string desc = item ? item->desc : std::string();
    setText("textGiftDes", desc.empty() ? config::lang[ShopTexts::kNoDesc] : desc);
    setText("desname", item ? item->name : std::string());
}

int64_t ShopView::getChangeRoleAttr(int type) {
    const config::ShopTabRow* row = config::ShopData.tab.find(type);
    // The shop's table row names the role attribute that serves as its currency; a type without a
    // row counts as 0 held.
    return row ? MainRoleVo::instance->getNumber(row->attr) : 0;
}

void ShopView::drawRoleHave() {
    const int64_t own = getChangeRoleAttr(_tabChangeNum);
    engine::Text& have = text("roleHave");
    have.setString(std::to_string(own));
    // The colour follows the price of one unit, whatever the count: with 50 held and a price of 20
    // it stays white at a count of 3.
    have.setTextColor(own < _recParamPrice ? kCostShortRed : kCostCoveredWhite);
}

void ShopView::getRoleAttr() {
    if (chosen()) writeCount(1);
    drawRoleHave();
}

void ShopView::updateList(bool whole) {
    // A partial update redraws the rows and keeps the choice and the typed count; a whole one
    // rebuilds the list and returns to its first row.
    if (!whole) return _rows->flush(true);
    resetTabMsg(_tabChangeNum);
}

void ShopView::updateRedpoint(int type, bool show) {
    std::vector<ShopTabData> tabs = _tabs.getDataList();
    const auto found = std::ranges::find(tabs, type, &ShopTabData::realTab);
    // A dot that already has the wanted state ends here, which spares setting the whole tab list
    // again.
    if (found == tabs.end() || found->dot == show) return;
    found->dot = show;
    _tabs.setDataList(std::move(tabs));
}

int64_t ShopView::readCount() const {
    std::string digits = get<engine::TextField>("inputText").getString();
    // Everything but digits is dropped before parsing, so "1a2" reads as 12 and "-5" as 5.
    std::erase_if(digits, [](char each) { return each < '0' || each > '9'; });
    return engine::parseNumber<int64_t>(digits).value_or(_MIN_NUM);
}

void ShopView::writeCount(int64_t count) {
    get<engine::TextField>("inputText").setString(std::to_string(count));
    const proto::ShopGoodsEntry* record = chosen();
    // The price is widened before the multiplication, so the total is worked out in 64 bits.
    setText("totalPrice", std::to_string(record ? int64_t{record->price} * count : 0));
}

int64_t ShopView::capacity() const {
    // Callers must have checked chosen() first, as addStep and maxButtonOnClick do.
    const proto::ShopGoodsEntry& record = *chosen();
    if (record.price == 0) return _MAX_NUM;
    return getChangeRoleAttr(_tabChangeNum) / record.price;
}

void ShopView::addStep() {
    const proto::ShopGoodsEntry* record = chosen();
    if (!record) return;
    engine::Node& button = node("addButton");
    // Three limits apply in turn: the most per purchase, the stock and the funds. From 7, with 10
    // left, 100 held and a price of 20, the step to 8 passes the first two and the funds bring it
    // to 5.
    int64_t count = std::min(readCount() + 1, _MAX_NUM);
    if (count == _MAX_NUM) showNotice(NoticeTexts::kAtMost, button);
    if (record->limit != 0 && count >= record->left_num) {
        count = record->left_num;
        showNotice(NoticeTexts::kAtMost, button);
    }
    // At least 1, so that a row the player cannot afford still shows a count of 1.
    const int64_t most = std::max<int64_t>(capacity(), 1);
    if (count >= most) {
        count = most;
        showNotice(NoticeTexts::kAtMost, button);
    }
    writeCount(count);
}

void ShopView::subStep() {
    if (!chosen()) return;
    const int64_t count = std::max(readCount() - 1, _MIN_NUM);
    // The notice also comes when the step lands exactly on the least, as from 2 to 1.
    if (count == _MIN_NUM) showNotice(NoticeTexts::kAtLeast, node("subButton"));
    writeCount(count);
}

void ShopView::maxButtonOnClick() {
    const proto::ShopGoodsEntry* record = chosen();
    if (!record) return;
    engine::Node& button = node("maxButton");
    const int64_t most = capacity();
    int64_t count = 0;
    if (record->limit != 0) {
        if (record->left_num > _MAX_NUM && most > _MAX_NUM) {
            count = _MAX_NUM;
        } else if (record->left_num == 0) {
            // A sold out row shows 1; btnBuyOnClick turns the purchase away.
            count = _MIN_NUM;
        } else {
            // Here stock or funds are within _MAX_NUM, so the smaller of the two needs no further
            // cap: 2000 left and funds for 500 give 500.
            count = std::max<int64_t>(most, 1);
            if (record->left_num < count) {
                count = record->left_num;
                showNotice(NoticeTexts::kAtMost, button);
            }
        }
    } else {
        if (most <= 0) showNotice(NoticeTexts::kAtMost, button);
        count = std::min(std::max<int64_t>(most, 1), _MAX_NUM);
        if (count == _MAX_NUM) showNotice(NoticeTexts::kAtMost, button);
    }
    writeCount(count);
}

void ShopView::btnBuyOnClick() {
    const proto::ShopGoodsEntry* record = chosen();
    if (!record) return;
    if (record->limit != 0 && record->left_num == 0) return showNotice(ShopTexts::kSoldOut);
    // Currencies other than gold are checked here and answer with the shop's own message; gold has
    // checkDiamond further down.
    if (_tabChangeNum != ShopType::kGold && getChangeRoleAttr(_tabChangeNum) < record->price) {
        return showNotice(_tabBuyMsg[_tabChangeNum]);
    }
    if (record->item_type == kTimedOffer && record->time <= sys::Time::instance->getServerTime()) {
        return showNotice(ShopTexts::kOfferOver);
    }
    // Comes after the sold out and expired cases have returned, so gold is not asked about for
    // goods that cannot be bought.
    if (_tabChangeNum == ShopType::kGold && !util::Tools::checkDiamond(record->price)) return;

    // A typed count is held to what the buttons allow before it goes out.
    int64_t count = std::clamp(readCount(), _MIN_NUM, _MAX_NUM);
    // The stock is not 0 here, so the count stays at least 1. A typed 5000 with 12 left becomes
    // 999, then 12.
    if (record->limit != 0) count = std::min<int64_t>(count, record->left_num);
    // Written back so that the field and the total show what is sent.
    writeCount(count);
    ShopCtrl::instance->sendShopBuyData(
        {.type = proto::fit(_tabChangeNum), .base_id = record->base_id, .num = proto::fit(count)});
}

}  // namespace game
