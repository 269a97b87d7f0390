/*
 * Runs a foldable list of recipe groups beside a panel for the chosen recipe, and sends the making
 * requests. Rows hold a handle to the view and report taps to it; the view stores the chosen group
 * and place, both counted from 1, and redraws list and panel from them. Opening only prepares
 * state: the first updatePop builds the list, and until then bag changes are ignored. Later bag
 * changes pass through flushConsume, which recounts without changing the choice or the folding.
 * Closing restores the starting values, so that the next opening begins afresh.
 */
#include "game/equip/EquipSyntheticView.h"

#include <limits>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/GameItem.h"
#include "game/equip/CraftingTexts.h"
#include "game/equip/EquipCtrl.h"
#include "util/RichTextEx.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

const ForgeTabRegistration<EquipSyntheticView> kEquipSyntheticViewTab("EquipSynthetic");
constexpr int kEquipSyntheticViewOwnJumpKind = 1;
constexpr int kEquipSyntheticViewOwnJumpId = 4;
constexpr std::string_view kEnoughColor = "#ffffff";
constexpr std::string_view kShortColor = "#FF0000";
/// The making count travels in 16 bits.
constexpr int64_t kMostMakings = std::numeric_limits<uint16_t>::max();
constexpr float kArrowFolded = 180;

// The pointer refers into the list passed in, so it is valid only while that list lives unchanged.
const config::ItemAmount* firstOf(const std::vector<config::ItemAmount>& list) {
    return list.empty() ? nullptr : &list.front();
}

std::string nameOf(int baseId) {
    const config::ItemRow* row = config::ItemData.DATA1.find(baseId);
    return row ? row->name : "";
}

}  // namespace

// A group's row

void EquipSyntheticTabN::init() {
    _uiPath = "src/data/ui/equip/Synthetic_tab_n";
    on("tabOnTouch", &EquipSyntheticTabN::tabOnTouch);
}

void EquipSyntheticTabN::openViewCallBack() {
    setText("name_0", _param.itemmsg);
    // The group must be both the chosen one and on an odd tap count: num is the tap count modulo
    // 2, so 1 means unfolded and 0 folded.
    const bool unfolded = _param.item == _param.touchMain && _param.num == 1;
    setVisible("tan_n", unfolded);
    setVisible("tan_s", !unfolded);
    image("arrow").setRotation(unfolded ? 0 : kArrowFolded);
}

void EquipSyntheticTabN::updatePop(bool show) {
    // The stored state starts empty, which equals neither true nor false, so the first call always
    // gets through and later ones only on a change.
    if (std::exchange(_isShowPop, show) == show) return;
    util::Tools::addRedPoint(root(), show);
}

void EquipSyntheticTabN::tabOnTouch(engine::Widget&, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::ENDED) return;
    if (EquipSyntheticView* view = _param.callback.get()) view->touchMainItem(_param.item);
}

// A recipe's row

void EquipSyntheticTabS::init() {
    _uiPath = "src/data/ui/equip/Synthetic_tab_s";
    on("tabOnTouch", &EquipSyntheticTabS::tabOnTouch);
}

void EquipSyntheticTabS::openViewCallBack() {
    setText("name", _param.itemmsg);
    // The cell gives up touches so that a tap on the icon does not go to the cell instead of
    // choosing the recipe.
    nested<GameItem>("ItemNode").setTouchEnabled(false);
    setVisible("select_s", false);
    resertData();
}

void EquipSyntheticTabS::resertData() {
    if (!isOpen()) return;
    const BagCtrl& bag = *BagCtrl::instance;
    auto& cell = nested<GameItem>("ItemNode");
    if (const config::ItemAmount* product = firstOf(_param.itemgain)) {
        cell.setData(ItemInfo(product->base_id));
        cell.setItemNumber(bag.getItemNum(product->base_id));
    } else {
        cell.clearData();
    }
    const config::ItemAmount* material = firstOf(_param.itemloss);
    // Whole makings only: 7 held at 3 each gives 2. A missing material or an amount of zero gives
    // 0 instead of a division by zero. The view's bound-only switch plays no part in this count,
    // so it can differ from the one on the panel.
    const int64_t afforded = material && material->num > 0 ? bag.getItemNum(material->base_id) / material->num : 0;
    engine::Text& count = text("num");
    count.setVisible(afforded > 0);
    count.setString(fmt::format("( {} )", afforded));
}

