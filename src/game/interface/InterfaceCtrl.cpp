/*
 * Runs the character window, with one tab for the role and one for each open advancement line. The
 * registered entries, prompts and item openers lead to showView, which opens the window or brings
 * it forward on a tab. changeTab closes the current page and has the role page or ExteriorCtrl
 * open the next; a page handed to showTab is placed in the window and remembered, so that one page
 * at a time is held. Line data is requested apart from this, on the initial data and on level
 * changes.
 */
#include "game/interface/InterfaceCtrl.h"

#include <stdexcept>

#include "data/cfg/ItemData.h"
#include "game/GameEvent.h"
#include "game/bag/ItemHooks.h"
#include "game/common/TitleFrame.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/exterior/GrownLines.h"
#include "game/exterior/LineHost.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/interface/InterfaceView.h"
#include "game/notice/NoticeHooks.h"
#include "game/scene/RoleInfoEvent.h"

namespace game {
namespace {

const sys::ModuleRegistration<InterfaceCtrl> kModule("interface");
const FuncOpenRegistration kEntry("fun_open_role", {.openView = [](const Value&) {
                                      InterfaceCtrl::instance->showView(InterfaceCtrl::kRoleTab);
                                  }});
const NoticeTipActionRegistration kLinePrompt({PromptType::ExteriorGrown, PromptType::ExteriorDan,
                                               PromptType::ExteriorGrownTmp},
                                              {.go = [](const NoticeTipCommand& command, std::string_view) {
                                                  InterfaceCtrl::instance->showView(static_cast<int>(command.value) +
                                                                                    1);
                                              }});
/// The character window holds the advancement lines' screen, each line on the tab after the role's.
const LineHostRegistration kLineHost({.openOn = [](int line) { InterfaceCtrl::instance->showView(line + 1); },
                                      .showPage = [](BaseView& page) { InterfaceCtrl::instance->showTab(page); },
                                      .hide = [] { InterfaceCtrl::instance->hideView(); }});
/// An item of an advancement line opens that line's page, once the line is open.
const ItemOpenerRegistration kExteriorOpener(
    "EXTERIOR",
    {.open = [](const config::ItemRow& row) { InterfaceCtrl::instance->showView(row.line() + 1); },
     .canOpen =
         [](const config::ItemRow& row) { return ExteriorCtrl::instance->getGrownInfo(row.line()) != nullptr; }});

}  // namespace

// Throws when no role page was registered by the time init ran, as init looks only once.
RolePage& InterfaceCtrl::roleCtrl() const {
    if (!_roleCtrl) throw std::logic_error("no role page is registered with the character window");
    return *_roleCtrl;
}

void InterfaceCtrl::init() {
    if (const RolePageMaker* const page = sys::Registry<RolePageMaker>::newest()) {
        _roleCtrl = &scope().own(page->make());
    }
    // Created before the listeners, because requestLines works through ExteriorCtrl::instance.
    scope().own(sys::makeModule<ExteriorCtrl>());
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &InterfaceCtrl::requestLines);
    listen(ExteriorEvent::INIT_DATA, &InterfaceCtrl::requestLines);
    listen(ExteriorEvent::EXTERIOR_RED_POINT, [this](int line, bool show) { _linePops[line] = show; });
    listen(GameEvent::LOGIN_DONE, &InterfaceCtrl::initView);
}

void InterfaceCtrl::requestLines() {
    for (const auto& [line, row] : config::GGrownData.DATA1) {
        if (isGrownLineOpen(line)) ExteriorCtrl::instance->sendGetGrownInfo(line);
    }
    // Fired once after the loop, even when no line is open and nothing was requested.
    sys::fire(ExteriorEvent::INIT_DATA_COM);
}

std::vector<CharacterTab> InterfaceCtrl::characterTabs(std::optional<int> featuredLine) {
    std::vector<CharacterTab> tabs{{.tab = kRoleTab}};
    for (const auto& [line, row] : config::GGrownData.DATA1) {
        // An empty featuredLine equals no line, so no tab is marked then.
        if (isGrownLineOpen(line)) tabs.push_back({.tab = line + 1, .featured = featuredLine == line});
    }
    return tabs;
}

void InterfaceCtrl::showView(int tab) {
    InterfaceView& window = view<InterfaceView>();
    // A closed window takes the tab as it opens; the steps below are for one that is already open.
    if (!window.isOpen()) return window.open(tab);
    // Above whatever opened on the layer since.
    engine::Node* layer = window.root().getParent();
    if (layer) layer->addChild(window.root().detach());
    window.showView(tab);
}

void InterfaceCtrl::initView() {
    view<InterfaceView>();
}

bool InterfaceCtrl::isShown() const {
    return shown<InterfaceView>() != nullptr;
}

void InterfaceCtrl::hideView() {
    InterfaceView* window = shown<InterfaceView>();
    if (!window) return;
    ExteriorCtrl::instance->checkAllRedPoint();
    // The page goes before the window, whose root is the layer it was placed on.
    closeTab();
    window->close();
}

void InterfaceCtrl::changeTab(int tab) {
    closeTab();
    if (tab == kRoleTab) return roleCtrl().openView();
    ExteriorCtrl::instance->openView(tab - 1);
}

void InterfaceCtrl::showTab(BaseView& page) {
    // A page that is shown again stays open; a different one replaces the page held so far.
    if (_tabView.get() != &page) closeTab();
    _tabView = page;
    if (InterfaceView* window = shown<InterfaceView>()) page.setLayer(window->root());
    page.setNeedPlaySoundEffect(false);
}

void InterfaceCtrl::closeTab() {
    // The handle is emptied before close runs, so a call that returns here during the closing
    // finds nothing to close twice.
    if (BaseView* page = std::exchange(_tabView, {}).get()) page->close();
}

// Null while the window is not shown, so callers have to check.
engine::Node* InterfaceCtrl::getCloseBtn() const {
    const InterfaceView* window = shown<InterfaceView>();
    return window ? &window->nested<TitleFrame>("titleFrameNode").node("returnButton") : nullptr;
}

}  // namespace game
