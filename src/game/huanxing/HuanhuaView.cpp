/*
 * Shows the mounts of one group as a tree, with the chosen one's model, attributes, cost, skill
 * and state beside it. Opening builds the tree, whose callback `onSelect` stores the row and draws
 * it through `showModel` and `showDetail`; `setState` then redraws what depends on activation and
 * wearing. The buttons only send requests through `HuanXingCtrl`, and the page changes when the
 * fashion event calls `setState` again. Tree entries are named by a key made of category and
 * position, which `keyOf`, `firstKey` and `onSelect` must build alike.
 */
#include "game/huanxing/HuanhuaView.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/OutlookData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/huanxing/CollectionPageLook.h"
#include "game/huanxing/FashionEvent.h"
#include "game/huanxing/FashionPageTexts.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/skill/SkillCtrl.h"
#include "game/tools/AttrView.h"
#include "sys/EventManager.h"
#include "util/BtnTree.h"
#include "util/ColorTools.h"
#include "util/RichTextEx.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using namespace collection_page;

const HuanXingPageRegistration<HuanhuaView> kPage("HuanHua");

/// The transformation page's wear button.
inline constexpr GuideTarType HUANHUA_WEAR_BTN{26};
// The node is looked up at each call, as the page may not have been made yet; the result is null
// until then.
const GuideTargetRegistration kWear(HUANHUA_WEAR_BTN,
                                    [](const Value&) { return HuanXingCtrl::instance->getHuanhuaNode("wearBtn"); });

/// The jump pair of this tab, for the tutorial.
constexpr int kHuanhuaViewOpenedKind = 1;
constexpr int kOpenedHuanhua = 13;

// An entry's key is category times this plus its position from 1, so the third mount of category 2
// is 203. A category must stay below 100 rows, or its keys run into those of the next.
constexpr int kHuanhuaViewKeyBase = 100;
constexpr int kHuanhuaViewAttrRows = 3;

constexpr engine::Color kActiveCaption = engine::Color::rgb(0xfef9e2);
constexpr engine::Color kInactiveCaption = engine::Color::rgb(0xa3a3a3);

constexpr std::string_view kSkillSheet = "res/newui/skill.csprite";
constexpr std::string_view kSheet = "res/newui/huanxing.csprite";

util::BtnTree::Param treeLook() {
    return {.triangle = true,
            .bigBtnParam = categoryLook(),
            .smallBtnParam = {.tab_n = "frame_4.png",
                              .tab_s = "frame_5.png",
                              .size = {170, 56},
                              .color = kInactiveCaption,
                              .space_y = 5,
                              .fontSize = 20,
                              .offSet_X = 4,
                              .flagImgeRes = std::string(kSheet),
                              .flagImage = "hasOnIcon.png"}};
}

// Null for a category without an entry too, which covers the -1 that `_openCategory` holds while
// nothing is open.
const std::vector<const config::OutlookRow*>* categoryRows(int category) {
    const auto* categories = HuanXingCtrl::instance->getCfgList(HuanhuaView::kGroup);
    if (!categories) return nullptr;
    const auto rows = categories->find(category);
    return rows == categories->end() ? nullptr : &rows->second;
}

// Folds "not reported yet" and "none worn" into 0, so callers must treat 0 as no mount.
int wornId() {
    return HuanXingCtrl::instance->hasOnId(HuanhuaView::kGroup).value_or(0);
}

}  // namespace

void HuanhuaView::init() {
    _uiPath = "src/data/ui/huanxing/HuanHuaUI";
    addResource(std::string(kSkillSheet));
    addResource(std::string(kSheet));
    on("activeOnClick", &HuanhuaView::activeOnClick);
    on("wearOnClick", &HuanhuaView::wearOnClick);
}

void HuanhuaView::openViewCallBack() {
    const Value& param = getParam();
    // Must be set before `buildTree`, which turns it into the entry to open. A parameter that is
    // not a number leaves the choice to `firstKey`.
    _preselect = param.isNumber() ? std::optional(param.asInt()) : std::nullopt;
    // The id is ignored: a change to one mount can also move the worn flag and stamp of another,
    // so the whole state is redrawn.
    listen(FashionEvent::UPDATE_FASHION_SUCCESS, [this](int) { setState(); });
    buildTree();
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{kHuanhuaViewOpenedKind, Value(kOpenedHuanhua)});
}

void HuanhuaView::closeViewCallBack() {
    ShowTemplate::drop(_model);
    _cost.clear();
    _costText = {};
    _skillText = {};
    _tree = {};
    // Without this reset, reopening on the same entry would hit the early return in `onSelect` and
    // leave the model and details undrawn.
    _key.reset();
    _openCategory = -1;
    _selected = nullptr;
}

