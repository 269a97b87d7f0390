// The page of one appearance group in the collection window. The group's tree stands on the left; in the middle the
// chosen appearance on its pedestal (a title plays its effect instead), and on the right its attributes and either
// the group's overview (how much is collected, the collection level, the decomposition of spare cost items) or the
// chosen appearance's activation, wearing, expiry and stars. Every tab of a group has a page of its own, which learns
// its group when it is made and keeps it.
#pragma once

#include <optional>
#include <vector>

#include "data/proto/proto_164.h"
#include "game/common/EquipSmeltItem.h"
#include "game/common/ShowTemplate.h"
#include "game/common/TabPage.h"
#include "game/common/TreeDots.h"
#include "game/effect/EffectSlot.h"
#include "game/huanxing/LookPreview.h"
#include "game/tools/CostLine.h"

namespace config {
struct OutlookRow;
struct ItemAmount;
}  // namespace config

namespace util {
class RichTextEx;
}

namespace game {

class FashionBtnTree;

class FashionView : public TabPage {
public:
    int group() const { return _group; }

    /// The tree's dots of this group, which the collection hands over after each check of the tab.
    void updatePop(const TreeDots& dots);

    /// The selection key (category x 100 + position), none while nothing is selected.
    std::optional<int> selectionKey() const { return _index; }
    /// The row drawn: in the overview the worn or first activated one, else the chosen one.
    const config::OutlookRow* selectedRow() const { return _selectCfgData; }
    /// Whether category 1 is the group's overview and is selected.
    bool isOverview() const;
    FashionBtnTree* getBtnTree() const { return _btnTree.get(); }
    /// The decomposition panel's grid.
    const SmeltGrid& stuff() const { return _stuff; }

    /// The selection key of an appearance of this group; none for none, and for an id that the group lacks.
    std::optional<int> keyOf(std::optional<int> id) const;

protected:
    explicit FashionView(int group) : _group(group) {}

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void buildTree();
    void onSelect(int category, int position);
    /// Null for a place without a row.
    const config::OutlookRow* rowAt(int category, int position) const;
    void recolour();

    void drawModel(const config::OutlookRow& row);
    void disposeModel();
    void redraw();
    void drawOverview();
    void drawDetails(const config::OutlookRow& row);
    void drawNameAndAttrs();
    void drawWear(const config::OutlookRow& row);
    void drawExpiry(const config::OutlookRow& row);
    void drawActivation(const config::OutlookRow& row);
    void drawStarPanel(const config::OutlookRow& row);
    void drawStars(int stars);
    void drawCost(const config::ItemAmount& cost, CostLine& line, std::string_view cell, std::string_view text,
                  engine::Handle<util::RichTextEx>& richText, std::string_view button);
    void drawLevel(const proto::U16409& level);
    void drawTotalAttr();
    void drawPieceSum();
    void showDots();

    void activeOnClick();
    void wearOnClick();
    void onStar();
    void onPieceClick();
    void onClosePiece();
    void onOneKeyPiece();

    const int _group;
    std::optional<int> _openId;
    int _bigIndex = -1;
    int _detailIndex = 0;
    std::optional<int> _index;
    const config::OutlookRow* _selectCfgData = nullptr;
    int64_t _hasNum = 0;

    engine::Handle<FashionBtnTree> _btnTree;
    engine::Owned<ShowTemplate> _styleBin;
    LookPreview _preview;
    EffectSlot _titleEff;
    CostLine _activeCost{scope()};
    CostLine _starCost{scope()};
    engine::Handle<util::RichTextEx> _richLabel;
    engine::Handle<util::RichTextEx> _starCostRt;
    SmeltGrid _stuff;
    std::optional<TreeDots> _dots;
};

}  // namespace game
