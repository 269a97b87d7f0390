/*
 * Derives the tabs from the types found in the title table and fills the grid with the selected
 * type's titles. Opening creates the grid, then the tabs, and then selects the first tab; this
 * order is needed because `selectType` writes to both. A touch of a tab takes the same path.
 */
#include "game/title/TitleView.h"

#include <set>

#include "data/cfg/TitleData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/title/TitleCtrl.h"

namespace game {
namespace {

constexpr std::string_view kTabSheet = "res/newui/common.csprite";
constexpr engine::Size kTabSize{150, 50};
constexpr float kTabGap = 10;
constexpr engine::Color kSelectedCaption{255, 251, 243};
constexpr engine::Color kCaption{178, 171, 237};
constexpr float kCaptionSize = 22;
constexpr int kColumns = 1;
constexpr float kRowGap = 12;
constexpr float kMargin = 6;

}  // namespace

void TitleView::init() {
    _uiPath = "src/data/ui/title/TitleUI";
    addResource("res/newui/title.csprite");
    addResource("res/effect/title.csprite");
    on("btnClose", [this] { close(); });
    ignore("blockTouch");
}

void TitleView::openViewCallBack() {
    _grid.createView(get<engine::ScrollView>("scrollTitle"),
                     {.line = kColumns, .interval = kRowGap, .margin = kMargin});
    buildTabs();
    // Without any type above 0 there is no tab to select, and the grid gets no data here.
    if (!_tabs.empty()) selectType(_tabs.front().first);
}

void TitleView::buildTabs() {
    _tabs.clear();
    // The set drops repeated types and sorts from high to low: rows of types 1, 2 and 2 give the
    // tabs 2 and 1, so type 2 is the one selected at opening.
    std::set<int, std::greater<>> types;
    for (const auto& [id, row] : config::TitleData.DATA1) {
        if (row.type > 0) types.insert(row.type);
    }
    engine::Node& strip = node("tabLayout");
    // The strip is emptied along with `_tabs`, or a second opening would add its buttons to those
    // of the first.
    strip.removeAllChildren();
    // The first tab is placed at 150 / 2 = 75 and the next at 75 + 150 + 10 = 235.
    float x = kTabSize.width / 2;
    for (const int type : types) {
        auto& tab = strip.add<engine::Button>();
        tab.loadCSpriteNormal(kTabSheet, "tag_2_n.png");
        tab.loadCSpritePressed(kTabSheet, "tag_2_s.png");
        tab.setContentSize(kTabSize);
        tab.setTitleText(TitleCtrl::getTypeName(type));
        tab.setTitleFontSize(kCaptionSize);
        tab.setPosition(x, kTabSize.height / 2);
        tab.addClickEventListener([this, type] { selectType(type); });
        _tabs.emplace_back(type, tab);
        x += kTabSize.width + kTabGap;
    }
}

void TitleView::selectType(int type) {
    _type = type;
    // All tabs are updated, not just the chosen one, so that the tab selected before loses its
    // latch and its colour.
    for (const auto& [tabType, tab] : _tabs) {
        tab->setLatched(tabType == type);
        tab->setTitleColor(tabType == type ? kSelectedCaption : kCaption);
    }
    _grid.setDataList(TitleCtrl::instance->getTitleDataList(type));
}

}  // namespace game
