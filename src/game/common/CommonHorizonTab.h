// A strip of tall tabs. The selected one opens a scrolling row of buttons right behind itself, and pushes the later
// tabs to the strip's end. Layouts nest it as "game/common/CommonHorizonTab".
#pragma once

#include "game/common/CommonTabList.h"

namespace game {

struct HorizonTabRow {
    struct Button {
        /// Puts the button, filled with its data, into `parent`. It is made anew each time its tab opens.
        std::function<TabItem&(engine::Node& parent)> add;
        float valX = 10;  ///< The gap after it.
    };

    std::string title;
    std::vector<Button> btnList;
};

struct HorizonTabStyle {
    engine::Size size;
    float gap = 10;
    std::string sheet;  ///< With the two frames, other backgrounds for the tabs.
    std::string normalFrame;
    std::string selectedFrame;
};

class CommonHorizonTab final : public UITemplate {
public:
    /// Rebuilds the strip and opens its first tab. `callback` hears of each button that becomes the selected one.
    void showList(std::vector<HorizonTabRow> rows, TabItem::Callback callback, const HorizonTabStyle& style);
    /// Opens a tab, counted from 1, and selects its first button.
    void onTabClick(int index);
    const CommonTabList::Items& getAllBtn() const { return _btnList.getGroupList(); }
    /// Removes the tabs and the buttons.
    void clean();

private:
    void init() override;
    void layOut();
    void showButtons(const std::vector<HorizonTabRow::Button>& buttons);

    std::vector<HorizonTabRow> _tabDataList;
    TabItem::Callback _callback;
    HorizonTabStyle _style;
    CommonTabList _tabList;
    CommonTabList _btnList;
};

}  // namespace game
