// The forge exchange shop: a window in which forge points buy items, one at a time, by the shop's quick purchase. It
// has two kinds, each priced in points of its own: drawing points for the drawings' item group, clothes points for any
// other. Its goods are the shop table's special rows of the kind that the role's level reaches, in tabs down its side;
// a drawing whose stage the worn piece of its type has reached, or which the bag holds, shows as had.
#pragma once

#include <map>
#include <vector>

#include "data/cfg/ShopData.h"
#include "game/base/BaseView.h"
#include "game/base/ItemTemplate.h"
#include "game/base/list/BaseGrid.h"

namespace game {

class RoundBtn;

/// The shop kinds, which are also the quick purchase's shop types.
inline constexpr int kDrawingExchange = 101;
inline constexpr int kClothesExchange = 102;

/// A good of the exchange shop; it is opened with the kind.
class EquipSmeltExchangeItem final : public WithParam<ItemOf<config::ShopExchangeRow>, int> {
public:
    /// Reads the points again and shows whether the good can be had.
    void updataScore();

private:
    void init() override;
    void openViewCallBack() override;
    void onFlush() override;
    void btnOnClick();
    /// Whether it is a drawing that the role has no more use for.
    bool isHad() const;

    int64_t _points = 0;  ///< As read at the last refresh.
};

/// Opened with the item group that chooses its kind.
class EquipExchangeView final : public ViewWith<int> {
public:
    int kind() const { return _kind; }
    /// Shows the goods of a tab, unless it is shown already.
    void selectedTag(int tab);
    int currentTab() const { return _curTab; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void updataScore();

    int _kind = kDrawingExchange;
    util::BaseGrid<EquipSmeltExchangeItem> _grid;
    std::map<int, std::vector<config::ShopExchangeRow>> _tabList;
    std::map<int, engine::Handle<RoundBtn>> _tabs;
    int _curTab = 0;
};

/// The label of the role's attribute in which a kind's points are held.
std::string exchangePointsLabel(int kind);

}  // namespace game
