// The become-stronger guide's window: the role's power, the recommended power and the grade in its banner, a tab for
// each group with entries, and the selected group's entries. Each opening draws it afresh; it does not follow the
// role while it stays open.
#pragma once

#include <vector>

#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"
#include "game/stronger/StrongerCtrl.h"
#include "game/stronger/StrongerItem.h"

namespace util {
class BtnTree;
}

namespace game {

/// Opened with the group to select.
class StrongerView final : public ViewWith<int> {
public:
    void init() override;

    /// Null while the window is closed.
    util::BtnTree* getBtnTree() const { return _btnTree.get(); }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showHeader();
    void showBtnTree();
    void btnTreeClick(int tab, int child);
    void showDetail(int group);

    StrongerCtrl::CfgList _cfg;
    std::vector<int> _groups;  ///< The group of each tab, from the first.
    util::ListView<StrongerItem> _list;
    engine::Handle<util::BtnTree> _btnTree;
};

}  // namespace game