// Searches the same sorted rows that `onSelect` indexes, so the key leads back to the same mount.
// An id that the group does not show gives none.
std::optional<int> HuanhuaView::keyOf(int id) const {
    const auto* categories = HuanXingCtrl::instance->getCfgList(kGroup);
    if (!categories) return std::nullopt;
    for (const auto& [category, rows] : *categories) {
        for (size_t place = 0; place < rows.size(); ++place) {
            if (rows[place]->id == id) return category * kHuanhuaViewKeyBase + static_cast<int>(place) + 1;
        }
    }
    return std::nullopt;
}

std::optional<int> HuanhuaView::firstKey() const {
    // The overview node holds no mount: the page opens on the first category that has one.
    const auto* categories = HuanXingCtrl::instance->getCfgList(kGroup);
    if (!categories) return std::nullopt;
    // The map runs by ascending category, so with category 1 empty and category 2 filled the
    // result is 201.
    for (const auto& [category, rows] : *categories) {
        if (!rows.empty()) return category * kHuanhuaViewKeyBase + 1;
    }
    return std::nullopt;
}

void HuanhuaView::buildTree() {
    auto& list = get<engine::ListView>("listEquip");
    list.removeAllItems();
    std::vector<util::BtnTree::Entry> entries;
    if (const std::vector<OutlookTreeEntry>* tree = HuanXingCtrl::instance->getTreeList(kGroup)) {
        for (const OutlookTreeEntry& category : *tree) {
            // Categories without rows get their entry as well: the tree counts categories by
            // place, and leaving one out would shift the numbers of those behind it.
            util::BtnTree::Entry& entry = entries.emplace_back(util::BtnTree::Entry{category.titleName, {}});
            for (const int id : category.treeList) {
                const config::OutlookRow* row = HuanXingCtrl::getCfgById(id);
                // An id without a row still takes a place with an empty caption, so that positions
                // keep matching the category's rows.
                entry.treeList.push_back(row ? row->samll_name : std::string());
            }
        }
    }
    if (entries.empty()) {
        // Nothing to transform into: only the frames stand.
        for (const std::string_view hidden : {"Panel_2", "wearBtn", "Image_17", "Image_1", "hasActIcon", "Image_11"}) {
            setVisible(hidden, false);
        }
        // `_tree` and `_selected` stay empty on this path, and `setState` and the click handlers
        // check for that.
        return;
    }
    util::BtnTree::Param param = treeLook();
    param.callback = [this](int category, int position) { onSelect(category, position); };
    // A preselected id outside the catalogue falls back to the first mount instead of opening
    // nothing.
    const std::optional<int> preselected = _preselect ? keyOf(*_preselect) : std::nullopt;
    _tree = list.getContainer().add<util::BtnTree>(std::move(param), std::move(entries),
                                                   preselected ? preselected : firstKey());
    // Opened only after the handle is stored, so that a selection made during opening finds the
    // tree in `setState`.
    _tree->open();
}

void HuanhuaView::onSelect(int category, int position) {
    // Unfolding makes the entry buttons anew, also for the category that was open: they are recoloured each time.
    _openCategory = category;
    // Has to come before the early returns below, which skip the redraw for an entry already
    // shown. The detail half still refers to the previous selection here; `showDetail` calls
    // `setState` again for the new one.
    setState();
    const int key = category * kHuanhuaViewKeyBase + position;
    if (_key == key) return;
    const auto* rows = categoryRows(category);
    // A node without a mount leaves the one shown.
    if (!rows || position < 1 || position > std::ssize(*rows)) return;
    // Points to a row of the table, not into the tree, so it stays valid when the tree is rebuilt.
    _selected = (*rows)[static_cast<size_t>(position - 1)];
    _key = key;
    showModel(*_selected);
    showDetail(*_selected);
}

void HuanhuaView::showModel(const config::OutlookRow& row) {
    // The old model goes first, since both would stand in the same panel.
    ShowTemplate::drop(_model);
    engine::Node& area = node("Panel_1");
    _model = engine::make<ShowTemplate>(area);
    // The mount alone, without its rider.
    _model->setData(Look{.skin_steed = MainRoleVo::instance->role_sex == 0 ? row.res_xx : row.res_xy});
    // Set from the fixed base each time, so the offsets of successive mounts do not add up.
    area.setPosition(kModelBase + engine::Vec2(static_cast<float>(row.x), static_cast<float>(row.y)));
}

