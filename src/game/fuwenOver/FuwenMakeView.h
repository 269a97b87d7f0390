// The rune making page: the making entries of the crafting table as a tree of groups on the left; on the right the
// rune of the chosen entry, the choice between its ordinary and its better recipe, what the chosen recipe consumes
// with the amounts held and needed, its rate of success and the button that makes it.
#pragma once

#include <optional>
#include <vector>

#include "data/cfg/CombineData.h"
#include "game/common/FashionBtnTree.h"
#include "game/common/TabPage.h"
#include "game/common/TreeDots.h"
#include "game/equip/CraftingTable.h"

namespace game {

/// One entry of the making tree: the rune it makes, and whether either of its recipes can be paid for.
class FuwenMakeItem final : public FashionTreeEntry {
public:
    void init() override;

    void updateData(int gid) override;
    void setStateChangedToPressed() override;
    void setStateChangedToNormal() override;
    void setRedPoint(bool shown) override;
    /// Works the makeable kind out anew and draws the row active while it is above 0.
    void updateActive();
    /// 2 while the better recipe can be paid for, else 1 while the ordinary one can, else 0.
    int getCanMakeType() const { return _canMakeType; }
    int gid() const { return _gid; }

private:
    void openViewCallBack() override;

    int _gid = 0;
    const config::CombineTables::RuneEntry* _data = nullptr;
    int _canMakeType = 0;
};

/// One material of the shown recipe, with the amount held over the amount needed.
class FuwenMakeIcon final : public UITemplate {
public:
    void init() override;

    /// Shows the cost; true when the bag holds it. Without one, nothing changes and the answer is false.
    bool setData(const config::ItemAmount* cost);
    /// Counts the shown cost again.
    bool updateData();

private:
    std::optional<config::ItemAmount> _cost;
    int _shownItem = 0;
};

class FuwenMakeView final : public TabPage {
public:
    /// The cost icons stand this far apart, their row centred on the right-hand panel.
    static constexpr float kIconStep = 100;
    static constexpr float kIconsCentre = 850;

    void init() override;

    // The steps of showing an entry, open for the tree and the red-dot pass.
    void btnTreeClick(int group, int entry);
    void updatePop(const TreeDots& map);
    void updateInfo(int gid);
    void updateInfoById(int recipe, bool rebuild);
    bool addItemList(const config::Losses& loss);
    bool updateItemList();
    /// The make button is enabled exactly while the chosen recipe's costs are all held.
    void updateSBtnColor(bool held);

    void onMakeClick();
    void onChooseLow(bool silent = false);
    void onChooseHigh(bool silent = false);

    /// The entry shown on the right, if any.
    std::optional<int> shownGid() const { return _gid; }
    bool isHighChosen() const;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void refreshRows();
    FuwenMakeItem* selectedRow() const;

    std::vector<RuneMakeGroup> _cfgData;
    engine::Handle<FashionBtnTree> _btnTree;
    int _bigIndex = 0;
    int _detailIndex = 0;
    std::optional<int> _gid;
    const config::CombineTables::RuneEntry* _data = nullptr;
    int _canMakeType = 0;
    std::vector<engine::Handle<FuwenMakeIcon>> _itemList;
};

}  // namespace game