void EquipSyntheticTabS::updatePop(bool show) {
    // The open test comes first, so a closed row does not record a mark that it never drew;
    // otherwise the same mark would be skipped as unchanged once the row is open.
    if (!isOpen() || std::exchange(_isShowPop, show) == show) return;
    util::Tools::addRedPoint(root(), show);
}

void EquipSyntheticTabS::selected(bool show) {
    if (isOpen()) setVisible("select_s", show);
}

void EquipSyntheticTabS::tabOnTouch(engine::Widget&, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::ENDED) return;
    EquipSyntheticView* view = _param.callback.get();
    if (!view) return;
    // The view takes the new place and redraws the panel first, then the frame moves to this row.
    // Choosing a recipe does not rebuild the list, so this row still exists for the second call.
    view->touchChildItem(_param.itemnum);
    view->selectItem(*this);
}

// The tab

void EquipSyntheticView::init() {
    _uiPath = "src/data/ui/equip/EquipSyntheticUI";
    addResource(std::string(kEquipSheet));
    on("setSyntheticCheck", &EquipSyntheticView::setSyntheticCheck);
    on("oneSyntheticClick", &EquipSyntheticView::oneSyntheticClick);
    on("btnSyntheticOnClick", &EquipSyntheticView::btnSyntheticOnClick);
}

void EquipSyntheticView::openViewCallBack() {
    // Set before the bag is listened to, so that a bag change arriving ahead of the first red-dot
    // pass finds the flag up and leaves the unbuilt list alone.
    _fristOpen = true;
    listenToBag(scope(), [this] { flushConsume(); });
    _titleList = EquipCtrl::instance->getModel().getSyntheticTitle();
    get<engine::CheckBox>("syntheticCheck").setSelected(_isSyntheticBind);
    _strNumberSynthetic = util::Tools::ConvertTextToRichText(text("syntheticNode"), "", true).richText;
    _strNumberHave = util::Tools::ConvertTextToRichText(text("oldAttrNum"), "", true).richText;
    if (_strNumberSynthetic) _strNumberSynthetic->setName("strNumberSynthetic");
    if (_strNumberHave) _strNumberHave->setName("strNumberHave");
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{kEquipSyntheticViewOwnJumpKind, kEquipSyntheticViewOwnJumpId});
}

void EquipSyntheticView::closeViewCallBack() {
    _material.clear();
    _main_tab.clear();
    _child_tab.clear();
    _selectItem = {};
    _strNumberSynthetic = {};
    _strNumberHave = {};
    _titleList.clear();
    _isSyntheticBind = true;
    _touchMainItem = 1;
    _touchChildItem = 1;
    _syntheticGiftID = 1;
    _multiple = 1;
    // -1 here and in the list's own marker below matches neither a group, which counts from 1, nor
    // the folded state, which is 0. The first choice after reopening is therefore taken as new and
    // builds the list instead of toggling or recounting.
    _tabRepeat = -1;
    _touchSunNum = 1;
    _resertChildData = -1;
    _fristOpen = false;
    _showsRecipe = false;
}

// Counting stops at the first gap: with groups 1, 2 and 4 the result is 2, and group 4 is not
// listed.
int EquipSyntheticView::groupCount() const {
    int count = 0;
    while (_titleList.contains(count + 1)) ++count;
    return count;
}

int EquipSyntheticView::recipeCount(int group) const {
    const auto found = _titleList.find(group);
    return found == _titleList.end() ? 0 : static_cast<int>(found->second.treeList.size());
}

// Red dots

void EquipSyntheticView::updatePop(const ForgeDots& dots) {
    if (!isOpen()) return;
    std::set<int> markedGroups;
    for (const auto& [id, mark] : dots) {
        // Integer division takes the group out of a recipe id: 203 is place 3 of group 2. A single
        // marked recipe is enough to mark its group.
        if (mark != 0) markedGroups.insert(id / 100);
    }
    const auto marked = [&dots](int id) {
        const auto found = dots.find(id);
        return found != dots.end() && found->second != 0;
    };

    bool groupChosen = false;
    for (int group = 1; group <= groupCount(); ++group) {
        const bool dot = markedGroups.contains(group);
        if (dot && _fristOpen && !groupChosen) {
            groupChosen = true;
            // On the first pass this call builds the list, so the row lookup below has to come
            // after it to find the new rows.
            touchMainItem(group);
        }
        if (const auto row = _main_tab.find(group); row != _main_tab.end() && row->second) {
            row->second->updatePop(dot);
        }
    }

    bool recipeChosen = false;
    // Runs after the group loop because that loop may have changed the chosen group. While the
    // group is folded there are no recipe rows, so the lookups find nothing and no dot is drawn.
    for (int place = 1; place <= recipeCount(_touchMainItem); ++place) {
        const bool dot = marked(_touchMainItem * 100 + place);
        if (dot && _fristOpen && !recipeChosen) {
            recipeChosen = true;
            touchChildItem(place);
            setSmallSelect(place);
        }
        if (const auto row = _child_tab.find(place); row != _child_tab.end() && row->second) {
            row->second->updatePop(dot);
        }
    }

    // No group had a dot, so nothing above has built the list; it opens on group 1 with the place
    // that is already set.
    if (_fristOpen && !groupChosen) {
        setListData(1);
        setSyntheticAttr();
    }
    // Lowered last: from here on bag changes are acted on, and further red-dot passes only update
    // marks without moving the player's choice.
    _fristOpen = false;
}

