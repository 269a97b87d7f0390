/*
 * Builds the main screen on opening, then passes the calls of other features on to its parts.
 * `fillSlots` mounts the registered panels first, as the modules and the later steps of
 * `openViewCallBack` work on them. Each slot's number serves both as the tag of its holder node,
 * by which parts are hidden and shown, and as the index of its panel, by which panels are found.
 * Public calls mostly test `isOpen` before touching a panel. Closing empties the panel handles and
 * clears the flags, so that the next opening starts afresh.
 */
#include "game/main/MainView.h"

#include "data/cfg/TaskData.h"
#include "data/proto/proto_160.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/DropItems.h"
#include "game/effect/EffectCtl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/main/ActivityPanel.h"
#include "game/main/BasicPanel.h"
#include "game/main/ExpDisplay.h"
#include "game/main/GatherBar.h"
#include "game/main/HpInfoPanel.h"
#include "game/main/HudRegistration.h"
#include "game/main/LevelUpNoticeBtnItem.h"
#include "game/main/MainCtrl.h"
#include "game/main/MapPanel.h"
#include "game/main/MenuSwitch.h"
#include "game/main/NewPanel.h"
#include "game/main/NoticeButtons.h"
#include "game/main/RightButtons.h"
#include "game/main/Rocker.h"
#include "game/main/RolePanel.h"
#include "game/main/SkillPanel.h"
#include "game/notice/NoticeCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr int kUiOrder = 8;
constexpr int kLevelUpRowLimit = 10;

constexpr int kHangEffect = 30011;
constexpr int kFindingWayEffect = 30027;
constexpr int kHangEffectZ = 100;
constexpr engine::Vec2 kHangEffectPosition{640, 500};
/// Half the size of the banner's words, and the room kept between them and the role's name.
constexpr engine::Size kHangEffectHalfSize{90, 22};
constexpr float kHangEffectGap = 6;
constexpr float kScreenHeight = 720;

/// The banner's place: its own, unless the role's name stands there, as it does while the role rides or when the
/// camera stops at the map's edge; then just above the name, as far as the screen allows.
engine::Vec2 hangEffectPosition() {
    const CommonName* plate = MainRole::instance ? MainRole::instance->getNameText() : nullptr;
    if (!plate || !plate->getLayer().isVisibleInTree()) return kHangEffectPosition;
    const engine::Text& name = plate->getNameText();
    // The name is measured on the screen, through its node's whole transform, since the banner's
    // place is fixed in screen units while the name moves with the role.
    engine::Rect nameRect = name.getNodeToScreen().bounds({{}, name.getContentSize()});
    nameRect.size.height = std::max(nameRect.size.height, plate->getContentHei());
    const engine::Rect banner{kHangEffectPosition - engine::Vec2{kHangEffectHalfSize.width, kHangEffectHalfSize.height},
                              {kHangEffectHalfSize.width * 2, kHangEffectHalfSize.height * 2}};
    // The banner covers x 550 to 730 and y 478 to 522. A name that stays outside that box leaves
    // it where it is.
    if (!banner.intersects(nameRect)) return kHangEffectPosition;
    // The result is the banner's centre, hence the half height. A name whose top is at 510 gives
    // 510 + 6 + 22 = 538; one whose top is at 700 would give 728 and is held at 720 - 22 = 698.
    const float above = nameRect.maxY() + kHangEffectGap + kHangEffectHalfSize.height;
    return {kHangEffectPosition.x, std::min(above, kScreenHeight - kHangEffectHalfSize.height)};
}

constexpr double kDropRestSeconds = 1;
constexpr double kDropFlightSeconds = 2;

}  // namespace

