// The achievement window: the catalogue as a tree of groups and sub-groups, a sub-group's achievements with their
// claims, and an overview of the level, the points of each group and the latest claims.
#pragma once

#include "game/achievement/AchievementItem.h"
#include "game/base/BaseView.h"
#include "game/base/list/ListView.h"

namespace config {
struct AchievementRow;
}
namespace util {
class BtnTree;
}

namespace game {

class AchievementView final : public BaseView {
public:
    void init() override;

    /// Null while the window is closed.
    util::BtnTree* getBtnTree() const { return _btnTree.get(); }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void initView();
    void updateTotalView();
    void setAchLevel(int64_t total);
    void showNearList();
    void showBtnTree();
    void updatePop();
    void btnTreeClick(int group, int subGroup);
    static void sortList(std::vector<const config::AchievementRow*>& rows);
    void TotalBtnClick();

    util::ListView<AchievementItem> _listView;
    util::ListView<AchievementItem> _nearListView;
    engine::Handle<util::BtnTree> _btnTree;
};

}  // namespace game
