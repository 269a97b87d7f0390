/*
 * Builds a strip of tabs in which the selected one is followed by its own row of buttons. Two tab
 * lists work in a chain: a tap in the first reaches `onTabClick`, which lays the strip out anew,
 * rebuilds the buttons and selects the first of them, and that selection in the second list runs
 * the caller's callback.
 */
#include "game/common/CommonHorizonTab.h"

#include "engine/ui/ListView.h"
#include "game/common/CommonHorizonTabBtn.h"

namespace game {
namespace {

const TemplateRegistration<CommonHorizonTab> kTemplate("game/common/CommonHorizonTab");

}  // namespace

void CommonHorizonTab::init() {
    _uiPath = "src/data/ui/common/CommonHorizonTabUI";
}

void CommonHorizonTab::showList(std::vector<HorizonTabRow> rows, TabItem::Callback callback,
                                const HorizonTabStyle& style) {
    clean();
    _tabDataList = std::move(rows);
    _callback = std::move(callback);
    _style = style;

    CommonTabList::Items tabs;
    for (const HorizonTabRow& row : _tabDataList) {
        auto& tab = addTemplate<CommonHorizonTabBtn>(node("tabNode"));
        tab.setTitle(row.title);
        if (!style.sheet.empty()) tab.setBackgrounds(style.sheet, style.normalFrame, style.selectedFrame);
        tabs.emplace_back(tab);
    }
    _tabList.setGroupList(std::move(tabs), [this](int index, TabItem&) { onTabClick(index); });
    // With no rows this finds no tab and just leaves the button row empty.
    onTabClick(1);
}

void CommonHorizonTab::clean() {
    _tabDataList.clear();
    // The list lets go of its items before their nodes are removed.
    _tabList.dispose();
    node("tabNode").removeAllChildren();
    showButtons({});
}

void CommonHorizonTab::onTabClick(int index) {
    _tabList.markTab(index);
    layOut();
    if (index < 1 || index > std::ssize(_tabDataList)) return showButtons({});
    showButtons(_tabDataList[static_cast<size_t>(index - 1)].btnList);
    // Acts as a tap, so the caller's callback runs for the first button each time a tab opens.
    _btnList.selectTab(1);
}

void CommonHorizonTab::layOut() {
    const auto count = static_cast<float>(_tabDataList.size());
    engine::Node& list = node("listView");
    float x = 0;
    bool isPastRow = false;
    for (const auto& item : _tabList.getGroupList()) {
        auto& tab = engine::checkedCast<CommonHorizonTabBtn>(*item);
        const engine::Size size = tab.getContentSize();
        // A tab's origin is its middle, hence the half sizes.
        tab.root().setPosition(x + size.width / 2, size.height / 2);
        tab.setArrowFlipped(isPastRow);
        x += size.width + _style.gap;
        if (!tab.isSelected()) continue;

        // The row takes what the tabs and their gaps leave. In a strip 600 wide with three tabs of
        // 50 and gaps of 10, it gets 600 - 3 * 60 = 420; with the second tab selected it starts at
        // 120, and the third tab is centred at 565.
        const float rowWidth = _style.size.width - count * (size.width + _style.gap);
        list.setPositionX(x);
        list.setContentSize({rowWidth, _style.size.height});
        x += rowWidth;
        isPastRow = true;
    }
}

void CommonHorizonTab::showButtons(const std::vector<HorizonTabRow::Button>& buttons) {
    auto& list = get<engine::ListView>("listView");
    _btnList.dispose();
    list.removeAllItems();
    if (buttons.empty()) return;

    auto content = engine::make<engine::Node>();
    CommonTabList::Items items;
    float x = 0;
    for (const HorizonTabRow::Button& entry : buttons) {
        TabItem& item = entry.add(*content);
        item.root().setPositionX(x);
        x += item.root().getContentSize().width + entry.valX;
        items.emplace_back(item);
    }
    content->setContentSize({x, _style.size.height});
    // Ownership of the content passes to the list view here, so its size has to be set before.
    list.pushBackCustomItem(std::move(content));
    list.jumpToLeft();
    _btnList.setGroupList(std::move(items), _callback);
}

}  // namespace game
