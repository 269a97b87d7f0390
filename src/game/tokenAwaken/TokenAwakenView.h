// The token awakening window: a bar of group tabs, the chosen group's goals with their claims, and a header with the
// group's power, its texts, how far its award has come, the award's claim and a showcase of what it awakens. Its
// parameter is the group to show; without one it shows the group that most needs the player.
#pragma once

#include <optional>
#include <set>

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/tools/Showcase.h"

namespace game {

class TokenAwakenTabBtn;
class TokenAwkenItem;

class TokenAwakenView final : public ViewWith<std::optional<int>> {
public:
    /// A tap on an open tab: selects it and shows its group.
    void tabBtnClick(TokenAwakenTabBtn& tab);

    /// The group whose tab looks selected; 0 for none.
    int selectedTab() const { return _selectedTab; }
    bool isDotted(int group) const { return _dotted.contains(group); }
    int curGroup() const { return _curGroup; }
    /// The award shown in the header; 0 while none is.
    int curId() const { return _curId; }
    const Showcase& showcase() const { return _showcase; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    /// Dots and redraws the tabs up to the first group whose award is out of reach, and names the group to open on:
    /// the last of them with something to claim, else the last whose award is claimed, else the first tab. With
    /// `select` that tab looks selected.
    int updateRedPos(bool select);
    void setSelect(int group);
    /// Redraws the header, and unless `leaveTabs`, the tabs' dots and titles too.
    void updateInfo(bool leaveTabs);
    /// The award's button: enabled once `claimed` goals reach `need`, and the stamp once the award is claimed.
    void updateBtn(int claimed, int need);
    void getBtnClick();
    void closeButtonOnClick();

    util::RecyclingList<TokenAwakenTabBtn>* _tabs = nullptr;
    util::RecyclingList<TokenAwkenItem>* _goals = nullptr;
    int _curGroup = 0;  ///< Kept through a close.
    int _curId = 0;
    int _selectedTab = 0;
    std::set<int> _dotted;
    Showcase _showcase;
};

}  // namespace game