// The list

void EquipSyntheticView::setListData(int item) {
    if (item == _resertChildData) {
        for (int place = 1; place <= recipeCount(_touchMainItem); ++place) {
            if (const auto row = _child_tab.find(place); row != _child_tab.end() && row->second)
                row->second->resertData();
        }
        return frameChosenRecipe();
    }
    auto& list = get<engine::ListView>("listEquip");
    list.removeAllItems();
    // The handles go together with the rows they point to, and the framed row is forgotten as
    // well, so that frameChosenRecipe starts clean on the new rows.
    _main_tab.clear();
    _child_tab.clear();
    _selectItem = {};
    _resertChildData = item;
    const engine::Handle<EquipSyntheticView> self(*this);
    for (int group = 1; group <= groupCount(); ++group) {
        const SyntheticGroup& entry = _titleList.at(group);
        engine::Owned<EquipSyntheticTabN> main = create<EquipSyntheticTabN>();
        main->open({.item = group,
                    .itemmsg = entry.titleName,
                    .touchMain = _touchMainItem,
                    .num = _touchSunNum % 2,
                    .callback = self});
        // The handle is taken while the row is still owned here; the next line moves the ownership
        // into the list.
        _main_tab[group] = *main;
        list.pushBackCustomItem(UITemplate::intoRoot(std::move(main)));
        if (group != item) continue;
        for (int place = 1; place <= std::ssize(entry.treeList); ++place) {
            // Places count from 1 and the vectors from 0. The gain and loss lists may be shorter
            // than the titles, in which case the row gets an empty list and shows no product or no
            // count.
            const auto at = static_cast<size_t>(place - 1);
            engine::Owned<EquipSyntheticTabS> child = create<EquipSyntheticTabS>();
            child->open({.itemnum = place,
                         .itemmsg = entry.treeList[at],
                         .itemgain = at < entry.gainList.size() ? entry.gainList[at] : config::Gains{},
                         .itemloss = at < entry.lossList.size() ? entry.lossList[at] : config::Losses{},
                         .touchMainItem = _touchMainItem,
                         .callback = self});
            _child_tab[place] = *child;
            list.pushBackCustomItem(UITemplate::intoRoot(std::move(child)));
        }
    }
    list.forceDoLayout();
    frameChosenRecipe();
}

void EquipSyntheticView::frameChosenRecipe() {
    const auto row = _child_tab.find(_touchChildItem);
    // The unfolded group has to be the chosen one, since a place number alone would also match a
    // row of another group.
    if (_resertChildData == _touchMainItem && row != _child_tab.end() && row->second) return selectItem(*row->second);
    if (EquipSyntheticTabS* framed = _selectItem.get()) framed->selected(false);
    _selectItem = {};
}

void EquipSyntheticView::touchMainItem(int item) {
    // A repeated tap only toggles: count 2 is even and folds by passing 0, count 3 is odd and
    // unfolds again. The chosen recipe and the panel stay as they are, so unfolding frames the
    // same recipe.
    if (item == _tabRepeat) {
        ++_touchSunNum;
        return setListData(_touchSunNum % 2 == 0 ? 0 : item);
    }
    _tabRepeat = item;
    _touchMainItem = item;
    _touchSunNum = 1;
    // Place and tap count are reset before the list is built, because the build reads both, for
    // the arrow of the group and for the row to frame.
    _touchChildItem = 1;
    setListData(item);
    setSyntheticAttr();
}

void EquipSyntheticView::touchChildItem(int item) {
    _touchChildItem = item;
    setSyntheticAttr();
}

