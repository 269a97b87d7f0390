#include "game/sellMarket/SellMarketView.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "engine/base/Strings.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Notices.h"
#include "game/common/Alerts.h"
#include "game/common/GameItem.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sellMarket/SellMarketEvent.h"
#include "game/sellMarket/SellMarketTexts.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using config::lang;

constexpr int kCellsInRow = 4;
constexpr int64_t kMaxCount = UINT16_MAX;
constexpr int64_t kMaxPrice = UINT32_MAX;

/// A whole number of digits only; none for an empty text, a sign, a point or one too long for the wire.
std::optional<int64_t> digitsOf(std::string_view text) {
    constexpr size_t kMaxDigits = 10;
    if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return engine::parseNumber<int64_t>(text);
}

}  // namespace

void SellMarketView::init() {
    _uiPath = "src/data/ui/sellMarket/SellMarketUI";
    on("inputEventOne", &SellMarketView::inputEventOne);
    on("inputEventTwo", &SellMarketView::inputEventTwo);
    on("addButtonTouch", [this](engine::Widget&, engine::TouchPhase phase) { _addRepeat.onTouch(phase); });
    on("subButtonTouch", [this](engine::Widget&, engine::TouchPhase phase) { _subRepeat.onTouch(phase); });
    on("maxButtonOnClick", &SellMarketView::maxButtonOnClick);
    on("btnSellOnClick", &SellMarketView::btnSellOnClick);
}

void SellMarketView::openViewCallBack() {
    _MAX_NUM = 0;
    _selectItemInfo.reset();
    setVisible("detailBg", false);
    setText("Text_1", "");
    setText("Text_2", "");
    resetData();
    updateItemList();
    listen(SellMarketEvent::OPERATION_SUCCEEDED, &SellMarketView::updateItemList);
}

void SellMarketView::closeViewCallBack() {
    _scrollview.clean();
}

void SellMarketView::updateItemList() {
    std::vector<ItemRecord> goods = BagCtrl::instance->model().getUnlockedGoods();
    const bool any = !goods.empty();
    std::vector<ItemInfo> cells(goods.begin(), goods.end());
    const int count = std::max(kMinCells, static_cast<int>(cells.size()));
    _scrollview.clean();
    // A tap on a cell chooses its item as well as opening its tip.
    _scrollview.setCreatItemCallBack([this](GameItem& cell) {
        cell.isShowSelect(true);
        cell.addClickEventListener([this, &cell] {
            if (engine::checkedCast<engine::Widget>(cell.root()).getTouch().isTap()) itemClick(&cell);
        });
    });
    _scrollview.createView(get<engine::ScrollView>("ScrollView_2"), {.count = count, .line = kCellsInRow});
    _scrollview.setDataList(std::move(cells));
    setVisible("detailBg", any);
    if (!any) return;
    itemClick(_scrollview.getItem(1));
}

void SellMarketView::itemClick(GameItem* cell) {
    if (!cell || !cell->getData()) return;
    cell->openTip();
    _scrollview.selectToIndex(cell->getIndex());
    updateItemInfo(*cell->getData());
}

void SellMarketView::updateItemInfo(const ItemRecord& record) {
    setVisible("detailBg", true);
    resetData();
    _selectItemInfo = record;
    text("Text_1").setColor(util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(record.color)));
    setText("Text_1", record.name());
    setText("Text_2", std::to_string(record.quantity));
    _MAX_NUM = record.quantity;
    ItemInfo shown = record;
    shown.quantity = 0;
    nested<GameItem>("manItem1").setData(shown);
}

void SellMarketView::resetData() {
    _singlePrice = kMinPrice;
    _sellNum = 1;
    setText("sellPrice", std::to_string(_singlePrice));
    setText("inputText", std::to_string(_sellNum));
    setTotalPrice();
}

void SellMarketView::setTotalPrice() {
    setText("totalPrice", std::to_string(_singlePrice * _sellNum));
}

void SellMarketView::inputEventOne(engine::Widget& field, engine::WidgetEvent event) {
    if (event != engine::WidgetEvent::TEXT_CHANGED) return;
    const std::optional<int64_t> typed = digitsOf(engine::checkedCast<engine::TextField>(field).getString());
    if (!typed || *typed < 1) return showNotice(lang[SellMarketTexts::kNotANumber]);
    _sellNum = *typed;
    setTotalPrice();
}

void SellMarketView::inputEventTwo(engine::Widget& field, engine::WidgetEvent event) {
    auto& input = engine::checkedCast<engine::TextField>(field);
    const std::optional<int64_t> typed = digitsOf(input.getString());
    if (event == engine::WidgetEvent::TEXT_CHANGED) {
        if (!typed) return showNotice(lang[SellMarketTexts::kNotANumber]);
        _singlePrice = *typed;
        setTotalPrice();
    } else if (event == engine::WidgetEvent::EDITING_ENDED && typed && *typed < kMinPrice) {
        _singlePrice = kMinPrice;
        input.setString(std::to_string(kMinPrice));
        setTotalPrice();
    }
}

void SellMarketView::step(int delta) {
    const std::optional<int64_t> shown = digitsOf(get<engine::TextField>("inputText").getString());
    const int64_t from = shown.value_or(_sellNum);
    _sellNum = delta > 0 ? std::min(from + 1, _MAX_NUM) : std::max<int64_t>(from - 1, 1);
    _sellNum = std::max<int64_t>(_sellNum, 1);
    setText("inputText", std::to_string(_sellNum));
    setTotalPrice();
}

void SellMarketView::maxButtonOnClick() {
    _sellNum = std::max<int64_t>(_MAX_NUM, 1);
    setText("inputText", std::to_string(_sellNum));
    setTotalPrice();
}

void SellMarketView::btnSellOnClick() {
    if (!_selectItemInfo) return showNotice(lang[SellMarketTexts::kNothingChosen]);
    const std::optional<int64_t> price = digitsOf(get<engine::TextField>("sellPrice").getString());
    if (!price || *price < kMinPrice || *price > kMaxPrice) return showNotice(lang[SellMarketTexts::kBadPrice]);
    const std::optional<int64_t> count = digitsOf(get<engine::TextField>("inputText").getString());
    if (!count || *count < 1 || *count > std::min(_MAX_NUM, kMaxCount)) {
        return showNotice(lang[SellMarketTexts::kBadCount]);
    }
    const uint32_t id = _selectItemInfo->id;
    util::Tools::showAlert(
        {.str = lang.format(SellMarketTexts::kConfirmSell, *price * *count, _selectItemInfo->name(), *count),
         .callback = guard([this, id, count = *count, price = *price] { sendOnSell(id, count, price); })});
}

void SellMarketView::sendOnSell(uint32_t id, int64_t count, int64_t price) {
    SellMarketCtrl::instance->sendSellGoods(id, static_cast<uint16_t>(count), static_cast<uint32_t>(price));
    clearGoodsInfo();
}

void SellMarketView::clearGoodsInfo() {
    setText("Text_1", "");
    setText("Text_2", "");
    nested<GameItem>("manItem1").clearData();
    _selectItemInfo.reset();
}

}  // namespace game
