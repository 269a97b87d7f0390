/*
 * Lets the player tick bag items and smelt them, in one of two modes held in `_mode`: furnace
 * stuff or drawings. The mode decides which items are listed, which start ticked, and which texts
 * and score are shown. `_stuff` owns the list and its ticks and calls flush, which previews the
 * forge level in furnace mode only. Smelting goes from the click, through a question if something
 * precious is ticked, to okCallBack, which sends the ids. When the bag changes, the list is
 * rebuilt with its ticks kept.
 */
#include "game/equip/EquipSmeltView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/Alerts.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipModel.h"
#include "game/equip/EquipTexts.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/AttrView.h"
#include "util/tools/Attributes.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

const ForgeTabRegistration<EquipSmeltView> kSmeltTabRegistration("EquipSmelt");

constexpr int kOwnJumpKind = 1;
constexpr int kOwnJumpId = 5;
/// From this colour on, an unbound item is precious: it starts unchecked and smelting it asks first.
constexpr int kPreciousColor = 5;
/// The entries of the red-dot map that the first update reads: the furnace, drawings and fragments.
constexpr int kFurnaceDot = 1;
constexpr int kDrawingDot = 2;
constexpr int kFragmentDot = 3;

constexpr std::string_view kFurnaceTab = "Button_5_0";
constexpr std::string_view kDrawingTab = "Button_5";
constexpr std::string_view kFragmentTab = "Button_5_1";
constexpr std::string_view kPointsIcon = "ronglianIcon1.png";

bool isPrecious(const ItemRecord& item) {
    return item.bind != 1 && item.color >= kPreciousColor;
}

int64_t forgeExp() {
    return MainRoleVo::instance ? std::max<int64_t>(MainRoleVo::instance->getNumber("assets_item_forge"), 0) : 0;
}

double percentOf(int64_t value, int64_t total) {
    // A total of 0 counts as full instead of dividing by zero. The result is not capped: 30 of 120
    // gives 25, but 180 of 120 gives 150.
    return total > 0 ? static_cast<double>(value) * 100 / static_cast<double>(total) : 100;
}

bool has(const ForgeDots& dots, int entry) {
    // A missing entry and one with value 0 both mean no dot.
    const auto dot = dots.find(entry);
    return dot != dots.end() && dot->second != 0;
}

}  // namespace

void EquipSmeltView::init() {
    _uiPath = "src/data/ui/equip/EquipSmeltUI";
    addResource(std::string(kEquipSheet));
    on("onClickOneKeySmelt", &EquipSmeltView::onClickOneKeySmelt);
    on("onClickExchange", &EquipSmeltView::onClickExchange);
    on("btnOneClick", &EquipSmeltView::btnOneClick);
    on("btnTwoClick", &EquipSmeltView::btnTwoClick);
    // The fragment header leads nowhere yet.
    ignore("btnThreeClick");
}

void EquipSmeltView::openViewCallBack() {
    setVisible(kFragmentTab, false);
    setVisible(kDrawingTab, false);
    setVisible("Panel_10", false);
    selectTab(kFurnaceTab);
    button(kFurnaceTab).setEnabled(false);
    // Lets the next updatePop choose the tab once for this opening.
    _isFirstUpdate = true;
    listenToBag(scope(), [this] { onItemChangeCallback(); });
    listen(RoleInfoEvent::changeOf(&Attributes::forge_map), [this] { updataScore(); });
    listen(RoleInfoEvent::changeOf(&Attributes::forge_clothes), [this] { updataScore(); });

    _stuff.createView(get<engine::ScrollView>("scrollStuff"), node("Text_1_0"), [this] { flush(); });
    // Everything called below reads the mode, so it has to be set first; the list likewise needs
    // its view before showPreselected fills it.
    _mode = config::ITEMTYPE_EXTERIOR;
    showPreselected();
    updateLayer();
    updataScore();
    flush();
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{kOwnJumpKind, kOwnJumpId});
}

void EquipSmeltView::closeViewCallBack() {
    _stuff.clean();
}

void EquipSmeltView::showCallback() {
    btnOneClick();
}

void EquipSmeltView::updatePop(const ForgeDots& dots) {
    // The exchange clears the flag while reading it, so only the first update after opening may
    // move the page to another tab. Later updates just refresh the dot and leave the player's
    // choice alone.
    if (std::exchange(_isFirstUpdate, false)) {
        if (!has(dots, kFurnaceDot) && has(dots, kDrawingDot)) {
            button(kFurnaceTab).setEnabled(true);
            button(kFragmentTab).setEnabled(true);
            button(kDrawingTab).setEnabled(false);
            btnTwoClick();
        } else if (!has(dots, kFurnaceDot) && has(dots, kFragmentDot)) {
            button(kFurnaceTab).setEnabled(true);
            button(kDrawingTab).setEnabled(true);
            button(kFragmentTab).setEnabled(false);
        }
    }
    util::Tools::addRedPoint(node(kFurnaceTab), has(dots, kFurnaceDot));
}

void EquipSmeltView::showPreselected() {
    if (!isOpen()) return;
    // Drawings all start ticked, precious ones included; the question before smelting still covers
    // those. In furnace mode precious items start unticked.
    const bool everything = _mode == config::ITEMTYPE_DRAWING;
    _stuff.show(BagCtrl::instance->model().getCanSmeltList(_mode),
                [everything](const ItemRecord& item) { return everything || !isPrecious(item); });
    flush();
}

void EquipSmeltView::onItemChangeCallback() {
    if (!isOpen()) return;
    // The ticks are taken before the list is rebuilt, and as ids, since records may have gone.
    // Items that are still there stay ticked, and new ones arrive unticked.
    const std::vector<uint32_t> chosen = _stuff.chosenIds();
    const std::set<uint32_t> ids(chosen.begin(), chosen.end());
    _stuff.show(BagCtrl::instance->model().getCanSmeltList(_mode),
                [&ids](const ItemRecord& item) { return ids.contains(item.id); });
}