void EquipSyntheticView::selectItem(EquipSyntheticTabS& row) {
    if (EquipSyntheticTabS* framed = _selectItem.get(); framed && framed != &row) framed->selected(false);
    _selectItem = row;
    row.selected(true);
}

void EquipSyntheticView::setSmallSelect(int item) {
    if (const auto row = _child_tab.find(item); row != _child_tab.end() && row->second) selectItem(*row->second);
}

// The panel

void EquipSyntheticView::setSyntheticAttr() {
    const auto group = _titleList.find(_touchMainItem);
    // For place 0 the cast would wrap to a huge index; the test for places below 1 and the size
    // tests reject it before it is used.
    const auto at = static_cast<size_t>(_touchChildItem - 1);
    if (group == _titleList.end() || _touchChildItem < 1 || at >= group->second.lossList.size() ||
        at >= group->second.gainList.size() || group->second.lossList[at].empty() ||
        group->second.gainList[at].empty()) {
        // No listed recipe there: the panel keeps what it shows, and nothing can be made.
        return;
    }
    const config::ItemAmount& material = group->second.lossList[at].front();
    const config::ItemAmount& product = group->second.gainList[at].front();
    _showsRecipe = true;
    _multiple = material.num;
    _syntheticGiftID = material.base_id;
    nested<GameItem>("ItemNode_before").setData(ItemInfo(material.base_id));
    nested<GameItem>("consumeNode").setData(ItemInfo(material.base_id));
    nested<GameItem>("ItemNode_after").setData(ItemInfo(product.base_id));
    setText("oldAttrGift", nameOf(material.base_id));
    setText("currentName", nameOf(material.base_id));
    setText("nextName", nameOf(product.base_id));
    touchChildItemSwitch();
}

// Redraws only the counts, apart from setSyntheticAttr, because the bound switch changes how much
// material counts but not which recipe is shown.
void EquipSyntheticView::touchChildItemSwitch() {
    if (!_showsRecipe) return;
    _material.show(
        {.base_id = _syntheticGiftID, .num = _multiple}, guard([this](int64_t owned, int64_t needed, bool) {
            // With 10 held and 3 needed this gives 3 and the count takes the white colour; with 2
            // held it gives 0 and the count turns red.
            const int64_t afforded = needed > 0 ? owned / needed : 0;
            if (_strNumberSynthetic)
                _strNumberSynthetic->reset(config::lang.format(CraftingTexts::kAffordable, afforded));
            if (_strNumberHave) {
                _strNumberHave->reset(config::lang.format(CraftingTexts::kMaterialCount,
                                                          afforded > 0 ? kEnoughColor : kShortColor, owned, needed));
            }
        }),
        {.boundOnly = _isSyntheticBind});
}

// Counts the bag at the moment of the call instead of reusing the number drawn on the panel. The
// filter is 1 for bound copies only and empty for no restriction. No recipe, or an amount below 1,
// gives 0 and so avoids dividing by zero.
int64_t EquipSyntheticView::affordable() const {
    if (!_showsRecipe || _multiple < 1) return 0;
    return BagCtrl::instance->getItemNum(_syntheticGiftID, _isSyntheticBind ? std::optional(1) : std::nullopt) /
           _multiple;
}

void EquipSyntheticView::flushConsume() {
    if (_fristOpen) return;  // nothing is built before the first red-dot pass
    setSyntheticAttr();
    // A folded group stays folded.
    setListData(_resertChildData == 0 ? 0 : _touchMainItem);
}

// Making

void EquipSyntheticView::setSyntheticCheck(engine::Widget& sender) {
    _isSyntheticBind = engine::checkedCast<engine::CheckBox>(sender).isSelected();
    touchChildItemSwitch();
}

void EquipSyntheticView::oneSyntheticClick() {
    synthesise(1);
}

void EquipSyntheticView::btnSyntheticOnClick() {
    // Asks for everything affordable; the cap on a single request is applied in synthesise.
    synthesise(affordable());
}

void EquipSyntheticView::synthesise(int64_t amount) {
    // Tested again here for both buttons, so a single making is also refused when the material
    // does not reach for one.
    if (affordable() < 1) return showNotice(CraftingTexts::kTooFewMaterials);
    // The cap is applied in 64 bits, before the narrowing to int: 70000 affordable makings are
    // sent as 65535.
    EquipCtrl::instance->sendSyntheticReq(selectedRecipeId(), static_cast<int>(std::min(amount, kMostMakings)));
}

}  // namespace game