void MainView::init() {
    _uiPath = "src/data/ui/main/MainUI";
    _uiOrder = kUiOrder;
    setLayer(sys::Layer::MAINUI);
    setNeedPlaySoundEffect(false);

    on("rechargeButtonOnClick", [] { FuncOpenConfig::open("fun_open_charge"); });
    on("tequanButtonOnClick", [] { FuncOpenConfig::open("fun_open_tequan"); });
    on("ButtonOnClick", [](engine::Widget& button) { FuncOpenConfig::open(button.getName()); });
    on("basicOpenButtonOnClick", [this] { basicOpenButtonOnClick(true); });
    on("skillOpenButtonOnClick", &MainView::showSkillPanel);
    on("closeLevelUpLayer", &MainView::closeLevelUpLayer);
    // The handlers come from the registry, so a feature can add a notice button without a change
    // here. The tap is copied into the handler, but `_noticeButtons` is read only when the button
    // is pressed, because `openViewCallBack` makes that module.
    for (const NoticeButton& button : HudRegistry::noticeButtons()) {
        on(button.handler, [this, tap = button.onTap] { tap(*_noticeButtons); });
    }
}

void MainView::openViewCallBack() {
    // Must come first: `MenuSwitch` takes the mounted menu panel, and the calls below go through
    // `_panels`.
    fillSlots();
    _menuSwitch = scope().own(sys::makeModule<MenuSwitch>(*this, *_panels.menu));
    _rightButtons = scope().own(sys::makeModule<RightButtons>(widget("fun_open_bag")));
    _noticeButtons = scope().own(sys::makeModule<NoticeButtons>(*this));
    // No handle is kept, as nothing else here calls it; the scope owns it.
    scope().own(sys::makeModule<ExpDisplay>(*this));

    _panels.role->updateAttr();
    updateMapInfo(MainRoleVo::instance->map_base_id);
    FuncOpenCtrl::instance->checkAllOpen();
    sys::fire(MainEvent::BUTTONS_MADE);
    // The hooks run only now, so a feature's panel finds the modules made and the open functions
    // already checked. A panel may leave its hook empty.
    for (const HudPanelEntry* panel : HudRegistry::panels()) {
        if (panel->hooks.opened) panel->hooks.opened();
    }

    const auto updatePortrait = [this] { _panels.role->updateAttr(); };
    listen(RoleInfoEvent::changeOf(&Attributes::role_sex), updatePortrait);
    listen(RoleInfoEvent::changeOf(&Attributes::icon), updatePortrait);
    listen(SceneEvent::HANG_CHANGE, &MainView::updateHangEff);
    // The handler uses the panels without asking `isOpen`, so it is connected only after they are
    // mounted.
    listen(MainEvent::SYNC_OPERATE_ICON_RED, &MainView::syncOperateIconRedPoint);

    // Listeners may hide or show parts from here on, as all panels and modules exist. The dig
    // button and the red dots are checked after them.
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, true);
    _rightButtons->checkDigButton();
    FuncOpenCtrl::instance->checkAllRedPoint();
}

void MainView::closeViewCallBack() {
    // With the handles emptied, `getPanel` and the panel getters give null until the next opening
    // fills them.
    _panels = {};
    _slotPanels = {};
    _hangEff.reset();
    _hadStrongerButton = false;
    // Makes the next `showLevelUpLayer` fill the list again.
    _hasLevelUpRows = false;
}

void MainView::onRetire() {
    BaseView::onRetire();
    // The registration was made with `this`, so it is dropped before the singleton lets go of the
    // view.
    _asFrame.reset();
    releaseInstance();
}

void MainView::fillSlots() {
    // Goes through the slots by number, from 0 to `GuideTaskPanel`, the length of `_slotPanels`. A
    // slot for which no panel is registered is passed over and its handle stays empty.
    for (int tag = 0; tag < static_cast<int>(_slotPanels.size()); ++tag) {
        const HudSlot slot{tag};
        // The rocker is made here and not by a registered panel, so it gets its tag in
        // `addRocker`.
        if (slot == HudSlot::Rocker) addRocker();
        const HudPanelEntry* panel = HudRegistry::panelOf(slot);
        if (!panel) continue;
        engine::Node& holder = node(panel->nodeName);
        // `findSlot` looks for this tag; without it the slot could not be hidden or shown.
        holder.setTag(tag);
        _slotPanels[tag] = panel->mount(holder);
    }
    // `getPanel` casts by class, so a slot that holds a panel of another class gives a null handle
    // here.
    _panels = {.role = getPanel<RolePanel>(HudSlot::RolePanel),
               .map = getPanel<MapPanel>(HudSlot::MapPanel),
               .activity = getPanel<ActivityPanel>(HudSlot::ActivityPanel),
               .preview = getPanel<NewPanel>(HudSlot::NewPanel),
               .skill = getPanel<SkillPanel>(HudSlot::SkillPanel),
               .menu = getPanel<BasicPanel>(HudSlot::BasicPanel),
               .gather = getPanel<GatherBar>(HudSlot::GatherBar)};
}

