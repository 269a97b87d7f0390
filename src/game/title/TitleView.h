// The title window: a tab for each title type, the type of the rank titles first, over a grid of that type's titles,
// the worn one first, then those owned, then the rest. It draws at opening and on a change of tab only.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/BaseGrid.h"
#include "game/title/TitleItem.h"

namespace game {

class TitleView final : public BaseView {
public:
    /// The type whose titles are listed.
    int getSelectedType() const { return _type; }
    /// Lists that type's titles, as a touch of its tab does.
    void selectType(int type);

private:
    void init() override;
    void openViewCallBack() override;

    void buildTabs();

    util::BaseGrid<TitleItem> _grid;
    std::vector<std::pair<int, engine::Handle<engine::Button>>> _tabs;
    int _type = 0;
};

}  // namespace game