void HuanhuaView::showDetail(const config::OutlookRow& row) {
    setText("nameText", util::Tools::getVerticalName(row.samll_name));
    util::Tools::showAttrRows(*this, row.attr, "textAttrName", "textAttrValue", {.mostRows = kHuanhuaViewAttrRows});
    // Power and attributes come from the row alone, without the star bonus that `getOutLookAttr`
    // adds.
    nested<CommonPower>("power").setNum(util::Tools::calcPower(row.attr));

    GameItem& cell = nested<GameItem>("needItem");
    // A mount without a cost must clear the cell, the cost watch and the line, or those of the
    // previously shown mount would remain.
    if (row.loss.empty()) {
        cell.clearData();
        _cost.clear();
        if (_costText) _costText->reset("");
    } else {
        const config::ItemAmount& cost = row.loss.front();
        cell.setData(ItemInfo(cost));
        cell.setItemNumber(0);
        const config::ItemRow* item = config::ItemData.DATA1.find(cost.base_id);
        // An item without a row gets colour 0 and an empty name, so the cost line is still
        // written.
        const std::string quality(util::ColorTools::GetColorByQuantity(item ? item->color : 0));
        const std::string name = item ? item->name : std::string();
        engine::Handle<engine::Text> plain(text("Text_73"));
        // Quality, name and text handle are captured by value, so the callback does not depend on
        // locals of this method when it runs later.
        _cost.show(cost, [this, quality, name, plain](int64_t owned, int64_t needed, bool) {
            const std::string line = config::lang.format(FashionPageTexts::kCostLine, quality, name, owned, needed);
            // The plain text is converted once per opening; later mounts and counts only rewrite
            // the rich text that came out of it.
            if (_costText) {
                _costText->reset(line);
            } else {
                _costText = util::Tools::ConvertTextToRichText(plain, line).richText;
            }
        });
    }

    setText("activateDesc", row.desc);
    showSkill(row);
    setState();
}

void HuanhuaView::showSkill(const config::OutlookRow& row) {
    const int skill = row.ext ? row.ext->skill : 0;
    if (_skillText) _skillText->removeFromParent();
    // Cleared before the return for mounts without a skill, so that the next call does not try to
    // remove the same text twice.
    _skillText = {};
    setVisible("skillIcon", skill != 0);
    if (skill == 0) return;
    image("skillIcon").loadCSprite(kSkillSheet, fmt::format("skill_{}.png", skill));
    _skillText = util::Tools::ConvertTextToRichText(text("skillDescText"), SkillCtrl::getSkillDesc(skill, 1)).richText;
}

// Works in two halves: the tree's colours and flag need only the tree, the stamp and buttons need
// a selected mount. It can therefore run before the first selection and at each fashion event.
void HuanhuaView::setState() {
    if (_tree) {
        const auto* rows = categoryRows(_openCategory);
        const auto& buttons = _tree->getDetailBtnList();
        for (size_t place = 0; place < buttons.size(); ++place) {
            const bool active =
                rows && place < rows->size() && HuanXingCtrl::instance->isActFashion((*rows)[place]->id);
            buttons[place]->setTitleColor(active ? kActiveCaption : kInactiveCaption);
            // The pressed colour is set along with the normal one, or a button would change its
            // caption colour while held.
            buttons[place]->setPressedTitleColor(active ? kActiveCaption : kInactiveCaption);
        }
        // The tree shows the flag only while the worn mount's category is open.
        const int worn = wornId();
        // With nothing worn an empty key is passed, which leaves no entry to flag.
        _tree->updateFlagState(worn != 0 ? keyOf(worn) : std::nullopt);
    }
    if (!_selected) return;

    const bool active = HuanXingCtrl::instance->isActFashion(_selected->id);
    if (active) {
        const proto::OutlookExtras* extra = HuanXingCtrl::instance->getExtralInfoById(_selected->id);
        const bool expires = extra && !extra->empty() && extra->front().value != 0;
        setVisible("textRemain", expires);
        setVisible("Image_1", expires);
        if (expires) setText("textRemain", util::Tools::formatExpiry(extra->front().value));
        const bool worn = wornId() == _selected->id;
        // The wear button and the worn stamp exclude each other; an activated mount shows one of
        // the two.
        setVisible("wearBtn", !worn);
        setVisible("Image_17", worn);
        if (worn) image("Image_17").loadCSprite(kStampSheet, kWornStamp);
    } else {
        for (const std::string_view hidden : {"wearBtn", "textRemain", "Image_1"}) setVisible(hidden, false);
        // The same image serves as both stamps, so each branch that shows it must load its own
        // picture.
        setVisible("Image_17", true);
        image("Image_17").loadCSprite(kStampSheet, kNotActiveStamp);
    }
    setVisible("hasActIcon", active);
    setVisible("Panel_2", _selected->desc.empty());
    setVisible("btnActive", !active);
}

void HuanhuaView::activeOnClick(engine::Widget& button) {
    if (!_selected) return;
    // The count of the moment: the bag may have gained the item since the entry was drawn.
    const int64_t needed = _selected->loss.empty() ? 0 : _selected->loss.front().num;
    const int64_t held = _selected->loss.empty() ? 0 : BagCtrl::instance->getItemNum(_selected->loss.front().base_id);
    if (held < needed) {
        showNotice(FashionPageTexts::kNotEnough, button);
        return;
    }
    HuanXingCtrl::instance->activeFashion(_selected->id);
}

void HuanhuaView::wearOnClick() {
    // Activation is not checked here: `setState` shows the button only for a mount that is
    // activated and not worn.
    if (_selected) HuanXingCtrl::instance->getOnFashion(_selected->id);
}

}  // namespace game