UITemplate* MainView::panelIn(HudSlot slot) const {
    const auto tag = static_cast<size_t>(slot);
    // The slot was cast to an unsigned type, so a negative value would wrap to a huge one and this
    // one comparison guards both ends.
    return tag < _slotPanels.size() ? _slotPanels[tag].get() : nullptr;
}

void MainView::addRocker() {
    const engine::Node& marker = node("RockerNode");
    auto& rocker = root().add<Rocker>(marker.getPosition());
    rocker.setTag(static_cast<int>(HudSlot::Rocker));
    // Behind the menus and covers of the panels.
    rocker.setLocalZOrder(-1);
}

engine::Node* MainView::findSlot(HudSlot slot) const {
    // `Fixed` stands for widgets that lie loose in the layout. It has no holder to find, so
    // `setSlotVisible` treats it apart.
    return isOpen() && slot != HudSlot::Fixed ? root().findChildByTag(static_cast<int>(slot)) : nullptr;
}

void MainView::setSlotVisible(HudSlot slot, bool visible) {
    if (engine::Node* holder = findSlot(slot)) holder->setVisible(visible);
    if (slot == HudSlot::RolePanel) setVisible("rolePanelBtnNode", visible);
    if (slot == HudSlot::Fixed) {
        setStrongerVisible(visible);
        _rightButtons->allowDigButton(visible);
    }
}

void MainView::setStrongerVisible(bool visible) {
    engine::Node& stronger = node("fun_open_stronger");
    // Remembers that the button was seen before it is hidden, so that showing the parts again does
    // not reveal one that was never on. Shown, then hidden, then shown: it returns. Never shown,
    // then hidden, then shown: it stays hidden.
    _hadStrongerButton = _hadStrongerButton || stronger.isVisible();
    stronger.setVisible(visible && _hadStrongerButton);
}

void MainView::hideUI(std::initializer_list<HudSlot> slots) {
    if (!isOpen()) return;
    for (const HudSlot slot : slots) setSlotVisible(slot, false);
}

void MainView::showAllUI() {
    if (!isOpen()) return;
    // This shows the skill bar and the function menu together, though they share a corner, so
    // `showActiveSlot` must come after the loop to settle which of them stays.
    for (int tag = 0; tag <= static_cast<int>(HudSlot::GuideTaskPanel); ++tag) setSlotVisible(HudSlot{tag}, true);
    onlyShowActivityButton(false);
    _menuSwitch->showActiveSlot();
}

void MainView::onlyShowActivityButton(bool flag) {
    // Switches the root of the panel, while `setSlotVisible` switches its holder. The two are
    // independent, which is why `showAllUI` undoes both.
    if (isOpen()) _panels.activity->root().setVisible(!flag);
}

void MainView::setLockView(bool visible) {
    if (isOpen()) setVisible("lockLayer", visible);
}

void MainView::setBattleStateButtonClose(bool enabled) {
    if (isOpen()) _panels.role->setBattleStateButtonClose(enabled);
}

void MainView::showSkillPanel() {
    if (isOpen()) _menuSwitch->fold();
}

void MainView::unfoldButtons() {
    activityOpenButtonOnClick();
    basicOpenButtonOnClick();
}

