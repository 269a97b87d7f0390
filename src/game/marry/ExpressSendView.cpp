/*
 * Fills the confession screen at each opening and sends the player's words to the chosen friend.
 * Opening builds the ring line and the friend rows; a tap on a row reaches chooseFriend, which
 * keeps the record in _chosen, and onExpressClick later reads its rid. The words come from one
 * text field with two sources, the typed text and a placeholder drawn from the phrase table.
 * flipDropDown sets the list's background, both arrows and _dropDownOpen together, so changes of
 * the drop-down go through it.
 */
#include "game/marry/ExpressSendView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/MarryData.h"
#include "engine/base/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/friend/FriendCtrl.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/RelationTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/ShopCtrl.h"

namespace game {
namespace {

constexpr int kRowGap = 5;
constexpr engine::Color kShortColor = engine::Color::rgb(0xff3600);
constexpr engine::Color kCoveredColor = engine::Color::rgb(0x97ff69);

}  // namespace

void ExpressSendItem::onFlush() {
    setText("nameText", data().name);
}

void ExpressSendView::init() {
    _uiPath = "src/data/ui/marry/ExpressSendUI";
    on("closeView", [] { MarryCtrl::instance->closeExpressSendView(); });
    on("onFriendClick", &ExpressSendView::flipDropDown);
    on("onRandomClick", &ExpressSendView::drawPhrase);
    on("onExpressClick", &ExpressSendView::onExpressClick);
    on("onAddClick", &ExpressSendView::onAddClick);
}

// The configured list holds the item id at index 0 and the count at index 2. A list too short for
// either gives 0 there: two entries yield an id with a count of 0.
config::ItemAmount ExpressSendView::ring() const {
    const std::vector<int>& ring = config::MarryData.keyvalue.ring.value;
    return {.base_id = ring.empty() ? 0 : ring[0], .num = ring.size() > 2 ? ring[2] : 0};
}

void ExpressSendView::openViewCallBack() {
    auto& words = get<engine::TextField>("InputText");
    // The clamp comes before the cast, since a negative setting such as -1 would turn into a huge
    // size_t.
    words.setMaxLength(static_cast<size_t>(std::max(0, config::MarryData.keyvalue.confess_num.value)));
    words.setString("");

    // "戒指(0/1)", red while the bag holds too few; redrawn on every change of the bag.
    const config::ItemAmount cost = ring();
    const config::ItemRow* item = config::ItemData.DATA1.find(cost.base_id);
    const std::string name = item ? item->name : std::string();
    // The name is captured by value because the callback runs again after this method has
    // returned. An item absent from the table leaves the name empty, so the line reads like
    // "(0/1)".
    _ringLine.show(cost, [this, name](int64_t owned, int64_t needed, bool covered) {
        auto& line = text("goods_txt");
        line.setString(fmt::format("{}({}/{})", name, owned, needed));
        line.setTextColor(covered ? kCoveredColor : kShortColor);
    });

    // Online friends of the other sex, in the friend list's own order.
    std::vector<proto::RelationRecord> shown;
    const int sex = MainRoleVo::instance->role_sex;
    for (const proto::RelationRecord& record : FriendCtrl::instance->getRelationList(Relation::Friend)) {
        if (record.logout == 0 && record.sex != sex) shown.push_back(record);
    }
    _friends.createView(get<engine::ListView>("nameList"), {.interval = kRowGap});
    _friends.setSelectEventListener([this](ExpressSendItem& row) {
        if (row.getData()) chooseFriend(*row.getData());
    });
    _friends.setDataList(std::move(shown));

    _chosen.reset();
    setText("name_txt", "");
    // Starting from open makes the flip below end closed, with arrows, background and selection
    // set by the same code as a tap.
    _dropDownOpen = true;
    flipDropDown();
    drawPhrase();
}

void ExpressSendView::closeViewCallBack() {
    _chosen.reset();
}

void ExpressSendView::flipDropDown() {
    _dropDownOpen = !_dropDownOpen;
    setVisible("up_img", _dropDownOpen);
    setVisible("down_img", !_dropDownOpen);
    setVisible("drop_bg", _dropDownOpen);
    // The list hears only a change of row; with none chosen, the friend chosen before may be tapped again.
    _friends.cancelSelect();
}

void ExpressSendView::chooseFriend(const proto::RelationRecord& chosen) {
    flipDropDown();
    _chosen = chosen;
    setText("name_txt", chosen.name);
}

void ExpressSendView::drawPhrase() {
    const auto& phrases = config::MarryData.express_random;
    if (phrases.empty()) return;
    // The pick is a position, not a key, so the keys need not be consecutive: 5 phrases give the
    // bounds 0 and 4. An empty table has returned above, as its upper bound would be -1.
    const int pick = engine::Random::instance->between(0, static_cast<int>(phrases.size()) - 1);
    auto phrase = phrases.begin();
    std::advance(phrase, pick);
    get<engine::TextField>("InputText").setPlaceHolder(phrase->second.express_desc);
}

void ExpressSendView::onExpressClick() {
    if (!_chosen) return showNotice(RelationTexts::kChooseSomeone);
    const auto& field = get<engine::TextField>("InputText");
    // With nothing typed, the phrase shown as placeholder is what gets sent; typed text takes
    // precedence.
    const std::string words = field.getString().empty() ? field.getPlaceHolder() : field.getString();
    MarryCtrl::instance->sendToExpress(_chosen->rid, words);
}

void ExpressSendView::onAddClick() {
    const config::ItemAmount cost = ring();
    ShopCtrl::instance->quickPurchase({.itemId = cost.base_id, .num = cost.num, .hasNum = _ringLine.owned()});
}

}  // namespace game
