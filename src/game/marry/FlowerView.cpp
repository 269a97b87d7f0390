/*
 * Opens on the player whose id the controller holds and gathers the screen from two requests, one
 * for the player's look and name and one for charm and history. Replies pass through the marriage
 * model: the info reply stores the target there, from which history lines take the name, and the
 * charm event makes updatePanel read the record back. The flower cards come from the configuration
 * table instead and carry the target's id with them. A tap on a card either sends one flower to
 * that id or opens a purchase, depending on the bag.
 */
#include "game/marry/FlowerView.h"

#include <algorithm>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "game/common/PlayerLook.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/marry/FlowerTexts.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/shop/ShopCtrl.h"
#include "util/Markup.h"
#include "util/tools/Ids.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr float kCardGap = 10;
constexpr int kGiven = 1;
constexpr int kReceived = 2;
constexpr int kInfoTab = 1;

}  // namespace

// A card

void FlowerBuyItem::init() {
    _uiPath = "src/data/ui/marry/FlowerItem1";
    on("onSendClick", &FlowerBuyItem::onSendClick);
}

void FlowerBuyItem::openViewCallBack() {
    // Asked anew through the card's data instead of being fixed here, since a card can be open
    // before it has data or be given another flower later.
    const auto shownItem = [this]() -> std::optional<int64_t> {
        if (!getData() || !getData()->row) return std::nullopt;
        return getData()->row->id;
    };
    listenToBagItem(scope(), shownItem, [this] { setItemNum(); });
}

void FlowerBuyItem::onFlush() {
    // The row is dereferenced unchecked, so a card's data must carry one; updateBuyList sets it
    // for each card it makes.
    const config::MarryTables::Flower& row = *data().row;
    setText("qinmi_txt", config::lang.format(FlowerTexts::kIntimacy, row.intimacy));
    setText("meili_txt", config::lang.format(FlowerTexts::kCharm, row.charm));
    nested<GameItem>("icon").setData(ItemInfo(row.id));
    setItemNum();
}

int64_t FlowerBuyItem::heldCount() const {
    return getData() && getData()->row ? BagCtrl::instance->getItemNum(getData()->row->id) : 0;
}

void FlowerBuyItem::setItemNum() {
    const int64_t held = heldCount();
    setText("has_txt", config::lang.format(FlowerTexts::kHeld, held));
    // The caption tests the same condition as onSendClick, a count of 0, so the button names what
    // a tap will do. Change both together.
    button("button_1_0").setTitleText(config::lang[held == 0 ? FuBenLobbyTexts::kBuy : FlowerTexts::kGive]);
}

void FlowerBuyItem::onSendClick() {
    if (!getData() || !getData()->row) return;
    const int flower = getData()->row->id;
    // One flower a tap, whatever is held; none held goes to the shop instead.
    if (heldCount() == 0) return ShopCtrl::instance->quickPurchase({.itemId = flower, .num = 1, .hasNum = 0});
    MarryCtrl::instance->sendToFlowers(getData()->rid, flower, 1);
}

// A line of the history

void FlowerHistoryItem::init() {
    _uiPath = "src/data/ui/marry/FlowerItem2";
}

std::string FlowerHistoryItem::lineOf(const proto::U30951::Gift& record, std::string_view targetName) {
    const config::ItemRow* item = config::ItemData.DATA1.find(record.id);
    // An item that the table does not know gives an empty line, as no flower could be named.
    if (!item) return {};
    // Both names are players' own.
    const std::string target = util::escapeMarkup(targetName);
    const std::string other = util::escapeMarkup(record.name);
    const std::string flower = util::escapeMarkup(item->name);
    // The text takes giver, receiver, flower. With target Ann and other Ben, type 1 reads Ann to
    // Ben and type 2 swaps them to Ben to Ann.
    if (record.type == kGiven) return config::lang.format(FlowerTexts::kGift, target, other, flower);
    if (record.type == kReceived) return config::lang.format(FlowerTexts::kGift, other, target, flower);
    return {};
}

void FlowerHistoryItem::reset(proto::U30951::Gift record) {
    _param = std::move(record);
    // The record names only the other player, so the target's name comes from the model; it is
    // empty while the model holds none.
    const auto& target = MarryCtrl::instance->getModel().getFlowerTargetData();
    const bool odd = getIndex() % 2 == 1;
    setVisible("bg_img_1", odd);
    setVisible("bg_img_2", !odd);
    // Rows are reused as the list scrolls, so the line of the earlier record is taken off before a
    // new one is attached.
    if (engine::Node* line = _line.get()) line->removeFromParent();
    _line = util::Tools::ConvertTextToRichText(text("Text_2"), lineOf(_param, target ? target->name : ""),
                                               /*keepAnchor=*/true)
                .richText;
}

// The screen

void FlowerView::init() {
    _uiPath = "src/data/ui/marry/FlowerUI";
    on("onSeeClick", &FlowerView::onSeeClick);
    on("closeButtonOnClick", &FlowerView::closeButtonOnClick);
    ignore("blockTouch");
}

void FlowerView::openViewCallBack() {
    _target = MarryCtrl::instance->flowerTargetId();
    PlayerInfoCtrl::instance->getPlayerInfo(_target, guard([this](const proto::U17302& info) {
                                                // A reply about some other player is dropped, so it
                                                // can neither rename the screen nor replace the
                                                // model's target.
                                                if (!util::Tools::isSameId(info.rid, _target)) return;
                                                setText("name_txt", info.name);
                                                MarryCtrl::instance->getModel().setFlowerTargetData(info);
                                                // The figure is built once for each opening; a
                                                // further reply still refreshes the name and the
                                                // model but leaves the figure standing.
                                                if (_figure) return;
                                                _figure = engine::make<ShowTemplate>(node("model_container"));
                                                _figure->setData(lookOf(info.show_arg));
                                                _figure->setmountVisible(false);
                                            }));
    // The history list and the listener are set up before the charm request goes out, because
    // updatePanel draws nothing while _history is null.
    _history = &util::Tools::listViewOptimize<FlowerHistoryItem>(get<engine::ListView>("ListView_1"), kHistoryRows);
    updateBuyList();
    listen(MarryEvent::GLAMOUR_INFO, &FlowerView::updatePanel);
    MarryCtrl::instance->sendToGlamour(_target);
}

void FlowerView::closeViewCallBack() {
    _figure.reset();
    _history = nullptr;
    _cards.clean();
}

void FlowerView::updateBuyList() {
    std::vector<FlowerCard> cards;
    // Cards hold pointers into the configuration table, not copies, so the table's rows must
    // outlive them.
    for (const auto& [id, row] : config::MarryData.flower) cards.push_back({&row, _target});
    // Cards with the same sort value stay in the table's order.
    std::ranges::stable_sort(cards, {}, [](const FlowerCard& card) { return card.row->sort; });
    _cards.createView(get<engine::ListView>("ListView_tab"), {.interval = kCardGap});
    _cards.setDataList(std::move(cards));
}

void FlowerView::updatePanel() {
    const auto& charm = MarryCtrl::instance->getModel().getGlamourInfo();
    if (!charm || !_history) return;
    setText("intimate_num", std::to_string(charm->charm));
    _history->initItems(charm->his);
}

void FlowerView::onSeeClick() {
    OtherPlayerInfoCtrl::instance->openView(_target, kInfoTab);
}

}  // namespace game
