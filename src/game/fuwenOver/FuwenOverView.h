// The rune window as a window of its own, beside the container that hosts its pages: a tab button for each row of
// the rune table's tabs (the overview and the inlay; the making page has none), the title bar with the role's gold,
// and the pages of the rune controller. Nothing in the game opens it.
#pragma once

#include <functional>
#include <map>

#include "data/cfg/FuwenData.h"
#include "data/fields/Value.h"
#include "game/base/BaseView.h"
#include "game/common/TabButton.h"

namespace engine {
class Button;
}

namespace game {

class TabPage;

struct FuwenOverTagParam {
    int tab = 0;
    config::FuwenTables::TagRes data;
    /// Gets the button's holder, which is tagged with the tab.
    std::function<void(engine::Node& holder)> callback;
};

class FuwenOverTagItem final : public WithParam<TabButton, FuwenOverTagParam> {
public:
    void init() override;

private:
    void openViewCallBack() override;
    void tabTouch(engine::Widget& sender, engine::TouchPhase phase);
};

class FuwenOverView final : public ViewWith<Value> {
public:
    /// The pages by tab: the overview, the inlay and the making page.
    static constexpr int kPages = 3;

    void init() override;

    int getCurTab() const { return _curTab; }
    engine::Button& getReturnBtn() const;
    /// Makes the tab current, as a tap on its button does.
    void selectTab(int tab);

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    TabPage* pageOf(int tab) const;
    void openPage(int tab, Value param);
    void showTitle();
    void showRedPoint(int tab, bool shown);

    int _curTab = 1;
    std::map<int, engine::Handle<FuwenOverTagItem>> _buttons;
};

}  // namespace game
