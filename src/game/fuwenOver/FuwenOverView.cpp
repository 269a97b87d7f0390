/*
 * Ties a column of tab buttons to the pages that the rune controller owns. Opening the window
 * builds one button for each table row, opens the current tab's page inside this window and sets
 * the title. A tap travels from the button through its callback to selectTab, which reads the tab
 * number from the tag of the button's holder. Buttons are kept as handles by tab number, counted
 * from 1, and are tested before use. Closing the window closes the pages too, because they are
 * views of their own.
 */
#include "game/fuwenOver/FuwenOverView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "game/ViewEvent.h"
#include "game/common/CommonItem.h"
#include "game/common/TabPage.h"
#include "game/common/TitleFrame.h"
#include "game/fuwenOver/FuwenOverCtrl.h"
#include "game/fuwenOver/FuwenOverEvent.h"
#include "sys/AudioManager.h"

namespace game {
namespace {

// The order here fixes the tab numbers: tab 1 is index 0, so tab 3 is the making page.
constexpr std::array<std::string_view, FuwenOverView::kPages> kPageTabs{FuwenTab::kOverview, FuwenTab::kInlay,
                                                                        FuwenTab::kMake};
constexpr engine::Size kTabSize{117, 70};

}  // namespace

// A tab button
// ---------------------------------------------------------------------------------------------------------

void FuwenOverTagItem::init() {
    _uiPath = "src/data/ui/fuwenOver/FuwenOverTagItem";
    on("tabTouch", &FuwenOverTagItem::tabTouch);
}

void FuwenOverTagItem::openViewCallBack() {
    setLabels(kInterfaceSheet, getParam().data.resName, getParam().data.resName);
    resetItem();
}

void FuwenOverTagItem::tabTouch(engine::Widget&, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::MOVED) return;
    // A press shows the selected look at once. Any later phase other than a move falls back to the
    // real selection, so a cancelled touch leaves no false highlight.
    setVisible("tab_s", phase == engine::TouchPhase::BEGAN || isSelected());
    if (phase != engine::TouchPhase::ENDED) return;
    sys::AudioManager::instance->playSoundEffect("change_tab");
    // The callback is copied before the call, so it stays valid even if handling the tap replaces
    // the button or its parameter.
    if (const auto callback = getParam().callback; callback && root().getParent()) callback(*root().getParent());
}

// The window
// -----------------------------------------------------------------------------------------------------------

void FuwenOverView::init() {
    _uiPath = "src/data/ui/common/InterfaceUI";
    // The backdrop only keeps touches from the world.
    ignore("blockTouch");
}

engine::Button& FuwenOverView::getReturnBtn() const {
    return nested<TitleFrame>("titleFrameNode").button("returnButton");
}

// Gives null for a number outside 1 to 3 and for a page that the controller does not have, so
// callers must test the result.
TabPage* FuwenOverView::pageOf(int tab) const {
    if (tab < 1 || tab > kPages) return nullptr;
    FuwenOverCtrl& rune = *FuwenOverCtrl::instance;
    const std::string_view name = kPageTabs[static_cast<size_t>(tab - 1)];
    return rune.hasView(name) ? &rune.getView(name) : nullptr;
}

void FuwenOverView::openViewCallBack() {
    listen(FuwenOverEvent::SHOW_RED_POINT, &FuwenOverView::showRedPoint);
    sys::fire(View::IS_SHOW_VIEW, true);
    nested<TitleFrame>("titleFrameNode").setReturnHandler([this] { close(); });

    auto& list = get<engine::ListView>("tab_list");
    // The list and the handles are emptied together, so a second opening does not add to the
    // buttons of the first.
    list.removeAllItems();
    _buttons.clear();
    int tab = 0;
    for (const config::FuwenTables::TagRes& row : config::FuwenData.tagRes) {
        auto& holder = list.getContainer().add<engine::Panel>(kTabSize);
        // Counted up before use, so the first row's holder gets tag 1, the same number that keys
        // its button in the map.
        holder.setTag(++tab);
        auto& button = addTemplate<FuwenOverTagItem>(
            holder, FuwenOverTagParam{.tab = tab, .data = row, .callback = [this](engine::Node& chosen) {
                                          selectTab(chosen.getTag());
                                      }});
        _buttons[tab] = button;
    }
    list.forceDoLayout();
    for (const auto& [index, button] : _buttons) {
        if (button) button->setSelected(index == _curTab);
    }
    // Only the page opened with the window gets the window's parameter; a later change of tab
    // passes an empty one.
    openPage(_curTab, getParam());
    showTitle();
}

void FuwenOverView::closeViewCallBack() {
    // The next opening starts on the first tab again.
    _curTab = 1;
    _param = {};
    for (int tab = 1; tab <= kPages; ++tab) {
        TabPage* page = pageOf(tab);
        // A page that is still loading must be closed as well, or it could appear after its window
        // has gone.
        if (page && (page->isOpen() || page->isLoading())) page->close();
    }
    _buttons.clear();
    sys::fire(View::IS_SHOW_VIEW, false);
}

void FuwenOverView::openPage(int tab, Value param) {
    TabPage* page = pageOf(tab);
    if (!page) return;
    // An open page is only shown and told so; the parameter is not passed to it.
    if (page->isOpen()) {
        page->root().setVisible(true);
        return page->showCallback();
    }
    page->setLayer(root());
    page->setNeedPlaySoundEffect(false);
    page->open(std::move(param));
}

void FuwenOverView::selectTab(int tab) {
    // A tab without a page changes nothing, so the current page and its button stay as they are.
    if (tab == _curTab || !pageOf(tab)) return;
    _curTab = tab;
    for (const auto& [index, button] : _buttons) {
        if (button) button->setSelected(index == tab);
    }
    // The new page is opened before the others are closed.
    openPage(tab, {});
    for (int other = 1; other <= kPages; ++other) {
        TabPage* page = pageOf(other);
        if (other != tab && page && (page->isOpen() || page->isLoading())) page->close();
    }
    showTitle();
}

void FuwenOverView::showTitle() {
    const auto& tabs = config::FuwenData.tagRes;
    // There can be fewer table rows than pages. A tab without a row, such as the making page,
    // leaves the title as it was.
    if (_curTab < 1 || _curTab > std::ssize(tabs)) return;
    nested<TitleFrame>("titleFrameNode").setTitle(kInterfaceSheet, tabs[static_cast<size_t>(_curTab - 1)].resName);
}

void FuwenOverView::showRedPoint(int tab, bool shown) {
    if (const auto button = _buttons.find(tab); button != _buttons.end() && button->second) {
        button->second->setPop(shown);
    }
}

}  // namespace game