void MainView::basicOpenButtonOnClick(bool byPlayer) {
    if (isOpen()) _menuSwitch->unfold(byPlayer);
}

void MainView::checkAuto(bool isLong) {
    if (isOpen()) _menuSwitch->foldLater(isLong);
}

void MainView::updateMapInfo(int mapId) {
    if (isOpen()) _panels.map->updateMapInfo(mapId);
}

void MainView::updateHangEff() {
    // The old banner and its timer go before the test below, so that nothing is left running when
    // the role has stopped or the screen is closed.
    _hangEff.reset();
    removeTimer(&MainView::placeHangEff);
    const OperateCtl& operate = *OperateCtl::instance;
    if (!isOpen() || !(operate.isHang() || operate.isFindingWay())) return;
    // Hanging wins when the role is also finding its way.
    _hangEff =
        EffectCtl::playNormalEff(operate.isHang() ? kHangEffect : kFindingWayEffect, {.position = hangEffectPosition(),
                                                                                      .obj = MainRole::instance.get(),
                                                                                      .parent = getRoot(),
                                                                                      .z = kHangEffectZ,
                                                                                      .isUI = true});
    // The role climbs and descends the screen where the camera stops, and mounts and dismounts.
    if (_hangEff) addFrame(1, &MainView::placeHangEff, sys::kRepeat);
}

void MainView::placeHangEff() {
    // The slot may be empty by now, so it is asked on every run.
    if (Effect* shown = _hangEff.get()) shown->setPosition(hangEffectPosition());
}

void MainView::showTaskFinishedImg() {
    NoticeCtrl::instance->showCenterEff("task_finished");
}

void MainView::showLevelUpLayer() {
    if (!isOpen()) return;
    setVisible("levelUpLayer", true);
    // The exchange sets the flag and gives its old value: the first call goes on to fill the list,
    // later ones only show the layer.
    if (std::exchange(_hasLevelUpRows, true)) return;
    util::Tools::listViewOptimize<LevelUpNoticeBtnItem>(get<engine::ListView>("levelUpList"), kLevelUpRowLimit)
        .initItems(config::TaskData.DATA5);
}

void MainView::closeLevelUpLayer() {
    if (isOpen()) setVisible("levelUpLayer", false);
}

void MainView::flyBindGold(engine::Node& from, engine::Node& via) {
    if (isOpen()) _panels.role->flyBindGold(from, via);
}

GatherBar* MainView::openGatherBar() const {
    return isOpen() ? _panels.gather.get() : nullptr;
}

void MainView::showGatherBar(std::string_view text) {
    if (GatherBar* bar = openGatherBar()) {
        bar->show();
        bar->setTxt(text);
    }
}

void MainView::setGatherPercent(int percent) {
    if (GatherBar* bar = openGatherBar()) bar->setPercent(percent);
}

void MainView::hideGatherBar() {
    if (GatherBar* bar = openGatherBar()) bar->hide();
}

void MainView::makeRoomForSceneBar() {
    if (auto* plate = getPanel<HpInfoPanel>(HudSlot::HpInfoPanel)) plate->makeRoomForSceneBar();
}

void MainView::dropItems(const proto::U16099& drop) {
    // The burst is put in a layer of the scene and not of this view, so the scene must have
    // started too.
    if (!isOpen() || !SceneCtl::instance->isStarted()) return;
    auto& burst = addTemplate<DropItems>(SceneCtl::instance->getDownEffLayer(), drop.items);
    burst.root().setAnchorPoint(engine::kAnchorCenter);
    burst.root().setPosition({drop.x, drop.y});

    // The wait is an action of the burst itself, so it ends with the burst when the scene is left.
    using namespace engine::action;
    // The items rest for 1 second, then fly for 2. The bag's button is looked up now but held by a
    // handle, as the main screen may close during the wait.
    burst.root().runAction(sequence(delay(kDropRestSeconds), call([&burst, bag = engine::Handle(node("fun_open_bag"))] {
                                        burst.fly(bag, kDropFlightSeconds);
                                    })));
}

}  // namespace game