void EquipSmeltView::flush() {
    if (!isOpen() || _mode != config::ITEMTYPE_EXTERIOR) return;
    const int64_t gain = _stuff.gain();
    const int64_t have = forgeExp();
    // With levels at 100 and 200 points and 150 held, level 1 is current and the bar stands at 75.
    // Ticking items worth 30 previews 180, so 90 percent and no rise; items worth 60 reach 210 and
    // level 2, and the attributes show the rise as well.
    const config::CombineTables::SmeltLevel current = EquipModel::getCurSmeltCfg(have);
    // Null past the last level, which is how the rest of the method knows that the top is reached.
    const config::CombineTables::SmeltLevel* next = EquipModel::getSmeltCfgByLev(current.lev + 1);

    std::string level = config::lang.format(EquipTexts::kForgeLevel, current.lev);
    if (!next) level += config::lang[EquipTexts::kForgeAtTop];
    setText("textSmeltLev", level);

    const config::CombineTables::SmeltLevel reached = EquipModel::getCurSmeltCfg(addYields(have, gain));
    if (reached.lev > current.lev) {
        const config::Attrs rise = util::Tools::attrSub(current.attr, reached.attr);
        util::Tools::flushAttrView(node("layoutAttr"), current.attr, &rise);
    } else {
        util::Tools::flushAttrView(node("layoutAttr"), current.attr);
    }

    // Both bars measure the total against the next level's total, as the level rows count it.
    auto& bar = get<engine::LoadingBar>("progSmeltExp");
    auto& preview = get<engine::LoadingBar>("progPreView");
    if (next) {
        bar.setPercent(percentOf(have, next->exp));
        setText("textExpProgress", fmt::format("{}/{}", have, next->exp));
    } else {
        bar.setPercent(100);
        // At the top there is no next total, so the level's own total stands on both sides,
        // whatever the role holds beyond it.
        setText("textExpProgress", fmt::format("{}/{}", current.exp, current.exp));
    }
    // At the top level furnace stuff can no longer be smelted.
    button("btnSmelt").setEnabled(next != nullptr);
    button("btnSmelt").setBright(next != nullptr);
    const bool showsGain = next && gain > 0;
    preview.setPercent(showsGain ? percentOf(addYields(have, gain), next->exp) : 0);
    setVisible("textAddExp", showsGain);
    if (showsGain) setText("textAddExp", fmt::format("+{}", gain));
}

void EquipSmeltView::updataScore() {
    if (!isOpen() || !MainRoleVo::instance) return;
    const MainRoleVo& role = *MainRoleVo::instance;
    setText("totalPrice", std::to_string(_mode == config::ITEMTYPE_DRAWING ? role.forge_map : role.forge_clothes));
}

void EquipSmeltView::updateLayer() {
    const bool drawings = _mode == config::ITEMTYPE_DRAWING;
    setText("Text_1", config::lang[drawings ? EquipTexts::kChooseDrawings : EquipTexts::kChooseStuff]);
    if (drawings) {
        image("imageWing_1").loadCSprite(kEquipSheet, kPointsIcon);
        updataScore();
        // flush returns early for drawings, so a button that it switched off at the top forge
        // level must be switched on here. Going back to the furnace runs flush, which decides
        // again.
        button("btnSmelt").setEnabled(true);
        button("btnSmelt").setBright(true);
    }
    setVisible("Panel_10", drawings);
    setVisible("layoutAttr", !drawings);
}

void EquipSmeltView::onClickOneKeySmelt() {
    if (!_stuff.hasChosen()) return showNotice(EquipTexts::kChooseFirst);
    const std::vector<const ItemRecord*> chosen = _stuff.chosen();
    // One precious item among the ticked ones is enough to ask; the answer then covers the whole
    // selection.
    if (std::ranges::any_of(chosen, [](const ItemRecord* item) { return isPrecious(*item); })) {
        const int question =
            _mode == config::ITEMTYPE_DRAWING ? EquipTexts::kSmeltPreciousDrawings : EquipTexts::kSmeltPreciousStuff;
        return util::Tools::showAlert({.str = config::lang[question], .callback = guard(&EquipSmeltView::okCallBack)});
    }
    okCallBack();
}

void EquipSmeltView::okCallBack() {
    // The dialog may have stood open while the chosen items left the bag.
    std::vector<uint32_t> ids;
    // Ids are looked up again instead of keeping the record pointers from the click, which a
    // change of the bag could leave dangling.
    for (const uint32_t id : _stuff.chosenIds()) {
        if (BagCtrl::instance->model().getItemById(id)) ids.push_back(id);
    }
    if (ids.empty()) return showNotice(EquipTexts::kChosenGone);
    EquipCtrl::instance->sendnSmeltReq(ids);
}

void EquipSmeltView::onClickExchange() {
    // The shop opens for the kind of item that the current mode lists.
    EquipCtrl::instance->showExchangeView(_mode);
}

void EquipSmeltView::btnOneClick() {
    selectTab(kFurnaceTab);
    // The mode must change before the two calls below, which read it. showPreselected sets the
    // starting ticks anew, so ticks made by hand are lost on switching tabs.
    _mode = config::ITEMTYPE_EXTERIOR;
    updateLayer();
    showPreselected();
}

void EquipSmeltView::btnTwoClick() {
    selectTab(kDrawingTab);
    _mode = config::ITEMTYPE_DRAWING;
    updateLayer();
    // The flush inside does nothing in this mode; what the drawings page needs was already set by
    // updateLayer.
    showPreselected();
}

}  // namespace game
